<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>GameTexts</name>
    <message numerus="yes">
        <source>Perfect play: %n moves to go</source>
        <extracomment>%n is how many moves a perfect player still needs, always more than one</extracomment>
        <translation>
            <numerusform>Perfect play: %n move to go</numerusform>
            <numerusform>Perfect play: %n moves to go</numerusform>
        </translation>
    </message>
</context>
</TS>
