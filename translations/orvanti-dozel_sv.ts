<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>Starta/Pausa</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Nollställ räknaren</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Skjut upp 1 min</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Skjut upp 5 min</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>Skjut upp vald tid</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>Växla läge</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Webbplats</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>Avsluta Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>Arbete %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <extracomment>The status title during a break. %1 is the time left: &quot;15m&quot;, &quot;1h 30m&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. Name the mode with the word of the preferences&apos; &quot;Break&quot; tab.</extracomment>
        <translation>Paus %1</translation>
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
        <translation>Pausad</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - Inställningar</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Meddelande</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>Version </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Öppnar standardprogrammet för e-post för att skriva ett e-postmeddelande</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Öppnar standardwebbläsaren på programmets webbplats</translation>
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
        <translation>Utan mus-/tangentbordsaktivitet i</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>minuter</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>Starta om räknaren</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>Pausa räknaren</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>Verkställ &amp;&amp; dölj</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>Sparar ändringarna och döljer fönstret (programmet nås via dess ikon i statusfältet på panelen)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>Visa det här fönstret när programmet startar</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>Starta vid inloggning</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>Arbetstid:</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>Paustid:</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>Uppskov:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Spara ändringarna</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>Om du pausar räknaren på det här sättet startar den igen när musen eller tangentbordet används.
</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The preferences window&apos;s tab of the work period&apos;s message and sound.</extracomment>
        <translation>Arbete</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The preferences window&apos;s tab of the break&apos;s message and sound.</extracomment>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>Visa ett meddelande när arbetstiden börjar</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>Visa ett meddelande när pausen börjar</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>Eget meddelande (lämna tomt för standardmeddelandet)</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>Fönstrets bakgrundsfärg</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>Klicka för att välja färg</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>Spela upp ett ljud när arbetstiden börjar</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>Spela upp ett ljud när pausen börjar</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Läs upp meddelandet</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>Spela</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>Volym</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ångra</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Klistra &amp;in</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Markera &amp;allt</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>Dags att ta en paus från datorn!</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>Pausen är slut, du kan börja använda datorn igen.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>Uppskov fungerar bara under arbete eller paus.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>Ikonen för Orvanti Dozel bör synas i statusfältet på panelen. Klicka på den för att öppna programmets meny.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>Det här programmet kräver en skrivbordsmiljö med systemfält (statusfält).</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>Vill du nollställa räknaren så att ändringarna gäller direkt?</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>Användarhandboken hittades inte.</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>Det gick inte att öppna användarhandboken.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Dina inställningar kunde inte sparas i ”%1”: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation> Orvanti Dozel fortsätter med dina inställningar tills programmet avslutas.</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Autostartposten ”%1” kunde inte ändras: %2.</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Orvanti Dozel-klocka</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>Arbetstidens längd</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>Paustidens längd</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>Uppskovets längd</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>Vald arbetstid</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>Vald paustid</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>Valt uppskov</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>Längre arbetstid</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>Kortare arbetstid</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>Längre paus</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>Kortare paus</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>Längre uppskov</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>Kortare uppskov</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>Volym för arbetsljudet</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>Volym för pausljudet</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>Volymnivå för arbetsljudet</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>Volymnivå för pausljudet</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>Arbetsljud</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Pausljud</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>Eget arbetsmeddelande</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>Eget pausmeddelande</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>Minuter utan aktivitet</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>Vid inaktivitet</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>Bakgrundsfärg för arbetsmeddelandet</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>Bakgrundsfärg för pausmeddelandet</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Meddelanden och ljud</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>Välj en färg:</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>Det här programmet kräver en skrivbordsmiljö med systemfält (statusfält). I GNOME: installera gnome-shell-extension-appindicator, logga in igen och slå på tillägget AppIndicator.</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>Det gick inte att öppna användarhandboken. Öppna filen ”%1” med en PDF-läsare.</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>Påminner dig om att ta regelbundna pauser från datorn</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>programmets egen sökväg är okänd</translation>
    </message>
</context>
</TS>
