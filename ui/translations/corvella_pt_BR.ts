<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>GameTexts</name>
    <message>
        <source>Moves</source>
        <translation>Jogadas</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation>Jogadas: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>Perfect play: 1 move to go</source>
        <translation>Solução ótima: falta 1&#xa0;jogada</translation>
    </message>
    <message numerus="yes">
        <source>Perfect play: %n moves to go</source>
        <extracomment>%n is how many moves a perfect player still needs, always more than one</extracomment>
        <translation>
            <numerusform>Solução ótima: falta %n&#xa0;jogada</numerusform>
            <numerusform>Solução ótima: faltam %n&#xa0;jogadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>%1 is the time: the whole minutes, a colon and the seconds in two digits, as in 1:05</extracomment>
        <translation>Tempo: %1</translation>
    </message>
</context>
<context>
    <name>HelpDialogs</name>
    <message>
        <source>Arrow keys: slide the tile next to the blank in the arrow&apos;s direction</source>
        <translation>Setas: deslizar a peça ao lado do espaço vazio na direção da seta</translation>
    </message>
    <message>
        <source>%1: New Game</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: começar uma nova partida</translation>
    </message>
    <message>
        <source>%1: Pause or Resume</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: pausar ou continuar a partida</translation>
    </message>
    <message>
        <source>%1: Hint, the best next move</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: pedir uma dica, a melhor jogada a seguir</translation>
    </message>
    <message>
        <source>%1: stop a hint that is still being looked for, or hide its words</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: interromper a busca por uma dica ou ocultar a dica exibida</translation>
    </message>
    <message>
        <source>%1: Undo Last Move</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: desfazer a última jogada</translation>
    </message>
    <message>
        <source>%1: Keyboard Shortcuts</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: mostrar os atalhos de teclado</translation>
    </message>
    <message>
        <source>%1: Exit</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: sair do jogo</translation>
    </message>
    <message>
        <source>%1, %2, %3: open the File, Game or Help menu; then the underlined letter chooses an item</source>
        <extracomment>%1, %2 and %3 are the keys that open the File, Game and Help menus</extracomment>
        <translation>%1, %2, %3: abrir o menu Arquivo, Jogo ou Ajuda; depois, a letra sublinhada escolhe um item</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>About Corvella</source>
        <translation>Sobre o Corvella</translation>
    </message>
    <message>
        <source>Corvella %1

The 4 x 4 sliding-tile puzzle: slide the fifteen tiles back into order.

Released under the MIT License.</source>
        <extracomment>%1 is the version</extracomment>
        <translation>Corvella %1

O quebra-cabeça deslizante 4&#xa0;×&#xa0;4: deslize as quinze peças até colocá-las novamente em ordem.

Distribuído sob a licença MIT.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; where the language is written left to right, &quot;RTL&quot; where it is written right to left</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ScoreTexts</name>
    <message>
        <source>1rst</source>
        <extracomment>The ordinal of the first place, as the name prompt writes it</extracomment>
        <translation>1º</translation>
    </message>
    <message>
        <source>2nd</source>
        <extracomment>The ordinal of the second place, as the name prompt writes it</extracomment>
        <translation>2º</translation>
    </message>
    <message>
        <source>3rd</source>
        <extracomment>The ordinal of the third place, as the name prompt writes it</extracomment>
        <translation>3º</translation>
    </message>
    <message>
        <source>You got the %1 place for moves! And your name is...</source>
        <extracomment>%1 is the place&apos;s ordinal (&quot;1rst&quot;, &quot;2nd&quot; or &quot;3rd&quot;)</extracomment>
        <translation>Você ficou em %1&#xa0;lugar em jogadas! Como você se chama?</translation>
    </message>
    <message>
        <source>You got the %1 place for time! And your name is...</source>
        <extracomment>%1 is the place&apos;s ordinal (&quot;1rst&quot;, &quot;2nd&quot; or &quot;3rd&quot;)</extracomment>
        <translation>Você ficou em %1&#xa0;lugar em tempo! Como você se chama?</translation>
    </message>
    <message>
        <source>You got the %1 and %2 place for moves AND time! And your name is...</source>
        <extracomment>%1 is the ordinal of the place by moves, %2 that of the place by time</extracomment>
        <translation>Você ficou em %1&#xa0;lugar em jogadas e em %2&#xa0;lugar em tempo! Como você se chama?</translation>
    </message>
    <message>
        <source>Could not clear the high scores in &quot;%1&quot;: %2</source>
        <extracomment>%1 is the score file&apos;s path, %2 the reason</extracomment>
        <translation>Não foi possível limpar os recordes em “%1”: %2</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the score file&apos;s path, %2 the reason</extracomment>
        <translation>Não foi possível salvar os recordes em “%1”: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it cannot be locked: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>não é possível bloquear o arquivo: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, left by an earlier save, is in the way and cannot be removed: %2</source>
        <extracomment>%1 is the leftover file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>“%1”, deixado por um salvamento anterior, impede a operação e não pode ser removido: %2</translation>
    </message>
    <message>
        <source>This game was not ranked in the high scores, because a hint was used.</source>
        <translation>Esta partida não entrou nos recordes porque você usou uma dica.</translation>
    </message>
    <message>
        <source>the score file is in use</source>
        <translation>o arquivo de recordes está em uso</translation>
    </message>
    <message>
        <source>it has more than one name (a hard link), so it may be any file of yours; it is neither read nor written</source>
        <translation>o arquivo tem mais de um nome (um link físico), então pode ser qualquer um dos seus arquivos; por isso, não será lido nem gravado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link another user made in a folder others may write to; it is not followed</source>
        <extracomment>%1 is the path of the link</extracomment>
        <translation>“%1” é um link simbólico criado por outro usuário em uma pasta em que outras pessoas também podem gravar; por isso, não será seguido</translation>
    </message>
    <message>
        <source>Your game is kept until it is saved: try again, or give up and leave it out of the high scores.</source>
        <extracomment>After a failed save: the won game is still in memory</extracomment>
        <translation>Sua partida fica guardada até ser salva: tente de novo ou desista para deixá-la fora dos recordes.</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <extracomment>The button that saves the won game again after a failed save</extracomment>
        <translation>&amp;Tentar de novo</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <extracomment>The button that leaves the won game unsaved after a failed save</extracomment>
        <translation>&amp;Desistir</translation>
    </message>
</context>
<context>
    <name>corvella::BoardView</name>
    <message>
        <source>Tiles</source>
        <translation>Peças</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Press F3 to resume</source>
        <translation>F3 para continuar</translation>
    </message>
    <message>
        <source>This game will not enter the high scores.</source>
        <translation>Esta partida não entrará nos recordes.</translation>
    </message>
</context>
<context>
    <name>corvella::GameMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;View Highscores</source>
        <translation>&amp;Ver recordes</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nova partida</translation>
    </message>
    <message>
        <source>&amp;Undo Last Move</source>
        <translation>&amp;Desfazer última jogada</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>D&amp;ica</translation>
    </message>
    <message>
        <source>Best next move; a hinted game is not ranked</source>
        <translation>A melhor jogada a seguir; uma partida com dica não entra nos recordes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Atalhos de teclado</translation>
    </message>
    <message>
        <source>&amp;About Corvella</source>
        <translation>&amp;Sobre o Corvella</translation>
    </message>
</context>
<context>
    <name>corvella::KeyCatcher</name>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Arrow keys slide a tile into the blank</source>
        <translation>As setas deslizam uma peça para o espaço vazio</translation>
    </message>
</context>
<context>
    <name>corvella::MainFrm</name>
    <message>
        <source>Game Over</source>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>Você venceu!</translation>
    </message>
</context>
<context>
    <name>corvella::frmHS</name>
    <message>
        <source>Corvella High Scores</source>
        <translation>Corvella – Recordes</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>High Scores for Corvella</source>
        <translation>Recordes do Corvella</translation>
    </message>
    <message>
        <source>Your Scores:</source>
        <translation>Sua partida:</translation>
    </message>
    <message>
        <source>Highscores for Moves</source>
        <translation>Recordes de jogadas</translation>
    </message>
    <message>
        <source>Highscores for Time</source>
        <translation>Recordes de tempo</translation>
    </message>
    <message>
        <source>First Place:</source>
        <translation>1º lugar:</translation>
    </message>
    <message>
        <source>Second Place:</source>
        <translation>2º lugar:</translation>
    </message>
    <message>
        <source>Third Place:</source>
        <translation>3º lugar:</translation>
    </message>
</context>
<context>
    <name>corvella::frmInputName</name>
    <message>
        <source>You Got a Highscore!</source>
        <translation>Entrou nos recordes!</translation>
    </message>
    <message>
        <source>&quot;My name is:</source>
        <extracomment>Opens the quotation that the name box and the closing quotation mark end</extracomment>
        <translation>“Me chamo</translation>
    </message>
    <message>
        <source>My name is</source>
        <translation>Me chamo</translation>
    </message>
    <message>
        <source>&quot;</source>
        <extracomment>The closing quotation mark after the name box</extracomment>
        <translation>”</translation>
    </message>
    <message>
        <source>Submit Name</source>
        <translation>Registrar</translation>
    </message>
</context>
</TS>
