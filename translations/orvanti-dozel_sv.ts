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
        <translation>Skjut upp 1 min</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <translation>Skjut upp 5 min</translation>
    </message>
    <message>
        <source>Postpone custom</source>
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
        <extracomment>Status title before the time left, as in 'Work 59m'. Keep it short.</extracomment>
        <source>Work </source>
        <translation>Arbete </translation>
    </message>
    <message>
        <extracomment>Status title before the time left, as in 'Break 15m'. Keep it short.</extracomment>
        <source>Break </source>
        <translation>Paus </translation>
    </message>
    <message>
        <extracomment>Status title in work mode: %1 is the time left, as in 'Work 59m'. Keep it short.</extracomment>
        <source>Work %1</source>
        <translation>Arbete %1</translation>
    </message>
    <message>
        <extracomment>Status title in break mode: %1 is the time left, as in 'Break 15m'. Keep it short.</extracomment>
        <source>Break %1</source>
        <translation>Paus %1</translation>
    </message>
    <message>
        <extracomment>Hours (%1) and minutes (%2), as in '1h 30m', in the status title and beside the preferences' sliders. Keep it short: it must fit a small label.</extracomment>
        <source>%1h %2m</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <extracomment>Whole hours, as in '2h', in the status title and beside the preferences' sliders. Keep it short.</extracomment>
        <source>%1h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <extracomment>Minutes, as in '59m', in the status title and beside the preferences' sliders. Keep it short.</extracomment>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <extracomment>Seconds left in the last minute, as in '30s', in the status title. Keep it short.</extracomment>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <extracomment>Status title while the cycle is paused. Keep it short.</extracomment>
        <source>Paused</source>
        <translation>Pausad</translation>
    </message>
    <message>
        <extracomment>The widest title the status item can show, for the panel to reserve its room: write the wider of the work and break words followed by 9h 59m.</extracomment>
        <source>Break 9h 59m</source>
        <translation>Arbete 9h 59m</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <translation> - Inställningar</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Meddelande</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Öppnar standardprogrammet för e-post för att skriva ett e-postmeddelande</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications' website</source>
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
        <translation>Utan mus-/tangentbordsaktivitet i</translation>
    </message>
    <message>
        <source>minutes</source>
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
        <extracomment>Button; &amp;&amp; shows one ampersand.</extracomment>
        <source>Apply &amp;&amp; hide</source>
        <translation>Verkställ &amp;&amp; dölj</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it's icon in the status area on the menu bar)</source>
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
        <translation>Arbete</translation>
    </message>
    <message>
        <source>Break</source>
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
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <source>Play</source>
        <translation>Spela</translation>
    </message>
    <message>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <source>Volume</source>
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
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application's menu.</source>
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
        <source>Your settings could not be saved in "%1": %2.</source>
        <translation>Dina inställningar kunde inte sparas i ”%1”: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <translation> Orvanti Dozel fortsätter med dina inställningar tills programmet avslutas.</translation>
    </message>
    <message>
        <source>The log-in item "%1" could not be changed: %2.</source>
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
        <source>Message background colour</source>
        <translation>Meddelandets bakgrundsfärg</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Meddelanden och ljud</translation>
    </message>
    <message>
        <source>Pick a color:</source>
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
</context>
</TS>
