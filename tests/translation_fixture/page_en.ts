<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Page</name>
    <message>
        <source>Tension de sortie</source>
        <translation>Output voltage</translation>
    </message>
    <message>
        <source>Valeur binaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Courant de %1</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>s</source>
        <translation>out</translation>
    </message>
</context>
</TS>
