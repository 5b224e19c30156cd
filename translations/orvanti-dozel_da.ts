<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>Start/pause</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Nulstil tælleren</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Udsæt 1 min</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Udsæt 5 min</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>Udsæt den valgte tid</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>Skift tilstand</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Websted</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>Afslut Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>Arbejde %1</translation>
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
        <translation>På pause</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - Indstillinger</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Meddelelse</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>Version </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Åbner standardprogrammet til e-mail for at skrive en e-mail</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Åbner standardbrowseren på programmets websted</translation>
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
        <translation>Nej</translation>
    </message>
    <message>
        <source>If no mouse/keyboard activity for</source>
        <extracomment>A check box followed by a field for a number of minutes, the word &quot;minutes&quot; and a choice of &quot;Restart counter&quot; or &quot;Pause counter&quot;.</extracomment>
        <translation>Uden mus-/tastaturaktivitet i</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>minutter</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>Genstart tælleren</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>Sæt tælleren på pause</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>Anvend og skjul</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>Gemmer ændringerne og skjuler vinduet (programmet kan nås via dets ikon i statusområdet på panelet)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>Vis dette vindue, når programmet starter</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>Start ved login</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>Arbejdstid:</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>Pausetid:</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>Udsættelse:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Gem ændringerne</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>Hvis du sætter tælleren på pause på denne måde, starter den igen, når musen eller tastaturet bruges.
</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The preferences window&apos;s tab of the work period&apos;s message and sound.</extracomment>
        <translation>Arbejde</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The preferences window&apos;s tab of the break&apos;s message and sound.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>Vis en meddelelse, når arbejdstiden begynder</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>Vis en meddelelse, når pausen begynder</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>Egen meddelelse (tom for standardmeddelelsen)</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>Vinduets baggrundsfarve</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>Klik for at vælge farve</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>Afspil en lyd, når arbejdstiden begynder</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>Afspil en lyd, når pausen begynder</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Læs meddelelsen højt</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>Afspil</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>Lydst.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skjul</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Fortryd</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Klip</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opiér</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>S&amp;æt ind</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slet</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Markér &amp;alt</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>Tid til en pause fra computeren!</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>Pausen er slut, du kan bruge computeren igen.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>Udsættelse kan kun bruges under arbejde eller pause.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>Ikonet for Orvanti Dozel bør vises i statusområdet på panelet. Klik på det for at åbne programmets menu.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>Dette program kræver et skrivebord med statusområde (systembakke).</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>Vil du nulstille tælleren, så ændringerne gælder med det samme?</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>Brugervejledningen blev ikke fundet.</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>Brugervejledningen kan ikke åbnes.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Dine indstillinger kunne ikke gemmes i &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation> Orvanti Dozel fortsætter med dine indstillinger, indtil programmet afsluttes.</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Autostartelementet &quot;%1&quot; kunne ikke ændres: %2.</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Orvanti Dozel-ur</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>Arbejdstidens længde</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>Pausens længde</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>Udsættelsens længde</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>Valgt arbejdstid</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>Valgt pausetid</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>Valgt udsættelse</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>Længere arbejdstid</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>Kortere arbejdstid</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>Længere pause</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>Kortere pause</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>Længere udsættelse</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>Kortere udsættelse</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>Lydstyrke for arbejdslyden</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>Lydstyrke for pauselyden</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>Lydstyrkeniveau for arbejdslyden</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>Lydstyrkeniveau for pauselyden</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>Arbejdslyd</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Pauselyd</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>Egen arbejdsmeddelelse</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>Egen pausemeddelelse</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>Minutter uden aktivitet</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>Ved inaktivitet</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>Baggrundsfarve for arbejdsmeddelelsen</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>Baggrundsfarve for pausemeddelelsen</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Meddelelser og lyde</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>Vælg en farve:</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Meddelelse</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Spørgsmål</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>Dette program kræver et skrivebord med statusområde (systembakke). I GNOME: installér gnome-shell-extension-appindicator, log ind igen og slå udvidelsen AppIndicator til.</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>Brugervejledningen kan ikke åbnes. Åbn filen &quot;%1&quot; med en PDF-fremviser.</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>Minder dig om at holde regelmæssige pauser fra computeren</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>programmets egen sti er ukendt</translation>
    </message>
</context>
</TS>
