<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>Spustit/Pozastavit</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Vynulovat počítadlo</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Odložit o 1 min</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Odložit o 5 min</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>Odložit o zvolenou dobu</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>Přepnout režim</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Webové stránky</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>Ukončit Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>Práce %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <extracomment>The status title during a break. %1 is the time left: &quot;15m&quot;, &quot;1h 30m&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. Name the mode with the word of the preferences&apos; &quot;Break&quot; tab.</extracomment>
        <translation>Přestávka %1</translation>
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
        <translation>Pozastaveno</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - Předvolby</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Oznámení</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>Verze </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Otevře výchozí poštovní aplikaci a začne psát e-mail</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Otevře výchozí webový prohlížeč na webových stránkách aplikace</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>If no mouse/keyboard activity for</source>
        <extracomment>A check box followed by a field for a number of minutes, the word &quot;minutes&quot; and a choice of &quot;Restart counter&quot; or &quot;Pause counter&quot;.</extracomment>
        <translation>Bez použití myši/klávesnice po dobu</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>minut</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>Spustit počítadlo znovu</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>Pozastavit počítadlo</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>Použít a skrýt</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>Uloží změny a skryje okno (aplikace zůstane dostupná přes svou ikonu v oznamovací oblasti panelu)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>Zobrazit toto okno při spuštění</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>Spouštět po přihlášení</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>Práce:</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>Přestávka:</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>Odklad:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Uložit změny</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>Počítadlo pozastavené tímto způsobem se znovu rozběhne, jakmile použijete myš nebo klávesnici.
</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The preferences window&apos;s tab of the work period&apos;s message and sound.</extracomment>
        <translation>Práce</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The preferences window&apos;s tab of the break&apos;s message and sound.</extracomment>
        <translation>Přestávka</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>Zobrazit zprávu na začátku práce</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>Zobrazit zprávu na začátku přestávky</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>Vlastní zpráva (prázdné pole = výchozí zpráva)</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>Barva pozadí okna</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>Kliknutím zvolíte barvu</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>Přehrát zvuk na začátku práce</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>Přehrát zvuk na začátku přestávky</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Přečíst zprávu nahlas</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>Hlasit.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skrýt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úp&amp;ravy</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Ukončit</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Vyj&amp;mout</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>V&amp;ložit</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Smazat</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Vybrat &amp;vše</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>Čas udělat si přestávku od počítače!</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>Přestávka skončila, můžete se k počítači vrátit.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>Odložit lze jen v režimu práce nebo přestávky.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>Ikona Orvanti Dozel by se měla objevit v oznamovací oblasti panelu. Kliknutím na ni otevřete nabídku aplikace.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>Tato aplikace vyžaduje pracovní prostředí s oznamovací oblastí (systémovou lištou).</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>Chcete vynulovat počítadlo, aby se změny projevily hned?</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>Uživatelská příručka nebyla nalezena.</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>Uživatelskou příručku nelze otevřít.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Nastavení se nepodařilo uložit do „%1“: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation> Orvanti Dozel bude až do ukončení pracovat s vaším nastavením.</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Položku automatického spuštění „%1“ se nepodařilo změnit: %2.</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Hodiny Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>Délka práce</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>Délka přestávky</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>Délka odkladu</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>Zvolená délka práce</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>Zvolená délka přestávky</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>Zvolená délka odkladu</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>Prodloužit práci</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>Zkrátit práci</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>Prodloužit přestávku</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>Zkrátit přestávku</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>Prodloužit odklad</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>Zkrátit odklad</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>Hlasitost zvuku práce</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>Hlasitost zvuku přestávky</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>Úroveň hlasitosti zvuku práce</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>Úroveň hlasitosti zvuku přestávky</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>Zvuk práce</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Zvuk přestávky</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>Vlastní zpráva pro práci</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>Vlastní zpráva pro přestávku</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>Minuty nečinnosti</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>Při nečinnosti</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>Barva pozadí zprávy o práci</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>Barva pozadí zprávy o přestávce</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Zprávy a zvuky</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>Vyberte barvu:</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>Tato aplikace vyžaduje pracovní prostředí s oznamovací oblastí (systémovou lištou). V GNOME nainstalujte gnome-shell-extension-appindicator, znovu se přihlaste a zapněte rozšíření AppIndicator.</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>Uživatelskou příručku nelze otevřít. Je to soubor „%1“: otevřete ho prohlížečem PDF.</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>Připomíná pravidelné přestávky od počítače</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>vlastní cesta programu není známa</translation>
    </message>
</context>
</TS>
