<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>Start/pause</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Nullstill teljaren</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Utset 1 min</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Utset 5 min</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>Utset med vald lengd</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>Byt modus</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Innstillingar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Nettstad</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>Avslutt Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>Arbeid %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <extracomment>The status title during a break. %1 is the time left: &quot;15m&quot;, &quot;1h 30m&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. Name the mode with the word of the preferences&apos; &quot;Break&quot; tab.</extracomment>
        <translation>Pause %1</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <extracomment>A duration in hours and minutes, in the status title (&quot;Work 1h 30m&quot;) and beside the preferences&apos; period sliders. %1 is the hours, %2 the minutes. Write the hours as &quot;%1h&quot; does, with the same spacing.</extracomment>
        <translation>%1 t %2 min</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>A duration in whole hours, in the status title (&quot;Work 2h&quot;) and beside the preferences&apos; period sliders. %1 is the hours.</extracomment>
        <translation>%1 t</translation>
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
        <translation>Pausa</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - Innstillingar</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Varsel</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>Versjon </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Opnar standard e-postprogram for å skrive ein e-post</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Opnar standard nettlesar på nettstaden til programmet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>If no mouse/keyboard activity for</source>
        <extracomment>A check box followed by a field for a number of minutes, the word &quot;minutes&quot; and a choice of &quot;Restart counter&quot; or &quot;Pause counter&quot;.</extracomment>
        <translation>Om mus/tastatur ikkje er brukt på</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>minutt</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>Start teljaren på nytt</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>Set teljaren på pause</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>Bruk og gøym</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>Lagrar endringane og gøymer vindauget (programmet er framleis tilgjengeleg via ikonet i statusfeltet på panelet)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>Vis dette vindauget når programmet startar</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>Start programmet når du loggar inn</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>Arbeid:</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>Pause:</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>Utsetjing:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Lagra endringane</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>Om du set teljaren på pause på denne måten, startar han att når musa eller tastaturet blir brukt.
</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The preferences window&apos;s tab of the work period&apos;s message and sound.</extracomment>
        <translation>Arbeid</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The preferences window&apos;s tab of the break&apos;s message and sound.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>Vis ei melding når arbeidsperioden startar</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>Vis ei melding når pausen startar</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>Eiga melding (la stå tomt for standardmeldinga)</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>Bakgrunnsfarge</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>Klikk for å velje farge</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>Spel av lyd når arbeidsperioden startar</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>Spel av lyd når pausen startar</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Les opp meldinga</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>Volum</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gøym</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Angra</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Klipp u&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lim inn</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Merk alt</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>Tid for ein pause frå datamaskina!</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>Pausen er over, no kan du bruke datamaskina att.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>Utsetjing kan berre brukast i arbeids- eller pausemodus.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>Ikonet til Orvanti Dozel skal vere synleg i statusfeltet på panelet. Klikk på det for å opne menyen til programmet.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>Dette programmet krev eit skrivebord med systemfelt (statusfelt).</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>Vil du nullstille teljaren så endringane gjeld med ein gong?</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>Fann ikkje brukarrettleiinga, ho manglar.</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>Klarte ikkje å opne brukarrettleiinga.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Klarte ikkje å lagre innstillingane dine i «%1»: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation> Orvanti Dozel held fram med innstillingane dine til det blir avslutta.</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Klarte ikkje å endre oppstartsoppføringa «%1»: %2.</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Klokka til Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>Lengd på arbeidsperioden</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>Lengd på pausen</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>Lengd på utsetjinga</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>Vald arbeidsperiode</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>Vald pause</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>Vald utsetjing</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>Lengre arbeidsperiode</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>Kortare arbeidsperiode</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>Lengre pause</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>Kortare pause</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>Lengre utsetjing</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>Kortare utsetjing</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>Lydstyrke for arbeidslyden</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>Lydstyrke for pauselyden</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>Lydstyrkenivå for arbeidslyden</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>Lydstyrkenivå for pauselyden</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>Arbeidslyd</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Pauselyd</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>Eiga arbeidsmelding</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>Eiga pausemelding</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>Minutt utan aktivitet</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>Ved inaktivitet</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>Bakgrunnsfarge på arbeidsmeldinga</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>Bakgrunnsfarge på pausemeldinga</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Meldingar og lydar</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>Vel ein farge:</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Merknad</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Spørsmål</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>Dette programmet krev eit skrivebord med systemfelt (statusfelt). I GNOME installerer du gnome-shell-extension-appindicator, loggar inn på nytt og slår på AppIndicator-utvidinga.</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>Klarte ikkje å opne brukarrettleiinga. Ho er fila «%1»: opne ho i eit PDF-program.</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>Minner deg på å ta jamlege pausar frå datamaskina</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>plasseringa til programmet er ukjend</translation>
    </message>
</context>
</TS>
