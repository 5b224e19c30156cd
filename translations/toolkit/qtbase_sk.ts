<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>QColorDialog</name>
    <message>
        <source>Hu&amp;e:</source>
        <translation>Od&amp;tieň:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sýtosť:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>Hod&amp;nota:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>Če&amp;rvená:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Zelená:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Modrá:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>Kanál a&amp;lfa:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Vybrať farbu</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Zá&amp;kladné farby</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Vlastné farby</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Prid&amp;ať k vlastným farbám</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Vybrať farbu z &amp;obrazovky</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>Kurzor na %1, %2
Stlačením Esc zrušíte</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Späť</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Zn&amp;ovu</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Vys&amp;trihnúť</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovať</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>V&amp;ložiť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrať všetko</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Vybrať všetko</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>Krok &amp;hore</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>Krok &amp;dole</translation>
    </message>
</context>
</TS>
