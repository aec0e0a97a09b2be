<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>GameTexts</name>
    <message>
        <source>Moves</source>
        <translation>Zetten</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation>Zetten: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Hervatten</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauzeren</translation>
    </message>
    <message>
        <source>Perfect play: 1 move to go</source>
        <translation>Kortste oplossing: nog 1&#xa0;zet</translation>
    </message>
    <message numerus="yes">
        <source>Perfect play: %n moves to go</source>
        <extracomment>%n is how many moves a perfect player still needs, always more than one</extracomment>
        <translation>
            <numerusform>Kortste oplossing: nog %n&#xa0;zet</numerusform>
            <numerusform>Kortste oplossing: nog %n&#xa0;zetten</numerusform>
        </translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>%1 is the time: the whole minutes, a colon and the seconds in two digits, as in 1:05</extracomment>
        <translation>Tijd: %1</translation>
    </message>
</context>
<context>
    <name>HelpDialogs</name>
    <message>
        <source>Arrow keys: slide the tile next to the blank in the arrow&apos;s direction</source>
        <translation>Pijltoetsen: de tegel naast het lege vak in de richting van de pijl schuiven</translation>
    </message>
    <message>
        <source>%1: New Game</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: een nieuw spel beginnen</translation>
    </message>
    <message>
        <source>%1: Pause or Resume</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: Pauzeren of hervatten</translation>
    </message>
    <message>
        <source>%1: Hint, the best next move</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: de beste volgende zet als tip tonen</translation>
    </message>
    <message>
        <source>%1: stop a hint that is still being looked for, or hide its words</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: het zoeken naar een tip stoppen of de tekst ervan verbergen</translation>
    </message>
    <message>
        <source>%1: Undo Last Move</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: de laatste zet ongedaan maken</translation>
    </message>
    <message>
        <source>%1: Keyboard Shortcuts</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: de sneltoetsen tonen</translation>
    </message>
    <message>
        <source>%1: Exit</source>
        <extracomment>%1 is the key</extracomment>
        <translation>%1: het spel afsluiten</translation>
    </message>
    <message>
        <source>%1, %2, %3: open the File, Game or Help menu; then the underlined letter chooses an item</source>
        <extracomment>%1, %2 and %3 are the keys that open the File, Game and Help menus</extracomment>
        <translation>%1, %2, %3: het menu Bestand, Spel of Help openen; daarna kiest de onderstreepte letter een item</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>About Corvella</source>
        <translation>Over Corvella</translation>
    </message>
    <message>
        <source>Corvella %1

The 4 x 4 sliding-tile puzzle: slide the fifteen tiles back into order.

Released under the MIT License.</source>
        <extracomment>%1 is the version</extracomment>
        <translation>Corvella %1

De schuifpuzzel van 4&#xa0;×&#xa0;4: schuif de vijftien tegels weer op volgorde.

Uitgebracht onder de MIT-licentie.</translation>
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
        <translation>1e</translation>
    </message>
    <message>
        <source>2nd</source>
        <extracomment>The ordinal of the second place, as the name prompt writes it</extracomment>
        <translation>2e</translation>
    </message>
    <message>
        <source>3rd</source>
        <extracomment>The ordinal of the third place, as the name prompt writes it</extracomment>
        <translation>3e</translation>
    </message>
    <message>
        <source>You got the %1 place for moves! And your name is...</source>
        <extracomment>%1 is the place&apos;s ordinal (&quot;1rst&quot;, &quot;2nd&quot; or &quot;3rd&quot;)</extracomment>
        <translation>Je staat op de %1&#xa0;plaats bij de minste zetten! Hoe heet je?</translation>
    </message>
    <message>
        <source>You got the %1 place for time! And your name is...</source>
        <extracomment>%1 is the place&apos;s ordinal (&quot;1rst&quot;, &quot;2nd&quot; or &quot;3rd&quot;)</extracomment>
        <translation>Je staat op de %1&#xa0;plaats bij de snelste tijden! Hoe heet je?</translation>
    </message>
    <message>
        <source>You got the %1 and %2 place for moves AND time! And your name is...</source>
        <extracomment>%1 is the ordinal of the place by moves, %2 that of the place by time</extracomment>
        <translation>Je staat op de %1&#xa0;plaats bij de minste zetten en op de %2&#xa0;plaats bij de snelste tijden! Hoe heet je?</translation>
    </message>
    <message>
        <source>Could not clear the high scores in &quot;%1&quot;: %2</source>
        <extracomment>%1 is the score file&apos;s path, %2 the reason</extracomment>
        <translation>Kan de topscores in “%1” niet wissen: %2</translation>
    </message>
    <message>
        <source>Could not save the high scores to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the score file&apos;s path, %2 the reason</extracomment>
        <translation>Kan de topscores niet opslaan in “%1”: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it cannot be locked: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>het bestand kan niet worden vergrendeld: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, left by an earlier save, is in the way and cannot be removed: %2</source>
        <extracomment>%1 is the leftover file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>“%1”, achtergebleven na een eerdere keer opslaan, staat in de weg en kan niet worden verwijderd: %2</translation>
    </message>
    <message>
        <source>This game was not ranked in the high scores, because a hint was used.</source>
        <translation>Dit spel telt niet mee voor de topscores, omdat je een tip hebt gebruikt.</translation>
    </message>
    <message>
        <source>the score file is in use</source>
        <translation>het scorebestand is in gebruik</translation>
    </message>
    <message>
        <source>it has more than one name (a hard link), so it may be any file of yours; it is neither read nor written</source>
        <translation>het bestand heeft meer dan één naam (een harde koppeling) en kan dus elk bestand van je zijn; er wordt niets uit gelezen en niets in geschreven</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link another user made in a folder others may write to; it is not followed</source>
        <extracomment>%1 is the path of the link</extracomment>
        <translation>“%1” is een symbolische koppeling die een andere gebruiker heeft gemaakt in een map waarin ook anderen mogen schrijven; deze wordt niet gevolgd</translation>
    </message>
    <message>
        <source>Your game is kept until it is saved: try again, or give up and leave it out of the high scores.</source>
        <extracomment>After a failed save: the won game is still in memory</extracomment>
        <translation>Je spel blijft bewaard tot het is opgeslagen: probeer het opnieuw, of geef op, dan telt het niet mee voor de topscores.</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <extracomment>The button that saves the won game again after a failed save</extracomment>
        <translation>&amp;Opnieuw proberen</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <extracomment>The button that leaves the won game unsaved after a failed save</extracomment>
        <translation>Op&amp;geven</translation>
    </message>
</context>
<context>
    <name>corvella::BoardView</name>
    <message>
        <source>Tiles</source>
        <translation>Tegels</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Press F3 to resume</source>
        <translation>Verder met F3</translation>
    </message>
    <message>
        <source>This game will not enter the high scores.</source>
        <translation>Dit spel telt niet mee voor de topscores.</translation>
    </message>
</context>
<context>
    <name>corvella::GameMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;View Highscores</source>
        <translation>&amp;Topscores bekijken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Undo Last Move</source>
        <translation>&amp;Laatste zet ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tip</translation>
    </message>
    <message>
        <source>Best next move; a hinted game is not ranked</source>
        <translation>Beste volgende zet; een spel met een tip telt niet mee</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Sneltoetsen</translation>
    </message>
    <message>
        <source>&amp;About Corvella</source>
        <translation>&amp;Over Corvella</translation>
    </message>
</context>
<context>
    <name>corvella::KeyCatcher</name>
    <message>
        <source>Board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>Arrow keys slide a tile into the blank</source>
        <translation>Pijltoetsen schuiven een tegel naar het lege vak</translation>
    </message>
</context>
<context>
    <name>corvella::MainFrm</name>
    <message>
        <source>Game Over</source>
        <translation>Spel afgelopen</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>Je hebt gewonnen!</translation>
    </message>
</context>
<context>
    <name>corvella::frmHS</name>
    <message>
        <source>Corvella High Scores</source>
        <translation>Corvella – Topscores</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>High Scores for Corvella</source>
        <translation>Topscores van Corvella</translation>
    </message>
    <message>
        <source>Your Scores:</source>
        <translation>Jouw spel:</translation>
    </message>
    <message>
        <source>Highscores for Moves</source>
        <translation>Minste zetten</translation>
    </message>
    <message>
        <source>Highscores for Time</source>
        <translation>Snelste tijd</translation>
    </message>
    <message>
        <source>First Place:</source>
        <translation>1e plaats:</translation>
    </message>
    <message>
        <source>Second Place:</source>
        <translation>2e plaats:</translation>
    </message>
    <message>
        <source>Third Place:</source>
        <translation>3e plaats:</translation>
    </message>
</context>
<context>
    <name>corvella::frmInputName</name>
    <message>
        <source>You Got a Highscore!</source>
        <translation>Nieuwe topscore!</translation>
    </message>
    <message>
        <source>&quot;My name is:</source>
        <extracomment>Opens the quotation that the name box and the closing quotation mark end</extracomment>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>My name is</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>&quot;</source>
        <extracomment>The closing quotation mark after the name box</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>Submit Name</source>
        <translation>Opslaan</translation>
    </message>
</context>
</TS>
