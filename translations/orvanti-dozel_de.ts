<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>Starten/Anhalten</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Zähler zurücksetzen</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>1 min aufschieben</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>5 min aufschieben</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>Um eigene Zeit aufschieben</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>Modus wechseln</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>Orvanti Dozel beenden</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>Arbeit %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <extracomment>The status title during a break. %1 is the time left: &quot;15m&quot;, &quot;1h 30m&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. Name the mode with the word of the preferences&apos; &quot;Break&quot; tab.</extracomment>
        <translation>Pause %1</translation>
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
        <translation>Angehalten</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - Einstellungen</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Benachrichtigung</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>Version </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Öffnet das Standard-E-Mail-Programm, um eine E-Mail zu schreiben</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Öffnet den Standard-Webbrowser mit der Website des Programms</translation>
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
        <translation>Nein</translation>
    </message>
    <message>
        <source>If no mouse/keyboard activity for</source>
        <extracomment>A check box followed by a field for a number of minutes, the word &quot;minutes&quot; and a choice of &quot;Restart counter&quot; or &quot;Pause counter&quot;.</extracomment>
        <translation>Ohne Maus-/Tastaturaktivität für</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>Zähler neu starten</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>Zähler anhalten</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>Anwenden &amp;&amp; ausblenden</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>Änderungen speichern und Fenster ausblenden (das Programm bleibt über sein Symbol im Statusbereich der Leiste erreichbar)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>Dieses Fenster beim Programmstart anzeigen</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>Beim Anmelden automatisch starten</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>Arbeitszeit:</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>Pausenzeit:</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>Aufschub:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>Wenn der Zähler auf diese Weise angehalten wird, läuft er weiter, sobald Maus oder Tastatur benutzt werden.
</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The preferences window&apos;s tab of the work period&apos;s message and sound.</extracomment>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The preferences window&apos;s tab of the break&apos;s message and sound.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>Meldung zu Beginn der Arbeitszeit zeigen</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>Meldung zu Beginn der Pause zeigen</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>Eigene Meldung (leer lassen für die Standardmeldung)</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>Hintergrundfarbe des Fensters</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>Klicken, um die Farbe zu wählen</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>Ton zu Beginn der Arbeitszeit abspielen</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>Ton zu Beginn der Pause abspielen</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Meldung vorlesen</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>Hören</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>Lautst.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles aus&amp;wählen</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>Zeit für eine Pause vom Computer!</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>Die Pause ist vorbei, Sie können den Computer wieder benutzen.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>Aufschieben ist nur während der Arbeitszeit oder einer Pause möglich.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>Das Symbol von Orvanti Dozel erscheint jetzt im Statusbereich der Leiste. Klicken Sie darauf, um das Menü des Programms zu öffnen.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>Dieses Programm benötigt eine Arbeitsumgebung mit Systembereich (Statusbereich).</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>Soll der Zähler zurückgesetzt werden, damit die Änderungen sofort gelten?</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>Das Benutzerhandbuch wurde nicht gefunden, es fehlt.</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>Das Benutzerhandbuch kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Ihre Einstellungen konnten nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation> Orvanti Dozel arbeitet bis zum Beenden mit Ihren Einstellungen weiter.</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Der Autostart-Eintrag „%1“ konnte nicht geändert werden: %2.</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Orvanti-Dozel-Uhr</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>Dauer der Arbeitszeit</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>Dauer der Pause</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>Dauer des Aufschubs</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>Gewählte Arbeitszeit</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>Gewählte Pausenzeit</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>Gewählter Aufschub</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>Arbeitszeit verlängern</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>Arbeitszeit verkürzen</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>Pause verlängern</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>Pause verkürzen</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>Aufschub verlängern</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>Aufschub verkürzen</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>Lautstärke des Arbeitstons</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>Lautstärke des Pausentons</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>Pegel des Arbeitstons</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>Pegel des Pausentons</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>Arbeitston</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Pausenton</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>Eigene Meldung zur Arbeitszeit</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>Eigene Meldung zur Pause</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>Minuten ohne Aktivität</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>Bei Inaktivität</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>Hintergrundfarbe der Arbeitsmeldung</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>Hintergrundfarbe der Pausenmeldung</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Meldungen und Töne</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>Farbe wählen:</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>Dieses Programm benötigt eine Arbeitsumgebung mit Systembereich (Statusbereich). Unter GNOME: gnome-shell-extension-appindicator installieren, neu anmelden, AppIndicator einschalten.</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>Das Benutzerhandbuch kann nicht geöffnet werden. Öffnen Sie die Datei „%1“ mit einem PDF-Betrachter.</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>Erinnert an regelmäßige Pausen vom Computer</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>der eigene Pfad des Programms ist unbekannt</translation>
    </message>
</context>
</TS>
