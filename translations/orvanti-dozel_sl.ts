<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>Zaženi/Premor</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Ponastavi števec</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Odloži za 1 min</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Odloži za 5 min</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>Odloži za izbrani čas</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>Preklopi način</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Spletna stran</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>Končaj Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>Delo %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <extracomment>The status title during a break. %1 is the time left: &quot;15m&quot;, &quot;1h 30m&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. Name the mode with the word of the preferences&apos; &quot;Break&quot; tab.</extracomment>
        <translation>Odmor %1</translation>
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
        <translation>V premoru</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - Nastavitve</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Obvestilo</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>Različica </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Odpre privzeti e-poštni program za pisanje sporočila</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Odpre privzeti spletni brskalnik na spletni strani programa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>If no mouse/keyboard activity for</source>
        <extracomment>A check box followed by a field for a number of minutes, the word &quot;minutes&quot; and a choice of &quot;Restart counter&quot; or &quot;Pause counter&quot;.</extracomment>
        <translation>Če miška/tipkovnica ni v uporabi</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>minut</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>Ponovno zaženi števec</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>Začasno ustavi števec</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>Uveljavi &amp;&amp; skrij</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>Shrani spremembe in skrije okno (program ostane dosegljiv prek svoje ikone v območju obvestil na pultu)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>Pokaži to okno ob zagonu programa</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>Zaženi program ob prijavi</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>Delo:</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>Odmor:</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>Odlog:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uveljavi</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Shrani spremembe</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>Če števec začasno ustavite na ta način, se bo znova zagnal, ko uporabite miško ali tipkovnico.
</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The preferences window&apos;s tab of the work period&apos;s message and sound.</extracomment>
        <translation>Delo</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The preferences window&apos;s tab of the break&apos;s message and sound.</extracomment>
        <translation>Odmor</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>Pokaži sporočilo ob začetku dela</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>Pokaži sporočilo ob začetku odmora</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>Sporočilo po meri (prazno za privzeto sporočilo)</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>Barva ozadja okna</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>Kliknite za izbiro barve</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>Predvajaj zvok ob začetku dela</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>Predvajaj zvok ob začetku odmora</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Izgovori sporočilo</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>Poslušaj</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>Glasn.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skrij</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Uredi</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Končaj</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Razveljavi</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>I&amp;zreži</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiraj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Prilepi</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Iz&amp;briši</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Izberi &amp;vse</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>Čas je za odmor od računalnika!</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>Odmora je konec, računalnik lahko spet uporabljate.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>Odlog je mogoč le med delom ali odmorom.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>Ikona Orvanti Dozel bi se morala pojaviti v območju obvestil na pultu. Kliknite nanjo, da odprete meni programa.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>Ta program potrebuje namizje z območjem obvestil (sistemsko vrstico).</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>Želite ponastaviti števec, da bodo spremembe takoj upoštevane?</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>Uporabniškega priročnika ni mogoče najti, manjka.</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>Uporabniškega priročnika ni mogoče odpreti.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Nastavitev ni bilo mogoče shraniti v »%1«: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation> Orvanti Dozel bo do konca delovanja uporabljal vaše nastavitve.</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Vnosa za samodejni zagon »%1« ni bilo mogoče spremeniti: %2.</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Ura Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>Trajanje dela</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>Trajanje odmora</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>Trajanje odloga</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>Izbrano trajanje dela</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>Izbrano trajanje odmora</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>Izbrano trajanje odloga</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>Podaljšaj delo</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>Skrajšaj delo</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>Podaljšaj odmor</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>Skrajšaj odmor</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>Podaljšaj odlog</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>Skrajšaj odlog</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>Glasnost zvoka dela</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>Glasnost zvoka odmora</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>Raven glasnosti zvoka dela</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>Raven glasnosti zvoka odmora</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>Zvok dela</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Zvok odmora</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>Sporočilo po meri za delo</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>Sporočilo po meri za odmor</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>Minute nedejavnosti</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>Ob nedejavnosti</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>Barva ozadja sporočila o delu</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>Barva ozadja sporočila o odmoru</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Sporočila in zvoki</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>Izberite barvo:</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Obvestilo</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>Ta program potrebuje namizje z območjem obvestil (sistemsko vrstico). V GNOME namestite gnome-shell-extension-appindicator, se znova prijavite in vklopite razširitev AppIndicator.</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>Uporabniškega priročnika ni mogoče odpreti. To je datoteka »%1«: odprite jo s pregledovalnikom PDF.</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>Opominja vas na redne odmore od računalnika</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>pot do programa ni znana</translation>
    </message>
</context>
</TS>
