<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>QColorDialog</name>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Atspalvis:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sodrumas:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Reikšmė:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>Ra&amp;udona:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>Ža&amp;lia:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Mėlyna:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>Alfa &amp;kanalas:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Spalvos pasirinkimas</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>&amp;Pagrindinės spalvos</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>Pasir&amp;inktinės spalvos</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Pri&amp;dėti prie pasirinktinių spalvų</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Paimti spalvą iš &amp;ekrano</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>Žymeklis ties %1, %2
Norėdami atšaukti, spauskite Esc</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Atšaukti</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Grąžinti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Iškirpti</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopijuoti</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Į&amp;dėti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pažymėti viską</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Pažymėti viską</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>Padidi&amp;nti</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Sumažinti</translation>
    </message>
</context>
</TS>
