<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>Pornire/Pauză</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Resetează contorul</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Amână 1 min</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Amână 5 min</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>Amână cu durata aleasă</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>Comută modul</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferințe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>Închide Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>Lucru %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <extracomment>The status title during a break. %1 is the time left: &quot;15m&quot;, &quot;1h 30m&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. Name the mode with the word of the preferences&apos; &quot;Break&quot; tab.</extracomment>
        <translation>Pauză %1</translation>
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
        <translation>În pauză</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - Preferințe</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Notificare</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>Versiunea </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Deschide aplicația de e-mail implicită pentru a scrie un mesaj</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Deschide navigatorul web implicit pe site-ul aplicației</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>If no mouse/keyboard activity for</source>
        <extracomment>A check box followed by a field for a number of minutes, the word &quot;minutes&quot; and a choice of &quot;Restart counter&quot; or &quot;Pause counter&quot;.</extracomment>
        <translation>Fără mouse/tastatură timp de</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>minute</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>Repornește contorul</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>Pune contorul pe pauză</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>Aplică &amp;&amp; ascunde</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>Salvează modificările și ascunde fereastra (aplicația rămâne accesibilă prin pictograma sa din zona de stare a panoului)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>Arată această fereastră la pornirea aplicației</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>Pornește aplicația la autentificare</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>Lucru:</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>Pauză:</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>Amânare:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplică</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salvează modificările</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>Dacă puneți contorul pe pauză în acest fel, el repornește când folosiți mouse-ul sau tastatura.
</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The preferences window&apos;s tab of the work period&apos;s message and sound.</extracomment>
        <translation>Lucru</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The preferences window&apos;s tab of the break&apos;s message and sound.</extracomment>
        <translation>Pauză</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>Arată un mesaj la începutul lucrului</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>Arată un mesaj la începutul pauzei</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>Mesaj personalizat (gol pentru mesajul standard)</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>Culoare de fundal</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>Clic pentru a alege culoarea</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>Redă un sunet la începutul lucrului</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>Redă un sunet la începutul pauzei</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Rostește mesajul</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>Redă</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>Volum</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ascunde</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fișier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editare</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Ieșire</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Anulează</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taie</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiază</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lipește</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Șter&amp;ge</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Selectează tot</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>E timpul să luați o pauză de la calculator!</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>Pauza s-a încheiat, puteți folosi din nou calculatorul.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>Amânarea se poate folosi doar în modul de lucru sau de pauză.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>Pictograma Orvanti Dozel ar trebui să apară în zona de stare a panoului. Faceți clic pe ea pentru a deschide meniul aplicației.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>Această aplicație necesită un mediu desktop cu zonă de notificare (zonă de stare).</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>Doriți să resetați contorul pentru ca modificările să se aplice imediat?</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>Manualul de utilizare nu a fost găsit, lipsește.</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>Manualul de utilizare nu poate fi deschis.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Setările nu au putut fi salvate în „%1”: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation> Orvanti Dozel continuă cu setările dumneavoastră până la închidere.</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Elementul de pornire automată „%1” nu a putut fi modificat: %2.</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Ceasul Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>Durata perioadei de lucru</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>Durata pauzei</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>Durata amânării</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>Perioada de lucru aleasă</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>Pauza aleasă</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>Durata de amânare aleasă</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>Perioadă de lucru mai lungă</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>Perioadă de lucru mai scurtă</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>Pauză mai lungă</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>Pauză mai scurtă</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>Amânare mai lungă</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>Amânare mai scurtă</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>Volumul sunetului de lucru</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>Volumul sunetului de pauză</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>Nivelul volumului sunetului de lucru</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>Nivelul volumului sunetului de pauză</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>Sunetul de lucru</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Sunetul de pauză</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>Mesaj personalizat de lucru</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>Mesaj personalizat de pauză</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>Minute de inactivitate</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>La inactivitate</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>Culoarea de fundal a mesajului de lucru</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>Culoarea de fundal a mesajului de pauză</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Mesaje și sunete</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>Alegeți o culoare:</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Anunț</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>Această aplicație necesită un mediu desktop cu zonă de notificare (zonă de stare). În GNOME, instalați gnome-shell-extension-appindicator, autentificați-vă din nou și activați extensia AppIndicator.</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>Manualul de utilizare nu poate fi deschis. Este fișierul „%1”: deschideți-l cu un vizualizator PDF.</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>Vă amintește să luați pauze regulate de la calculator</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>calea programului nu este cunoscută</translation>
    </message>
</context>
</TS>
