<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>Indítás/Szüneteltetés</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Számláló nullázása</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Halasztás 1 percre</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Halasztás 5 percre</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>Halasztás a választott időre</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>Mód váltása</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Weboldal</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>Kilépés az Orvanti Dozelből</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>Munka %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <extracomment>The status title during a break. %1 is the time left: &quot;15m&quot;, &quot;1h 30m&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. Name the mode with the word of the preferences&apos; &quot;Break&quot; tab.</extracomment>
        <translation>Szünet %1</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <extracomment>A duration in hours and minutes, in the status title (&quot;Work 1h 30m&quot;) and beside the preferences&apos; period sliders. %1 is the hours, %2 the minutes. Write the hours as &quot;%1h&quot; does, with the same spacing.</extracomment>
        <translation>%1 ó %2 p</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>A duration in whole hours, in the status title (&quot;Work 2h&quot;) and beside the preferences&apos; period sliders. %1 is the hours.</extracomment>
        <translation>%1 ó</translation>
    </message>
    <message>
        <source>%1m</source>
        <extracomment>A duration in minutes, in the status title (&quot;Work 59m&quot;) and beside the preferences&apos; period sliders. %1 is the minutes.</extracomment>
        <translation>%1 p</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>The seconds left in the last minute of a period, in the status title (&quot;Work 45s&quot;). Keep it short: the panel has little room.</extracomment>
        <translation>%1 mp</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Status title while the cycle is paused. Keep it short.</extracomment>
        <translation>Szüneteltetve</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - Beállítások</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Értesítés</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>Verzió </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Megnyitja az alapértelmezett levelezőprogramot egy e-mail megírásához</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Megnyitja az alapértelmezett böngészőben a program weboldalát</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>If no mouse/keyboard activity for</source>
        <extracomment>A check box followed by a field for a number of minutes, the word &quot;minutes&quot; and a choice of &quot;Restart counter&quot; or &quot;Pause counter&quot;.</extracomment>
        <translation>Ha nincs egér-/billentyűzethasználat</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>percig</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>Számláló újraindítása</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>Számláló szüneteltetése</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>Alkalmaz és elrejt</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>Menti a módosításokat és elrejti az ablakot (a program a panel értesítési területén lévő ikonjáról érhető el)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>Ablak megjelenítése a program indulásakor</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>Indítás bejelentkezéskor</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>Munkaidő:</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>Szünet:</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>Halasztás:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Módosítások mentése</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>Ha így szünetelteti a számlálót, az egér vagy a billentyűzet használatakor újraindul.
</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The preferences window&apos;s tab of the work period&apos;s message and sound.</extracomment>
        <translation>Munka</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The preferences window&apos;s tab of the break&apos;s message and sound.</extracomment>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>Üzenet megjelenítése a munkaidő kezdetén</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>Üzenet megjelenítése a szünet kezdetén</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>Saját üzenet (üresen a szokásos üzenet)</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>Ablak háttérszíne</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>Kattintson a szín kiválasztásához</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>Hang lejátszása a munkaidő kezdetén</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>Hang lejátszása a szünet kezdetén</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Üzenet felolvasása</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>Lejátszás</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>Hangerő</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Elrejtés</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>S&amp;zerkesztés</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Visszavonás</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kivágás</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Másolás</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Beillesztés</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Összes ki&amp;jelölése</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>Ideje szünetet tartani, álljon fel a számítógéptől!</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>Vége a szünetnek, újra használhatja a számítógépet.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>Halasztani csak munka vagy szünet közben lehet.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>Az Orvanti Dozel ikonjának meg kell jelennie a panel értesítési területén. Kattintson rá a program menüjének megnyitásához.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>A programhoz értesítési területtel (rendszertálcával) rendelkező asztali környezet szükséges.</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>Nullázza a számlálót, hogy a módosítások érvénybe lépjenek?</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>A felhasználói kézikönyv nem található.</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>A felhasználói kézikönyv nem nyitható meg.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>A beállításokat nem sikerült menteni a(z) „%1” fájlba: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation> Az Orvanti Dozel a kilépésig az Ön beállításaival működik tovább.</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>A(z) „%1” automatikus indítási elem nem módosítható: %2.</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Orvanti Dozel óra</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>Munkaidő hossza</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>Szünet hossza</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>Halasztás hossza</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>Választott munkaidő</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>Választott szünet</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>Választott halasztás</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>Hosszabb munkaidő</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>Rövidebb munkaidő</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>Hosszabb szünet</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>Rövidebb szünet</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>Hosszabb halasztás</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>Rövidebb halasztás</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>Munkahang hangereje</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>Szünethang hangereje</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>Munkahang hangerőszintje</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>Szünethang hangerőszintje</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>Munkahang</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Szünethang</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>Saját munkaüzenet</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>Saját szünetüzenet</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>Tétlen percek</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>Tétlenség esetén</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>Munkaüzenet háttérszíne</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>Szünetüzenet háttérszíne</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Üzenetek és hangok</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>Válasszon színt:</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Tájékoztatás</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>A programhoz értesítési területtel (rendszertálcával) rendelkező asztali környezet szükséges. GNOME alatt: telepítse a gnome-shell-extension-appindicator csomagot, lépjen be újra, kapcsolja be az AppIndicatort.</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>A felhasználói kézikönyv nem nyitható meg. Ez a(z) „%1” fájl: nyissa meg egy PDF-megjelenítővel.</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>Emlékeztet, hogy rendszeresen tartson szünetet a számítógép mellett</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>a program saját útvonala ismeretlen</translation>
    </message>
</context>
</TS>
