<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>Sākt/Pauzēt</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Atiestatīt skaitītāju</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Atlikt par 1 min</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Atlikt par 5 min</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>Atlikt par izvēlēto laiku</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>Pārslēgt režīmu</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Palīdzība</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Tīmekļa vietne</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Par programmu</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>Iziet no Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>Darbs %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <extracomment>The status title during a break. %1 is the time left: &quot;15m&quot;, &quot;1h 30m&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. Name the mode with the word of the preferences&apos; &quot;Break&quot; tab.</extracomment>
        <translation>Pārtraukums %1</translation>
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
        <translation>Pauzēts</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - Iestatījumi</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Paziņojums</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>Versija </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Atvērt noklusējuma e-pasta lietotni, lai rakstītu vēstuli</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Atvērt noklusējuma tīmekļa pārlūku lietotnes tīmekļa vietnē</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jā</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nē</translation>
    </message>
    <message>
        <source>If no mouse/keyboard activity for</source>
        <extracomment>A check box followed by a field for a number of minutes, the word &quot;minutes&quot; and a choice of &quot;Restart counter&quot; or &quot;Pause counter&quot;.</extracomment>
        <translation>Ja pele/tastatūra netiek lietota</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>minūtes</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>Sākt skaitītāju no jauna</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>Pauzēt skaitītāju</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>Pielietot un slēpt</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>Saglabāt izmaiņas un paslēpt logu (lietotne paliek pieejama ar savu ikonu paneļa paziņojumu apgabalā)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>Rādīt šo logu, palaižot lietotni</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>Palaist pēc ierakstīšanās</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>Darbs:</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>Pārtraukums:</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>Atlikt:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Pielietot</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Saglabāt izmaiņas</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>Šādi pauzēts skaitītājs atsāk darbu, tiklīdz tiek lietota pele vai tastatūra.
</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The preferences window&apos;s tab of the work period&apos;s message and sound.</extracomment>
        <translation>Darbs</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The preferences window&apos;s tab of the break&apos;s message and sound.</extracomment>
        <translation>Pārtraukums</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>Rādīt ziņojumu, kad sākas darbs</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>Rādīt ziņojumu, kad sākas pārtraukums</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>Savs ziņojums (tukšs = standarta ziņojums)</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>Loga fona krāsa</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>Noklikšķiniet, lai izvēlētos krāsu</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>Atskaņot skaņu, kad sākas darbs</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>Atskaņot skaņu, kad sākas pārtraukums</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Nolasīt ziņojumu</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>Atskaņot</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>Skaļ.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Slēpt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fails</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediģēt</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Iziet</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Atsaukt</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Izgriezt</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopēt</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>I&amp;elīmēt</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Dzēst</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Atlasīt &amp;visu</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>Laiks atpūsties no datora!</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>Pārtraukums ir beidzies, varat atkal strādāt pie datora.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>Atlikt var tikai darba vai pārtraukuma režīmā.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>Orvanti Dozel ikonai vajadzētu būt redzamai paneļa paziņojumu apgabalā. Noklikšķiniet uz tās, lai atvērtu lietotnes izvēlni.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>Šai lietotnei vajadzīga darbvirsma ar paziņojumu apgabalu (sistēmas tekni).</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>Vai atiestatīt skaitītāju, lai izmaiņas stātos spēkā uzreiz?</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>Lietotāja rokasgrāmata netika atrasta.</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>Nevar atvērt lietotāja rokasgrāmatu.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Iestatījumus nevarēja saglabāt „%1“: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation> Orvanti Dozel līdz darba beigām izmanto jūsu iestatījumus.</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Automātiskās palaišanas ierakstu „%1“ nevarēja mainīt: %2.</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Orvanti Dozel pulkstenis</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>Darba ilgums</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>Pārtraukuma ilgums</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>Atlikšanas ilgums</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>Izvēlētais darba ilgums</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>Izvēlētais pārtraukuma ilgums</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>Izvēlētais atlikšanas ilgums</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>Garāks darbs</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>Īsāks darbs</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>Garāks pārtraukums</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>Īsāks pārtraukums</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>Garāka atlikšana</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>Īsāka atlikšana</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>Darba skaņas skaļums</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>Pārtraukuma skaņas skaļums</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>Darba skaņas skaļuma līmenis</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>Pārtraukuma skaņas skaļuma līmenis</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>Darba skaņa</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Pārtraukuma skaņa</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>Savs darba ziņojums</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>Savs pārtraukuma ziņojums</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>Dīkstāves minūtes</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>Dīkstāvē</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>Darba ziņojuma fona krāsa</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>Pārtraukuma ziņojuma fona krāsa</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Ziņojumi un skaņas</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>Izvēlieties krāsu:</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Paziņojums</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Jautājums</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>Šai lietotnei vajadzīga darbvirsma ar paziņojumu apgabalu (sistēmas tekni). GNOME vidē instalējiet gnome-shell-extension-appindicator, ierakstieties no jauna un ieslēdziet paplašinājumu AppIndicator.</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>Nevar atvērt lietotāja rokasgrāmatu. Tā ir datne „%1“: atveriet to ar PDF skatītāju.</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>Atgādina regulāri ieturēt pārtraukumus darbā pie datora</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>programmas ceļš nav zināms</translation>
    </message>
</context>
</TS>
