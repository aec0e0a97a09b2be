<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>GameTexts</name>
    <message>
        <source>Moves</source>
        <translation>步数</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation>步数: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>%1 is the time: the whole minutes, a colon and the seconds in two digits, as in 1:05</extracomment>
        <translation>时间: %1</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>继续(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>Perfect play: 1 move to go</source>
        <translation>最少还需1⁠步</translation>
    </message>
    <message numerus="yes">
        <source>Perfect play: %n moves to go</source>
        <extracomment>%n is how many moves a perfect player still needs, always more than one</extracomment>
        <translation>
            <numerusform>最少还需%n⁠步</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpDialogs</name>
    <message>
        <source>Arrow keys: slide the tile next to the blank in the arrow&apos;s direction</source>
        <translation>方向键：把空格旁的方块朝箭头方向滑动</translation>
    </message>
    <message>
        <source>%1: New Game</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1：新游戏</translation>
    </message>
    <message>
        <source>%1: Pause or Resume</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1：暂停或继续</translation>
    </message>
    <message>
        <source>%1: Hint, the best next move</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1：提示最佳的下一步</translation>
    </message>
    <message>
        <source>%1: stop a hint that is still being looked for, or hide its words</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1：停止计算中的提示，或隐藏提示</translation>
    </message>
    <message>
        <source>%1: Undo Last Move</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1：撤销上一步</translation>
    </message>
    <message>
        <source>%1: Keyboard Shortcuts</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1：键盘快捷键</translation>
    </message>
    <message>
        <source>%1: Exit</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1：退出</translation>
    </message>
    <message>
        <source>%1, %2, %3: open the File, Game or Help menu; then the underlined letter chooses an item</source>
        <extracomment>%1, %2 and %3 are the keys that open the File, Game and Help menus</extracomment>
        <translation>%1、%2、%3：打开“文件”“游戏”“帮助”菜单，再按下划线字母选择</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>About Corvella</source>
        <translation>关于Corvella</translation>
    </message>
    <message>
        <source>Corvella %1

The 4 x 4 sliding-tile puzzle: slide the fifteen tiles back into order.

Released under the MIT License.</source>
        <extracomment>%1 is the version</extracomment>
        <translation>Corvella %1

4×4滑块拼图：把方块按顺序排好。

以MIT许可证发布。</translation>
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
        <translation>第1名</translation>
    </message>
    <message>
        <source>2nd</source>
        <extracomment>The ordinal of the second place, as the name prompt writes it</extracomment>
        <translation>第2名</translation>
    </message>
    <message>
        <source>3rd</source>
        <extracomment>The ordinal of the third place, as the name prompt writes it</extracomment>
        <translation>第3名</translation>
    </message>
    <message>
        <source>You got the %1 place for moves! And your name is...</source>
        <extracomment>%1 is the place&apos;s ordinal (&quot;1rst&quot;, &quot;2nd&quot; or &quot;3rd&quot;)</extracomment>
        <translation>步数榜%1！请问你的名字是？</translation>
    </message>
    <message>
        <source>You got the %1 place for time! And your name is...</source>
        <extracomment>%1 is the place&apos;s ordinal (&quot;1rst&quot;, &quot;2nd&quot; or &quot;3rd&quot;)</extracomment>
        <translation>用时榜%1！请问你的名字是？</translation>
    </message>
    <message>
        <source>You got the %1 and %2 place for moves AND time! And your name is...</source>
        <extracomment>%1 is the ordinal of the place by moves, %2 that of the place by time</extracomment>
        <translation>步数榜%1，用时榜%2！请问你的名字是？</translation>
    </message>
    <message>
        <source>Could not clear the high scores in &quot;%1&quot;: %2</source>
        <extracomment>%1 is the score file&apos;s path, %2 the reason</extracomment>
        <translation>无法清除“%1”中的高分记录：%2</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the score file&apos;s path, %2 the reason</extracomment>
        <translation>无法将高分记录保存到“%1”：%2</translation>
    </message>
    <message>
        <source>the score file is in use</source>
        <translation>分数文件正在使用中</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it cannot be locked: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>无法锁定该文件：%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, left by an earlier save, is in the way and cannot be removed: %2</source>
        <extracomment>%1 is the leftover file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>之前保存时留下的“%1”妨碍了保存，且无法删除：%2</translation>
    </message>
    <message>
        <source>This game was not ranked in the high scores, because a hint was used.</source>
        <translation>本局使用了提示，因此未计入高分榜。</translation>
    </message>
    <message>
        <source>Your game is kept until it is saved: try again, or give up and leave it out of the high scores.</source>
        <extracomment>After a failed save: the won game is still in memory</extracomment>
        <translation>本局成绩会保留到保存成功为止：请重试，或放弃并不计入高分榜。</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <extracomment>The button that saves the won game again after a failed save</extracomment>
        <translation>重试(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <extracomment>The button that leaves the won game unsaved after a failed save</extracomment>
        <translation>放弃(&amp;G)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link another user made in a folder others may write to; it is not followed</source>
        <extracomment>%1 is the path of the link</extracomment>
        <translation>“%1”是其他用户在他人也可写入的文件夹中创建的符号链接，游戏不会跟随它</translation>
    </message>
    <message>
        <source>it has more than one name (a hard link), so it may be any file of yours; it is neither read nor written</source>
        <translation>该文件有多个名称（硬链接），可能是你的任何文件，因此既不读取也不写入</translation>
    </message>
</context>
<context>
    <name>corvella::BoardView</name>
    <message>
        <source>Tiles</source>
        <translation>方块</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Press F3 to resume</source>
        <translation>按F3继续</translation>
    </message>
    <message>
        <source>This game will not enter the high scores.</source>
        <translation>不计入排名</translation>
    </message>
</context>
<context>
    <name>corvella::GameMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View Highscores</source>
        <translation>查看高分榜(&amp;V)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Undo Last Move</source>
        <translation>撤销上一步(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>提示(&amp;H)</translation>
    </message>
    <message>
        <source>Best next move; a hinted game is not ranked</source>
        <translation>显示最佳的下一步；使用提示的对局不计入排名</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>键盘快捷键(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;About Corvella</source>
        <translation>关于Corvella(&amp;A)</translation>
    </message>
</context>
<context>
    <name>corvella::KeyCatcher</name>
    <message>
        <source>Board</source>
        <translation>拼图板</translation>
    </message>
    <message>
        <source>Arrow keys slide a tile into the blank</source>
        <translation>用方向键把方块滑入空格</translation>
    </message>
</context>
<context>
    <name>corvella::MainFrm</name>
    <message>
        <source>Game Over</source>
        <translation>游戏结束</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>你赢了！</translation>
    </message>
</context>
<context>
    <name>corvella::frmHS</name>
    <message>
        <source>Corvella High Scores</source>
        <translation>Corvella高分榜</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>清除(&amp;L)</translation>
    </message>
    <message>
        <source>High Scores for Corvella</source>
        <translation>Corvella高分榜</translation>
    </message>
    <message>
        <source>Your Scores:</source>
        <translation>本局成绩：</translation>
    </message>
    <message>
        <source>Highscores for Moves</source>
        <translation>最少步数</translation>
    </message>
    <message>
        <source>Highscores for Time</source>
        <translation>最短用时</translation>
    </message>
    <message>
        <source>First Place:</source>
        <translation>第1名：</translation>
    </message>
    <message>
        <source>Second Place:</source>
        <translation>第2名：</translation>
    </message>
    <message>
        <source>Third Place:</source>
        <translation>第3名：</translation>
    </message>
</context>
<context>
    <name>corvella::frmInputName</name>
    <message>
        <source>You Got a Highscore!</source>
        <translation>进入高分榜！</translation>
    </message>
    <message>
        <source>&quot;My name is:</source>
        <extracomment>Opens the quotation that the name box and the closing quotation mark end</extracomment>
        <translation>“我叫</translation>
    </message>
    <message>
        <source>My name is</source>
        <translation>我叫</translation>
    </message>
    <message>
        <source>&quot;</source>
        <extracomment>The closing quotation mark after the name box</extracomment>
        <translation>”</translation>
    </message>
    <message>
        <source>Submit Name</source>
        <translation>提交</translation>
    </message>
</context>
</TS>
