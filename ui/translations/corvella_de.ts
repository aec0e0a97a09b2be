<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>GameTexts</name>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation>Züge: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Perfect play: 1 move to go</source>
        <translation>Optimal: noch 1&#xa0;Zug</translation>
    </message>
    <message numerus="yes">
        <source>Perfect play: %n moves to go</source>
        <extracomment>%n is how many moves a perfect player still needs, always more than one</extracomment>
        <translation>
            <numerusform>Optimal: noch %n&#xa0;Zug</numerusform>
            <numerusform>Optimal: noch %n&#xa0;Züge</numerusform>
        </translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>%1 is the time: the whole minutes, a colon and the seconds in two digits, as in 1:05</extracomment>
        <translation>Zeit: %1</translation>
    </message>
</context>
<context>
    <name>HelpDialogs</name>
    <message>
        <source>Arrow keys: slide the tile next to the blank in the arrow&apos;s direction</source>
        <translation>Pfeiltasten: das Plättchen neben der Lücke in Pfeilrichtung schieben</translation>
    </message>
    <message>
        <source>%1: New Game</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: ein neues Spiel beginnen</translation>
    </message>
    <message>
        <source>%1: Pause or Resume</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: pausieren oder fortsetzen</translation>
    </message>
    <message>
        <source>%1: Hint, the best next move</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: den besten nächsten Zug als Tipp zeigen</translation>
    </message>
    <message>
        <source>%1: stop a hint that is still being looked for, or hide its words</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: die Suche nach einem Tipp abbrechen oder seinen Text ausblenden</translation>
    </message>
    <message>
        <source>%1: Undo Last Move</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: den letzten Zug zurücknehmen</translation>
    </message>
    <message>
        <source>%1: Keyboard Shortcuts</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: die Tastenkürzel anzeigen</translation>
    </message>
    <message>
        <source>%1: Exit</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: das Spiel beenden</translation>
    </message>
    <message>
        <source>%1, %2, %3: open the File, Game or Help menu; then the underlined letter chooses an item</source>
        <extracomment>%1, %2 and %3 are the keys that open the File, Game and Help menus</extracomment>
        <translation>%1, %2, %3: das Menü Datei, Spiel oder Hilfe öffnen; dann wählt der unterstrichene Buchstabe einen Eintrag</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>About Corvella</source>
        <translation>Über Corvella</translation>
    </message>
    <message>
        <source>Corvella %1

The 4 x 4 sliding-tile puzzle: slide the fifteen tiles back into order.

Released under the MIT License.</source>
        <extracomment>%1 is the version</extracomment>
        <translation>Corvella %1

Das Schiebepuzzle mit 4&#xa0;×&#xa0;4&#xa0;Feldern: Schieben Sie die fünfzehn Plättchen wieder in die richtige Reihenfolge.

Veröffentlicht unter der MIT-Lizenz.</translation>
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
        <translation>Sie belegen den %1&#xa0;Platz nach Zügen! Wie heißen Sie?</translation>
    </message>
    <message>
        <source>You got the %1 place for time! And your name is...</source>
        <extracomment>%1 is the place&apos;s ordinal (&quot;1rst&quot;, &quot;2nd&quot; or &quot;3rd&quot;)</extracomment>
        <translation>Sie belegen den %1&#xa0;Platz nach Zeit! Wie heißen Sie?</translation>
    </message>
    <message>
        <source>You got the %1 and %2 place for moves AND time! And your name is...</source>
        <extracomment>%1 is the ordinal of the place by moves, %2 that of the place by time</extracomment>
        <translation>Sie belegen den %1&#xa0;Platz nach Zügen und den %2&#xa0;Platz nach Zeit! Wie heißen Sie?</translation>
    </message>
    <message>
        <source>Could not clear the high scores in &quot;%1&quot;: %2</source>
        <extracomment>%1 is the score file&apos;s path, %2 the reason</extracomment>
        <translation>Die Bestenliste in „%1“ konnte nicht geleert werden: %2</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the score file&apos;s path, %2 the reason</extracomment>
        <translation>Die Bestenliste konnte nicht in „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es handelt sich nicht um eine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it cannot be locked: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>die Datei lässt sich nicht sperren: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, left by an earlier save, is in the way and cannot be removed: %2</source>
        <extracomment>%1 is the leftover file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>„%1“, ein Überbleibsel eines früheren Speichervorgangs, steht im Weg und lässt sich nicht entfernen: %2</translation>
    </message>
    <message>
        <source>This game was not ranked in the high scores, because a hint was used.</source>
        <translation>Diese Partie wurde nicht in die Bestenliste aufgenommen, weil ein Tipp verwendet wurde.</translation>
    </message>
    <message>
        <source>the score file is in use</source>
        <translation>die Datei der Bestenliste wird gerade verwendet</translation>
    </message>
    <message>
        <source>it has more than one name (a hard link), so it may be any file of yours; it is neither read nor written</source>
        <translation>die Datei hat mehr als einen Namen (eine harte Verknüpfung) und könnte daher jede beliebige Ihrer Dateien sein; sie wird weder gelesen noch geschrieben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link another user made in a folder others may write to; it is not followed</source>
        <extracomment>%1 is the path of the link</extracomment>
        <translation>„%1“ ist eine symbolische Verknüpfung, die ein anderer Benutzer in einem Ordner angelegt hat, in den auch andere schreiben dürfen; ihr wird nicht gefolgt</translation>
    </message>
    <message>
        <source>Your game is kept until it is saved: try again, or give up and leave it out of the high scores.</source>
        <extracomment>After a failed save: the won game is still in memory</extracomment>
        <translation>Ihre Partie bleibt erhalten, bis sie gespeichert ist. Versuchen Sie es erneut, oder geben Sie auf – dann kommt sie nicht in die Bestenliste.</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <extracomment>The button that saves the won game again after a failed save</extracomment>
        <translation>&amp;Erneut versuchen</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <extracomment>The button that leaves the won game unsaved after a failed save</extracomment>
        <translation>&amp;Aufgeben</translation>
    </message>
</context>
<context>
    <name>corvella::BoardView</name>
    <message>
        <source>Tiles</source>
        <translation>Plättchen</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Press F3 to resume</source>
        <translation>Weiter mit F3</translation>
    </message>
    <message>
        <source>This game will not enter the high scores.</source>
        <translation>Zählt nicht für die Bestenliste</translation>
    </message>
</context>
<context>
    <name>corvella::GameMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View Highscores</source>
        <translation>Bestenliste &amp;anzeigen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Undo Last Move</source>
        <translation>Letzten Zug &amp;zurücknehmen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Best next move; a hinted game is not ranked</source>
        <translation>Der beste nächste Zug; eine Partie mit Tipp wird nicht in die Bestenliste aufgenommen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;About Corvella</source>
        <translation>Ü&amp;ber Corvella</translation>
    </message>
</context>
<context>
    <name>corvella::KeyCatcher</name>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Arrow keys slide a tile into the blank</source>
        <translation>Die Pfeiltasten schieben ein Plättchen in die Lücke</translation>
    </message>
</context>
<context>
    <name>corvella::MainFrm</name>
    <message>
        <source>Game Over</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>Gewonnen!</translation>
    </message>
</context>
<context>
    <name>corvella::frmHS</name>
    <message>
        <source>Corvella High Scores</source>
        <translation>Corvella – Bestenliste</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Liste leeren</translation>
    </message>
    <message>
        <source>High Scores for Corvella</source>
        <translation>Bestenliste von Corvella</translation>
    </message>
    <message>
        <source>Your Scores:</source>
        <translation>Ihre Partie:</translation>
    </message>
    <message>
        <source>Highscores for Moves</source>
        <translation>Bestenliste nach Zügen</translation>
    </message>
    <message>
        <source>Highscores for Time</source>
        <translation>Bestenliste nach Zeit</translation>
    </message>
    <message>
        <source>First Place:</source>
        <translation>Erster Platz:</translation>
    </message>
    <message>
        <source>Second Place:</source>
        <translation>Zweiter Platz:</translation>
    </message>
    <message>
        <source>Third Place:</source>
        <translation>Dritter Platz:</translation>
    </message>
</context>
<context>
    <name>corvella::frmInputName</name>
    <message>
        <source>You Got a Highscore!</source>
        <translation>In der Bestenliste!</translation>
    </message>
    <message>
        <source>&quot;My name is:</source>
        <extracomment>Opens the quotation that the name box and the closing quotation mark end</extracomment>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>My name is</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>&quot;</source>
        <extracomment>The closing quotation mark after the name box</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>Submit Name</source>
        <translation>Eintragen</translation>
    </message>
</context>
</TS>
