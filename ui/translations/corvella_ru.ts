<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>GameTexts</name>
    <message>
        <source>Moves</source>
        <translation>Ходы</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation>Ходы: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Продолжить</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>Perfect play: 1 move to go</source>
        <translation>Минимум ещё 1&#xa0;ход</translation>
    </message>
    <message numerus="yes">
        <source>Perfect play: %n moves to go</source>
        <extracomment>%n is how many moves a perfect player still needs, always more than one</extracomment>
        <translation>
            <numerusform>Минимум ещё %n&#xa0;ход</numerusform>
            <numerusform>Минимум ещё %n&#xa0;хода</numerusform>
            <numerusform>Минимум ещё %n&#xa0;ходов</numerusform>
        </translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>%1 is the time: the whole minutes, a colon and the seconds in two digits, as in 1:05</extracomment>
        <translation>Время: %1</translation>
    </message>
</context>
<context>
    <name>HelpDialogs</name>
    <message>
        <source>Arrow keys: slide the tile next to the blank in the arrow&apos;s direction</source>
        <translation>Стрелки: сдвинуть фишку рядом с&#xa0;пустой клеткой в&#xa0;сторону стрелки</translation>
    </message>
    <message>
        <source>%1: New Game</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: начать новую игру</translation>
    </message>
    <message>
        <source>%1: Pause or Resume</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: поставить игру на&#xa0;паузу или продолжить</translation>
    </message>
    <message>
        <source>%1: Hint, the best next move</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: подсказать лучший следующий ход</translation>
    </message>
    <message>
        <source>%1: stop a hint that is still being looked for, or hide its words</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: прервать поиск подсказки или убрать её</translation>
    </message>
    <message>
        <source>%1: Undo Last Move</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: отменить последний ход</translation>
    </message>
    <message>
        <source>%1: Keyboard Shortcuts</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: показать горячие клавиши</translation>
    </message>
    <message>
        <source>%1: Exit</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: выйти из&#xa0;игры</translation>
    </message>
    <message>
        <source>%1, %2, %3: open the File, Game or Help menu; then the underlined letter chooses an item</source>
        <extracomment>%1, %2 and %3 are the keys that open the File, Game and Help menus</extracomment>
        <translation>%1, %2, %3: открыть меню «Файл», «Игра» или «Справка»; затем подчёркнутая буква выбирает пункт</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>About Corvella</source>
        <translation>О&#xa0;программе Corvella</translation>
    </message>
    <message>
        <source>Corvella %1

The 4 x 4 sliding-tile puzzle: slide the fifteen tiles back into order.

Released under the MIT License.</source>
        <extracomment>%1 is the version</extracomment>
        <translation>Corvella %1

Пятнашки на&#xa0;поле 4&#xa0;×&#xa0;4: передвигайте пятнадцать фишек, пока они снова не встанут по&#xa0;порядку.

Распространяется по&#xa0;лицензии MIT.</translation>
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
        <translation>1-е</translation>
    </message>
    <message>
        <source>2nd</source>
        <extracomment>The ordinal of the second place, as the name prompt writes it</extracomment>
        <translation>2-е</translation>
    </message>
    <message>
        <source>3rd</source>
        <extracomment>The ordinal of the third place, as the name prompt writes it</extracomment>
        <translation>3-е</translation>
    </message>
    <message>
        <source>You got the %1 place for moves! And your name is...</source>
        <extracomment>%1 is the place&apos;s ordinal (&quot;1rst&quot;, &quot;2nd&quot; or &quot;3rd&quot;)</extracomment>
        <translation>Вы заняли %1&#xa0;место по&#xa0;числу ходов! Как вас зовут?</translation>
    </message>
    <message>
        <source>You got the %1 place for time! And your name is...</source>
        <extracomment>%1 is the place&apos;s ordinal (&quot;1rst&quot;, &quot;2nd&quot; or &quot;3rd&quot;)</extracomment>
        <translation>Вы заняли %1&#xa0;место по&#xa0;времени! Как вас зовут?</translation>
    </message>
    <message>
        <source>You got the %1 and %2 place for moves AND time! And your name is...</source>
        <extracomment>%1 is the ordinal of the place by moves, %2 that of the place by time</extracomment>
        <translation>Вы заняли %1&#xa0;место по&#xa0;числу ходов и&#xa0;%2 по&#xa0;времени! Как вас зовут?</translation>
    </message>
    <message>
        <source>Could not clear the high scores in &quot;%1&quot;: %2</source>
        <extracomment>%1 is the score file&apos;s path, %2 the reason</extracomment>
        <translation>Не удалось сбросить рекорды в&#xa0;файле «%1»: %2</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the score file&apos;s path, %2 the reason</extracomment>
        <translation>Не удалось сохранить рекорды в&#xa0;файл «%1»: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it cannot be locked: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>его не удаётся заблокировать: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, left by an earlier save, is in the way and cannot be removed: %2</source>
        <extracomment>%1 is the leftover file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Файл «%1», оставшийся от&#xa0;прошлого сохранения, мешает, а&#xa0;удалить его не удаётся: %2</translation>
    </message>
    <message>
        <source>This game was not ranked in the high scores, because a hint was used.</source>
        <translation>Эта партия не попала в&#xa0;рекорды, так как использовалась подсказка.</translation>
    </message>
    <message>
        <source>the score file is in use</source>
        <translation>файл рекордов занят</translation>
    </message>
    <message>
        <source>it has more than one name (a hard link), so it may be any file of yours; it is neither read nor written</source>
        <translation>у&#xa0;файла больше одного имени (жёсткая ссылка), так что это может быть любой ваш файл; он не читается и&#xa0;не записывается</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link another user made in a folder others may write to; it is not followed</source>
        <extracomment>%1 is the path of the link</extracomment>
        <translation>«%1»&#xa0;— символическая ссылка, которую другой пользователь создал в&#xa0;папке, куда могут записывать и&#xa0;другие; переход по&#xa0;ней не выполняется</translation>
    </message>
    <message>
        <source>Your game is kept until it is saved: try again, or give up and leave it out of the high scores.</source>
        <extracomment>After a failed save: the won game is still in memory</extracomment>
        <translation>Партия не потеряна: она хранится, пока её не удастся сохранить. Попробуйте ещё раз или откажитесь&#xa0;— тогда она не попадёт в&#xa0;рекорды.</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <extracomment>The button that saves the won game again after a failed save</extracomment>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <extracomment>The button that leaves the won game unsaved after a failed save</extracomment>
        <translation>&amp;Отказаться</translation>
    </message>
</context>
<context>
    <name>corvella::BoardView</name>
    <message>
        <source>Tiles</source>
        <translation>Фишки</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Press F3 to resume</source>
        <translation>F3&#xa0;— продолжить</translation>
    </message>
    <message>
        <source>This game will not enter the high scores.</source>
        <translation>Эта партия не попадёт в&#xa0;рекорды.</translation>
    </message>
</context>
<context>
    <name>corvella::GameMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;View Highscores</source>
        <translation>&amp;Рекорды</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Undo Last Move</source>
        <translation>&amp;Отменить последний ход</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>По&amp;дсказка</translation>
    </message>
    <message>
        <source>Best next move; a hinted game is not ranked</source>
        <translation>Лучший следующий ход; партия с&#xa0;подсказкой не попадает в&#xa0;рекорды</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Горячие клавиши</translation>
    </message>
    <message>
        <source>&amp;About Corvella</source>
        <translation>&amp;О&#xa0;программе Corvella</translation>
    </message>
</context>
<context>
    <name>corvella::KeyCatcher</name>
    <message>
        <source>Board</source>
        <translation>Игровое поле</translation>
    </message>
    <message>
        <source>Arrow keys slide a tile into the blank</source>
        <translation>Стрелки сдвигают фишку в&#xa0;пустую клетку</translation>
    </message>
</context>
<context>
    <name>corvella::MainFrm</name>
    <message>
        <source>Game Over</source>
        <translation>Игра окончена</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>Вы победили!</translation>
    </message>
</context>
<context>
    <name>corvella::frmHS</name>
    <message>
        <source>Corvella High Scores</source>
        <translation>Corvella&#xa0;— рекорды</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Сбросить</translation>
    </message>
    <message>
        <source>High Scores for Corvella</source>
        <translation>Рекорды Corvella</translation>
    </message>
    <message>
        <source>Your Scores:</source>
        <translation>Ваша игра:</translation>
    </message>
    <message>
        <source>Highscores for Moves</source>
        <translation>По&#xa0;числу ходов</translation>
    </message>
    <message>
        <source>Highscores for Time</source>
        <translation>По&#xa0;времени</translation>
    </message>
    <message>
        <source>First Place:</source>
        <translation>1-е место:</translation>
    </message>
    <message>
        <source>Second Place:</source>
        <translation>2-е место:</translation>
    </message>
    <message>
        <source>Third Place:</source>
        <translation>3-е место:</translation>
    </message>
</context>
<context>
    <name>corvella::frmInputName</name>
    <message>
        <source>You Got a Highscore!</source>
        <translation>Вы в&#xa0;таблице рекордов!</translation>
    </message>
    <message>
        <source>&quot;My name is:</source>
        <extracomment>Opens the quotation that the name box and the closing quotation mark end</extracomment>
        <translation>Меня зовут:</translation>
    </message>
    <message>
        <source>My name is</source>
        <translation>Меня зовут</translation>
    </message>
    <message>
        <source>&quot;</source>
        <extracomment>The closing quotation mark after the name box</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>Submit Name</source>
        <translation>Сохранить</translation>
    </message>
</context>
</TS>
