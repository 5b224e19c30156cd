<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>Spustiť/Pozastaviť</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Vynulovať počítadlo</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Odložiť o 1 min</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Odložiť o 5 min</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>Odložiť o zvolený čas</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>Prepnúť režim</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Webová stránka</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikácii</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>Ukončiť Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>Práca %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <extracomment>The status title during a break. %1 is the time left: &quot;15m&quot;, &quot;1h 30m&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. Name the mode with the word of the preferences&apos; &quot;Break&quot; tab.</extracomment>
        <translation>Prestávka %1</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <extracomment>A duration in hours and minutes, in the status title (&quot;Work 1h 30m&quot;) and beside the preferences&apos; period sliders. %1 is the hours, %2 the minutes. Write the hours as &quot;%1h&quot; does, with the same spacing.</extracomment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>A duration in whole hours, in the status title (&quot;Work 2h&quot;) and beside the preferences&apos; period sliders. %1 is the hours.</extracomment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1m</source>
        <extracomment>A duration in minutes, in the status title (&quot;Work 59m&quot;) and beside the preferences&apos; period sliders. %1 is the minutes.</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>The seconds left in the last minute of a period, in the status title (&quot;Work 45s&quot;). Keep it short: the panel has little room.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Status title while the cycle is paused. Keep it short.</extracomment>
        <translation>Pozastavené</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - Nastavenia</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Oznámenie</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>Verzia </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Otvorí predvolenú poštovú aplikáciu a začne písať e-mail</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Otvorí predvolený webový prehliadač na webovej stránke aplikácie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>If no mouse/keyboard activity for</source>
        <extracomment>A check box followed by a field for a number of minutes, the word &quot;minutes&quot; and a choice of &quot;Restart counter&quot; or &quot;Pause counter&quot;.</extracomment>
        <translation>Bez použitia myši/klávesnice počas</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>minút</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>Spustiť počítadlo znova</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>Pozastaviť počítadlo</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>Použiť a skryť</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>Uloží zmeny a skryje okno (aplikácia zostane dostupná cez svoju ikonu v oblasti oznámení na paneli)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>Zobraziť toto okno pri spustení</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>Spúšťať po prihlásení</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>Práca:</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>Prestávka:</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>Odklad:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Uložiť zmeny</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>Počítadlo pozastavené týmto spôsobom sa znova spustí, keď použijete myš alebo klávesnicu.
</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The preferences window&apos;s tab of the work period&apos;s message and sound.</extracomment>
        <translation>Práca</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The preferences window&apos;s tab of the break&apos;s message and sound.</extracomment>
        <translation>Prestávka</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>Zobraziť správu na začiatku práce</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>Zobraziť správu na začiatku prestávky</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>Vlastná správa (prázdne pole = predvolená správa)</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>Farba pozadia okna</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>Kliknutím zvolíte farbu</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>Prehrať zvuk na začiatku práce</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>Prehrať zvuk na začiatku prestávky</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Prečítať nahlas</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>Hlasit.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skryť</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Upraviť</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>U&amp;končiť</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Späť</translation>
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
        <translation>&amp;Vložiť</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Odstrániť</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Vybrať vš&amp;etko</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>Je čas urobiť si prestávku od počítača!</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>Prestávka sa skončila, môžete sa vrátiť k počítaču.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>Odložiť sa dá iba v režime práce alebo prestávky.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>Ikona Orvanti Dozel by sa mala zobraziť v oblasti oznámení na paneli. Kliknutím na ňu otvoríte ponuku aplikácie.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>Táto aplikácia vyžaduje pracovné prostredie s oblasťou oznámení (systémovou lištou).</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>Chcete vynulovať počítadlo, aby sa zmeny prejavili hneď?</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>Používateľská príručka sa nenašla.</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>Používateľskú príručku nemožno otvoriť.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Nastavenia sa nepodarilo uložiť do „%1“: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation> Orvanti Dozel bude až do ukončenia pracovať s vašimi nastaveniami.</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Položku automatického spustenia „%1“ sa nepodarilo zmeniť: %2.</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Hodiny Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>Dĺžka práce</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>Dĺžka prestávky</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>Dĺžka odkladu</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>Zvolená dĺžka práce</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>Zvolená dĺžka prestávky</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>Zvolená dĺžka odkladu</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>Predĺžiť prácu</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>Skrátiť prácu</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>Predĺžiť prestávku</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>Skrátiť prestávku</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>Predĺžiť odklad</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>Skrátiť odklad</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>Hlasitosť zvuku práce</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>Hlasitosť zvuku prestávky</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>Úroveň hlasitosti zvuku práce</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>Úroveň hlasitosti zvuku prestávky</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>Zvuk práce</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Zvuk prestávky</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>Vlastná správa pre prácu</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>Vlastná správa pre prestávku</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>Minúty nečinnosti</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>Pri nečinnosti</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>Farba pozadia správy o práci</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>Farba pozadia správy o prestávke</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Správy a zvuky</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>Vyberte farbu:</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Otázka</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>Táto aplikácia vyžaduje pracovné prostredie s oblasťou oznámení (systémovou lištou). V GNOME nainštalujte gnome-shell-extension-appindicator, znova sa prihláste a zapnite rozšírenie AppIndicator.</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>Používateľskú príručku nemožno otvoriť. Je to súbor „%1“: otvorte ho prehliadačom PDF.</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>Pripomína pravidelné prestávky od počítača</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>vlastná cesta programu nie je známa</translation>
    </message>
</context>
</TS>
