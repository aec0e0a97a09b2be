<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>GameTexts</name>
    <message>
        <source>Moves</source>
        <translation>Ruchy</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation>Ruchy: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Wznów</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Wstrzymaj</translation>
    </message>
    <message>
        <source>Perfect play: 1 move to go</source>
        <translation>Najkrócej: 1&#xa0;ruch</translation>
    </message>
    <message numerus="yes">
        <source>Perfect play: %n moves to go</source>
        <extracomment>%n is how many moves a perfect player still needs, always more than one</extracomment>
        <translation>
            <numerusform>Najkrócej: %n&#xa0;ruch</numerusform>
            <numerusform>Najkrócej: %n&#xa0;ruchy</numerusform>
            <numerusform>Najkrócej: %n&#xa0;ruchów</numerusform>
        </translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>%1 is the time: the whole minutes, a colon and the seconds in two digits, as in 1:05</extracomment>
        <translation>Czas: %1</translation>
    </message>
</context>
<context>
    <name>HelpDialogs</name>
    <message>
        <source>Arrow keys: slide the tile next to the blank in the arrow&apos;s direction</source>
        <translation>Strzałki: przesuwają kafelek obok pustego pola w&#xa0;kierunku strzałki</translation>
    </message>
    <message>
        <source>%1: New Game</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: zaczyna nową grę</translation>
    </message>
    <message>
        <source>%1: Pause or Resume</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: wstrzymuje lub wznawia grę</translation>
    </message>
    <message>
        <source>%1: Hint, the best next move</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: podpowiada najlepszy następny ruch</translation>
    </message>
    <message>
        <source>%1: stop a hint that is still being looked for, or hide its words</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: przerywa szukanie podpowiedzi lub ukrywa jej tekst</translation>
    </message>
    <message>
        <source>%1: Undo Last Move</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: cofa ostatni ruch</translation>
    </message>
    <message>
        <source>%1: Keyboard Shortcuts</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: pokazuje skróty klawiszowe</translation>
    </message>
    <message>
        <source>%1: Exit</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: kończy grę</translation>
    </message>
    <message>
        <source>%1, %2, %3: open the File, Game or Help menu; then the underlined letter chooses an item</source>
        <extracomment>%1, %2 and %3 are the keys that open the File, Game and Help menus</extracomment>
        <translation>%1, %2, %3: otwierają menu Plik, Gra lub Pomoc; potem podkreślona litera wybiera pozycję</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>About Corvella</source>
        <translation>O&#xa0;programie Corvella</translation>
    </message>
    <message>
        <source>Corvella %1

The 4 x 4 sliding-tile puzzle: slide the fifteen tiles back into order.

Released under the MIT License.</source>
        <extracomment>%1 is the version</extracomment>
        <translation>Corvella %1

Piętnastka na planszy 4&#xa0;×&#xa0;4: przesuwaj piętnaście kafelków, aż znów ułożą się po kolei.

Udostępniono na licencji MIT.</translation>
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
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <extracomment>The ordinal of the second place, as the name prompt writes it</extracomment>
        <translation>2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <extracomment>The ordinal of the third place, as the name prompt writes it</extracomment>
        <translation>3.</translation>
    </message>
    <message>
        <source>You got the %1 place for moves! And your name is...</source>
        <extracomment>%1 is the place&apos;s ordinal (&quot;1rst&quot;, &quot;2nd&quot; or &quot;3rd&quot;)</extracomment>
        <translation>Zdobywasz %1&#xa0;miejsce w&#xa0;kategorii ruchów! Jak się nazywasz?</translation>
    </message>
    <message>
        <source>You got the %1 place for time! And your name is...</source>
        <extracomment>%1 is the place&apos;s ordinal (&quot;1rst&quot;, &quot;2nd&quot; or &quot;3rd&quot;)</extracomment>
        <translation>Zdobywasz %1&#xa0;miejsce w&#xa0;kategorii czasu! Jak się nazywasz?</translation>
    </message>
    <message>
        <source>You got the %1 and %2 place for moves AND time! And your name is...</source>
        <extracomment>%1 is the ordinal of the place by moves, %2 that of the place by time</extracomment>
        <translation>Zdobywasz %1&#xa0;miejsce w&#xa0;kategorii ruchów i&#xa0;%2 w&#xa0;kategorii czasu! Jak się nazywasz?</translation>
    </message>
    <message>
        <source>Could not clear the high scores in &quot;%1&quot;: %2</source>
        <extracomment>%1 is the score file&apos;s path, %2 the reason</extracomment>
        <translation>Nie udało się wyczyścić najlepszych wyników w&#xa0;„%1”: %2</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the score file&apos;s path, %2 the reason</extracomment>
        <translation>Nie udało się zapisać najlepszych wyników w&#xa0;„%1”: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it cannot be locked: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>nie można zablokować pliku: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, left by an earlier save, is in the way and cannot be removed: %2</source>
        <extracomment>%1 is the leftover file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>plik „%1”, pozostały po wcześniejszym zapisie, stoi na przeszkodzie i&#xa0;nie da się go usunąć: %2</translation>
    </message>
    <message>
        <source>This game was not ranked in the high scores, because a hint was used.</source>
        <translation>Ta partia nie trafiła do najlepszych wyników, bo użyto podpowiedzi.</translation>
    </message>
    <message>
        <source>the score file is in use</source>
        <translation>plik wyników jest w&#xa0;użyciu</translation>
    </message>
    <message>
        <source>it has more than one name (a hard link), so it may be any file of yours; it is neither read nor written</source>
        <translation>plik ma więcej niż jedną nazwę (dowiązanie twarde), więc może to być dowolny inny plik użytkownika; gra go nie odczytuje ani nie zapisuje</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link another user made in a folder others may write to; it is not followed</source>
        <extracomment>%1 is the path of the link</extracomment>
        <translation>„%1” to dowiązanie symboliczne utworzone przez innego użytkownika w&#xa0;katalogu, w&#xa0;którym mogą zapisywać także inni; gra z&#xa0;niego nie korzysta</translation>
    </message>
    <message>
        <source>Your game is kept until it is saved: try again, or give up and leave it out of the high scores.</source>
        <extracomment>After a failed save: the won game is still in memory</extracomment>
        <translation>Twoja partia czeka w&#xa0;pamięci, aż uda się ją zapisać: spróbuj ponownie albo zrezygnuj, a&#xa0;nie trafi do najlepszych wyników.</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <extracomment>The button that saves the won game again after a failed save</extracomment>
        <translation>&amp;Spróbuj ponownie</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <extracomment>The button that leaves the won game unsaved after a failed save</extracomment>
        <translation>&amp;Zrezygnuj</translation>
    </message>
</context>
<context>
    <name>corvella::BoardView</name>
    <message>
        <source>Tiles</source>
        <translation>Kafelki</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Press F3 to resume</source>
        <translation>F3 wznawia grę</translation>
    </message>
    <message>
        <source>This game will not enter the high scores.</source>
        <translation>Poza listą najlepszych</translation>
    </message>
</context>
<context>
    <name>corvella::GameMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;View Highscores</source>
        <translation>&amp;Najlepsze wyniki</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Undo Last Move</source>
        <translation>&amp;Cofnij ostatni ruch</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Podpowiedź</translation>
    </message>
    <message>
        <source>Best next move; a hinted game is not ranked</source>
        <translation>Najlepszy następny ruch; partia z&#xa0;podpowiedzią nie trafia do najlepszych wyników</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Skróty klawiszowe</translation>
    </message>
    <message>
        <source>&amp;About Corvella</source>
        <translation>&amp;O&#xa0;programie Corvella</translation>
    </message>
</context>
<context>
    <name>corvella::KeyCatcher</name>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Arrow keys slide a tile into the blank</source>
        <translation>Strzałki przesuwają kafelek na puste pole</translation>
    </message>
</context>
<context>
    <name>corvella::MainFrm</name>
    <message>
        <source>Game Over</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>Wygrana!</translation>
    </message>
</context>
<context>
    <name>corvella::frmHS</name>
    <message>
        <source>Corvella High Scores</source>
        <translation>Corvella – najlepsze wyniki</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Wyczyść</translation>
    </message>
    <message>
        <source>High Scores for Corvella</source>
        <translation>Najlepsze wyniki gry Corvella</translation>
    </message>
    <message>
        <source>Your Scores:</source>
        <translation>Twój wynik:</translation>
    </message>
    <message>
        <source>Highscores for Moves</source>
        <translation>Najmniej ruchów</translation>
    </message>
    <message>
        <source>Highscores for Time</source>
        <translation>Najkrótszy czas</translation>
    </message>
    <message>
        <source>First Place:</source>
        <translation>1. miejsce:</translation>
    </message>
    <message>
        <source>Second Place:</source>
        <translation>2. miejsce:</translation>
    </message>
    <message>
        <source>Third Place:</source>
        <translation>3. miejsce:</translation>
    </message>
</context>
<context>
    <name>corvella::frmInputName</name>
    <message>
        <source>You Got a Highscore!</source>
        <translation>Na liście najlepszych!</translation>
    </message>
    <message>
        <source>&quot;My name is:</source>
        <extracomment>Opens the quotation that the name box and the closing quotation mark end</extracomment>
        <translation>Imię:</translation>
    </message>
    <message>
        <source>My name is</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>&quot;</source>
        <extracomment>The closing quotation mark after the name box</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>Submit Name</source>
        <translation>Zapisz</translation>
    </message>
</context>
</TS>
