<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>Pokreni/Pauziraj</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Vrati brojač na početak</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Odgodi 1 min</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Odgodi 5 min</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>Odgodi za odabrano vrijeme</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>Promijeni način</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Web stranica</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>Zatvori Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>Rad %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <extracomment>The status title during a break. %1 is the time left: &quot;15m&quot;, &quot;1h 30m&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. Name the mode with the word of the preferences&apos; &quot;Break&quot; tab.</extracomment>
        <translation>Stanka %1</translation>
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
        <translation>Pauzirano</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - Postavke</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Obavijest</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>Inačica </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Otvara zadanu aplikaciju e-pošte za pisanje poruke</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Otvara zadani web preglednik na web stranici aplikacije</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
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
        <translation>Ako nema aktivnosti miša/tipkovnice</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>minuta</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>Ponovno pokreni brojač</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>Pauziraj brojač</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>Primijeni i sakrij</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>Sprema promjene i skriva prozor (aplikacija ostaje dostupna preko svoje ikone u području obavijesti na ploči)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>Prikaži ovaj prozor pri pokretanju</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>Pokreni nakon prijave</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>Rad:</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>Stanka:</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>Odgoda:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Primijeni</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Spremi promjene</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>Brojač pauziran na ovaj način ponovno se pokreće kad upotrijebite miš ili tipkovnicu.
</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The preferences window&apos;s tab of the work period&apos;s message and sound.</extracomment>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The preferences window&apos;s tab of the break&apos;s message and sound.</extracomment>
        <translation>Stanka</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>Prikaži poruku na početku rada</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>Prikaži poruku na početku stanke</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>Vlastita poruka (prazno = zadana poruka)</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>Boja pozadine prozora</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>Kliknite za odabir boje</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>Reproduciraj zvuk na početku rada</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>Reproduciraj zvuk na početku stanke</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Izgovori poruku</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>Pusti</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>Glasn.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Sakrij</translation>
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
        <translation>&amp;Zatvori</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Poništi</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Izreži</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiraj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Zalijepi</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Obriši</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Odaberi &amp;sve</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>Vrijeme je za stanku od računala!</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>Stanka je gotova, možete se vratiti za računalo.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>Odgoda je moguća samo u načinu rada ili stanke.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>Ikona Orvanti Dozela trebala bi se pojaviti u području obavijesti na ploči. Kliknite je za otvaranje izbornika aplikacije.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>Ova aplikacija zahtijeva radno okruženje s područjem obavijesti (ladicom sustava).</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>Želite li vratiti brojač na početak kako bi promjene odmah vrijedile?</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>Korisnički priručnik nije pronađen.</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>Korisnički priručnik nije moguće otvoriti.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Postavke nije bilo moguće spremiti u „%1”: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation> Orvanti Dozel nastavlja s vašim postavkama do zatvaranja.</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Stavku automatskog pokretanja „%1” nije bilo moguće promijeniti: %2.</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Sat Orvanti Dozela</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>Trajanje rada</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>Trajanje stanke</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>Trajanje odgode</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>Odabrano trajanje rada</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>Odabrano trajanje stanke</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>Odabrano trajanje odgode</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>Dulji rad</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>Kraći rad</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>Dulja stanka</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>Kraća stanka</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>Dulja odgoda</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>Kraća odgoda</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>Glasnoća zvuka rada</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>Glasnoća zvuka stanke</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>Razina glasnoće zvuka rada</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>Razina glasnoće zvuka stanke</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>Zvuk rada</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Zvuk stanke</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>Vlastita poruka za rad</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>Vlastita poruka za stanku</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>Minute neaktivnosti</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>Pri neaktivnosti</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>Boja pozadine poruke o radu</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>Boja pozadine poruke o stanci</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Poruke i zvukovi</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>Odaberite boju:</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Obavijest</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>Ova aplikacija zahtijeva radno okruženje s područjem obavijesti (ladicom sustava). U GNOME-u instalirajte gnome-shell-extension-appindicator, ponovno se prijavite i uključite proširenje AppIndicator.</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>Korisnički priručnik nije moguće otvoriti. To je datoteka „%1”: otvorite je preglednikom PDF-a.</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>Podsjeća vas na redovite stanke od računala</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>vlastita putanja programa nije poznata</translation>
    </message>
</context>
</TS>
