<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>MainViewClass</name>
    <message>
        <source>Clean Up Junk</source>
        <translation>Datenmüll entfernen</translation>
    </message>
</context>
<context>
    <name>CMenuView</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>WasteCleanMainView</name>
    <message>
        <source>Clean Up Your Computer</source>
        <translation>Räumen Sie Ihren Computer auf</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>Systemmüll</translation>
    </message>
</context>
</TS>
