<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>Starten/Onderbreken</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Teller op nul zetten</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>1 min uitstellen</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>5 min uitstellen</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>Uitstellen met eigen tijd</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>Modus wisselen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>Orvanti Dozel afsluiten</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>Werk %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <extracomment>The status title during a break. %1 is the time left: &quot;15m&quot;, &quot;1h 30m&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. Name the mode with the word of the preferences&apos; &quot;Break&quot; tab.</extracomment>
        <translation>Pauze %1</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <extracomment>A duration in hours and minutes, in the status title (&quot;Work 1h 30m&quot;) and beside the preferences&apos; period sliders. %1 is the hours, %2 the minutes. Write the hours as &quot;%1h&quot; does, with the same spacing.</extracomment>
        <translation>%1 u %2 min</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>A duration in whole hours, in the status title (&quot;Work 2h&quot;) and beside the preferences&apos; period sliders. %1 is the hours.</extracomment>
        <translation>%1 u</translation>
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
        <translation>Onderbroken</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - Voorkeuren</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Melding</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>Versie </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Opent het standaard e-mailprogramma om een e-mail te schrijven</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Opent de standaardwebbrowser op de website van het programma</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>If no mouse/keyboard activity for</source>
        <extracomment>A check box followed by a field for a number of minutes, the word &quot;minutes&quot; and a choice of &quot;Restart counter&quot; or &quot;Pause counter&quot;.</extracomment>
        <translation>Zonder muis/toetsenbord gedurende</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>minuten</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>Teller herstarten</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>Teller onderbreken</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>Toepassen &amp;&amp; verbergen</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>Slaat de wijzigingen op en verbergt het venster (het programma blijft bereikbaar via zijn pictogram in het systeemvak)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>Dit venster tonen bij het starten</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>Starten bij aanmelden</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>Werktijd:</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>Pauzetijd:</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>Uitstel:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Wijzigingen opslaan</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>Als u de teller op deze manier onderbreekt, loopt hij weer zodra de muis of het toetsenbord wordt gebruikt.
</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The preferences window&apos;s tab of the work period&apos;s message and sound.</extracomment>
        <translation>Werk</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The preferences window&apos;s tab of the break&apos;s message and sound.</extracomment>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>Bericht tonen als de werktijd begint</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>Bericht tonen als de pauze begint</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>Eigen bericht (leeg laten voor het standaardbericht)</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>Achtergrondkleur van venster</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>Klik om de kleur te kiezen</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>Geluid afspelen als de werktijd begint</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>Geluid afspelen als de pauze begint</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Bericht uitspreken</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>Tijd voor een pauze van de computer!</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>De pauze is voorbij, u kunt de computer weer gebruiken.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>Uitstellen kan alleen tijdens werk of pauze.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>Het pictogram van Orvanti Dozel staat nu in het systeemvak. Klik erop om het menu van het programma te openen.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>Dit programma heeft een bureaublad met een systeemvak nodig.</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>Wilt u de teller op nul zetten zodat de wijzigingen meteen gelden?</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>De handleiding is niet gevonden.</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>De handleiding kan niet worden geopend.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Uw instellingen konden niet worden opgeslagen in ‘%1’: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation> Orvanti Dozel werkt met uw instellingen door tot het wordt afgesloten.</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Het opstartitem ‘%1’ kon niet worden gewijzigd: %2.</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Klok van Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>Duur van de werktijd</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>Duur van de pauze</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>Duur van het uitstel</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>Gekozen werktijd</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>Gekozen pauzetijd</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>Gekozen uitstel</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>Werktijd verlengen</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>Werktijd verkorten</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>Pauze verlengen</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>Pauze verkorten</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>Uitstel verlengen</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>Uitstel verkorten</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>Volume van het werkgeluid</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>Volume van het pauzegeluid</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>Niveau van het werkgeluid</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>Niveau van het pauzegeluid</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>Werkgeluid</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Pauzegeluid</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>Eigen werkbericht</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>Eigen pauzebericht</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>Minuten zonder activiteit</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>Bij inactiviteit</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>Achtergrondkleur van het werkbericht</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>Achtergrondkleur van het pauzebericht</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Berichten en geluiden</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>Kies een kleur:</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>Dit programma heeft een bureaublad met een systeemvak nodig. Installeer in GNOME gnome-shell-extension-appindicator, meld u opnieuw aan en zet de uitbreiding AppIndicator aan.</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>De handleiding kan niet worden geopend. Open het bestand ‘%1’ met een PDF-viewer.</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>Herinnert u eraan regelmatig pauze te nemen van de computer</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>het eigen pad van het programma is onbekend</translation>
    </message>
</context>
</TS>
