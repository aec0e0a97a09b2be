<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>GameTexts</name>
    <message>
        <source>Moves</source>
        <translation>النقلات</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation>النقلات: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>%1 is the time: the whole minutes, a colon and the seconds in two digits, as in 1:05</extracomment>
        <translation>الوقت: %1</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;متابعة</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>إيقاف &amp;مؤقت</translation>
    </message>
    <message>
        <source>Perfect play: 1 move to go</source>
        <translation>أقصر حل: نقلة واحدة</translation>
    </message>
    <message numerus="yes">
        <source>Perfect play: %n moves to go</source>
        <extracomment>%n is how many moves a perfect player still needs, always more than one</extracomment>
        <translation>
            <numerusform>أقصر حل: لا نقلات</numerusform>
            <numerusform>أقصر حل: نقلة واحدة</numerusform>
            <numerusform>أقصر حل: نقلتان</numerusform>
            <numerusform>أقصر حل: %n&#xa0;نقلات</numerusform>
            <numerusform>أقصر حل: %n&#xa0;نقلة</numerusform>
            <numerusform>أقصر حل: %n&#xa0;نقلة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpDialogs</name>
    <message>
        <source>Arrow keys: slide the tile next to the blank in the arrow&apos;s direction</source>
        <translation>مفاتيح الأسهم: تحريك المربع المجاور للفراغ في اتجاه السهم</translation>
    </message>
    <message>
        <source>%1: New Game</source>
        <extracomment>%1 is the key</extracomment>
        <translation>‏%1: لعبة جديدة</translation>
    </message>
    <message>
        <source>%1: Pause or Resume</source>
        <extracomment>%1 is the key</extracomment>
        <translation>‏%1: إيقاف مؤقت أو متابعة</translation>
    </message>
    <message>
        <source>%1: Hint, the best next move</source>
        <extracomment>%1 is the key</extracomment>
        <translation>‏%1: تلميح بأفضل نقلة تالية</translation>
    </message>
    <message>
        <source>%1: stop a hint that is still being looked for, or hide its words</source>
        <extracomment>%1 is the key</extracomment>
        <translation>‏%1: إيقاف البحث عن تلميح لم يكتمل، أو إخفاء نصه</translation>
    </message>
    <message>
        <source>%1: Undo Last Move</source>
        <extracomment>%1 is the key</extracomment>
        <translation>‏%1: التراجع عن آخر نقلة</translation>
    </message>
    <message>
        <source>%1: Keyboard Shortcuts</source>
        <extracomment>%1 is the key</extracomment>
        <translation>‏%1: اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>%1: Exit</source>
        <extracomment>%1 is the key</extracomment>
        <translation>‏%1: خروج</translation>
    </message>
    <message>
        <source>%1, %2, %3: open the File, Game or Help menu; then the underlined letter chooses an item</source>
        <extracomment>%1, %2 and %3 are the keys that open the File, Game and Help menus</extracomment>
        <translation>‏%1 و%2 و%3: فتح قائمة «ملف» أو «لعبة» أو «تعليمات»، ثم يختار الحرف الذي تحته خط أحد عناصرها</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>About Corvella</source>
        <translation>حول Corvella</translation>
    </message>
    <message>
        <source>Corvella %1

The 4 x 4 sliding-tile puzzle: slide the fifteen tiles back into order.

Released under the MIT License.</source>
        <extracomment>%1 is the version</extracomment>
        <translation>‏Corvella %1

لغز المربعات المنزلقة 4×4: أعد المربعات الخمسة عشر إلى ترتيبها.

صادر بموجب رخصة MIT.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; where the language is written left to right, &quot;RTL&quot; where it is written right to left</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>ScoreTexts</name>
    <message>
        <source>1rst</source>
        <extracomment>The ordinal of the first place, as the name prompt writes it</extracomment>
        <translation>الأول</translation>
    </message>
    <message>
        <source>2nd</source>
        <extracomment>The ordinal of the second place, as the name prompt writes it</extracomment>
        <translation>الثاني</translation>
    </message>
    <message>
        <source>3rd</source>
        <extracomment>The ordinal of the third place, as the name prompt writes it</extracomment>
        <translation>الثالث</translation>
    </message>
    <message>
        <source>You got the %1 place for moves! And your name is...</source>
        <extracomment>%1 is the place&apos;s ordinal (&quot;1rst&quot;, &quot;2nd&quot; or &quot;3rd&quot;)</extracomment>
        <translation>حللت في المركز %1 في النقلات! ما اسمك؟</translation>
    </message>
    <message>
        <source>You got the %1 place for time! And your name is...</source>
        <extracomment>%1 is the place&apos;s ordinal (&quot;1rst&quot;, &quot;2nd&quot; or &quot;3rd&quot;)</extracomment>
        <translation>حللت في المركز %1 في الوقت! ما اسمك؟</translation>
    </message>
    <message>
        <source>You got the %1 and %2 place for moves AND time! And your name is...</source>
        <extracomment>%1 is the ordinal of the place by moves, %2 that of the place by time</extracomment>
        <translation>حللت في المركز %1 في النقلات والمركز %2 في الوقت! ما اسمك؟</translation>
    </message>
    <message>
        <source>Could not clear the high scores in &quot;%1&quot;: %2</source>
        <extracomment>%1 is the score file&apos;s path, %2 the reason</extracomment>
        <translation>تعذّر مسح أفضل النتائج في «‪%1‬»: %2</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the score file&apos;s path, %2 the reason</extracomment>
        <translation>تعذّر حفظ أفضل النتائج في «‪%1‬»: %2</translation>
    </message>
    <message>
        <source>the score file is in use</source>
        <translation>ملف النتائج قيد الاستخدام</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>it cannot be locked: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>تعذّر قفل الملف: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, left by an earlier save, is in the way and cannot be removed: %2</source>
        <extracomment>%1 is the leftover file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>الملف «‪%1‬» الذي خلّفه حفظ سابق يعترض الحفظ، ولا يمكن حذفه: %2</translation>
    </message>
    <message>
        <source>This game was not ranked in the high scores, because a hint was used.</source>
        <translation>لم تُحتسب هذه اللعبة في أفضل النتائج لأنك استعنت بتلميح.</translation>
    </message>
    <message>
        <source>Your game is kept until it is saved: try again, or give up and leave it out of the high scores.</source>
        <extracomment>After a failed save: the won game is still in memory</extracomment>
        <translation>تبقى نتيجة لعبتك في الذاكرة حتى تُحفظ: أعد المحاولة، أو تخلَّ عنها فلا تدخل أفضل النتائج.</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <extracomment>The button that saves the won game again after a failed save</extracomment>
        <translation>&amp;حاول مجددًا</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <extracomment>The button that leaves the won game unsaved after a failed save</extracomment>
        <translation>&amp;تخلَّ عنها</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link another user made in a folder others may write to; it is not followed</source>
        <extracomment>%1 is the path of the link</extracomment>
        <translation>‏«‪%1‬» رابط رمزي أنشأه مستخدم آخر في مجلد يحق لغيرك الكتابة فيه، لذا لن يُتّبع</translation>
    </message>
    <message>
        <source>it has more than one name (a hard link), so it may be any file of yours; it is neither read nor written</source>
        <translation>للملف أكثر من اسم (رابط صلب)، فقد يكون أيّ ملف من ملفاتك، لذا لا يُقرأ ولا يُكتب</translation>
    </message>
</context>
<context>
    <name>corvella::BoardView</name>
    <message>
        <source>Tiles</source>
        <translation>المربعات</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقفة مؤقتًا</translation>
    </message>
    <message>
        <source>Press F3 to resume</source>
        <translation>اضغط F3 للمتابعة</translation>
    </message>
    <message>
        <source>This game will not enter the high scores.</source>
        <translation>خارج الترتيب.</translation>
    </message>
</context>
<context>
    <name>corvella::GameMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;View Highscores</source>
        <translation>&amp;عرض أفضل النتائج</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;لعبة</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>لعبة &amp;جديدة</translation>
    </message>
    <message>
        <source>&amp;Undo Last Move</source>
        <translation>تراجع عن آخر &amp;نقلة</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;تلميح</translation>
    </message>
    <message>
        <source>Best next move; a hinted game is not ranked</source>
        <translation>أفضل نقلة تالية؛ ولا تدخل اللعبة الترتيب إذا استعنت بتلميح</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;تعليمات</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>&amp;About Corvella</source>
        <translation>&amp;حول Corvella</translation>
    </message>
</context>
<context>
    <name>corvella::KeyCatcher</name>
    <message>
        <source>Board</source>
        <translation>لوحة اللعب</translation>
    </message>
    <message>
        <source>Arrow keys slide a tile into the blank</source>
        <translation>تحرّك مفاتيح الأسهم مربعًا إلى الفراغ</translation>
    </message>
</context>
<context>
    <name>corvella::MainFrm</name>
    <message>
        <source>Game Over</source>
        <translation>انتهت اللعبة</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>لقد فزت!</translation>
    </message>
</context>
<context>
    <name>corvella::frmHS</name>
    <message>
        <source>Corvella High Scores</source>
        <translation>أفضل نتائج Corvella</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;حسنًا</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;مسح</translation>
    </message>
    <message>
        <source>High Scores for Corvella</source>
        <translation>أفضل نتائج Corvella</translation>
    </message>
    <message>
        <source>Your Scores:</source>
        <translation>نتيجتك:</translation>
    </message>
    <message>
        <source>Highscores for Moves</source>
        <translation>أقل النقلات</translation>
    </message>
    <message>
        <source>Highscores for Time</source>
        <translation>أسرع وقت</translation>
    </message>
    <message>
        <source>First Place:</source>
        <translation>المركز الأول:</translation>
    </message>
    <message>
        <source>Second Place:</source>
        <translation>المركز الثاني:</translation>
    </message>
    <message>
        <source>Third Place:</source>
        <translation>المركز الثالث:</translation>
    </message>
</context>
<context>
    <name>corvella::frmInputName</name>
    <message>
        <source>You Got a Highscore!</source>
        <translation>ضمن أفضل النتائج!</translation>
    </message>
    <message>
        <source>&quot;My name is:</source>
        <extracomment>Opens the quotation that the name box and the closing quotation mark end</extracomment>
        <translation>«اسمي</translation>
    </message>
    <message>
        <source>My name is</source>
        <translation>اسمي</translation>
    </message>
    <message>
        <source>&quot;</source>
        <extracomment>The closing quotation mark after the name box</extracomment>
        <translation>»</translation>
    </message>
    <message>
        <source>Submit Name</source>
        <translation>تسجيل الاسم</translation>
    </message>
</context>
</TS>
