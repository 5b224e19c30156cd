<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>Inicia/Pausa</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Reinicia el comptador</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Ajorna 1 min</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Ajorna 5 min</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>Ajorna el temps triat</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>Canvia de mode</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferències</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Lloc web</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Quant a</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>Surt de l&apos;Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>Treball %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <extracomment>The status title during a break. %1 is the time left: &quot;15m&quot;, &quot;1h 30m&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. Name the mode with the word of the preferences&apos; &quot;Break&quot; tab.</extracomment>
        <translation>Descans %1</translation>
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
        <translation>En pausa</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - Preferències</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Notificació</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>Versió </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Obre l&apos;aplicació de correu predeterminada per a escriure un missatge</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Obre el navegador web predeterminat al lloc web de l&apos;aplicació</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>If no mouse/keyboard activity for</source>
        <extracomment>A check box followed by a field for a number of minutes, the word &quot;minutes&quot; and a choice of &quot;Restart counter&quot; or &quot;Pause counter&quot;.</extracomment>
        <translation>Si no hi ha activitat del ratolí/teclat durant</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>minuts</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>Torna a iniciar el comptador</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>Posa en pausa el comptador</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>Aplica i amaga</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>Desa els canvis i amaga la finestra (l&apos;aplicació continua accessible des de la seva icona a l&apos;àrea de notificació del quadre)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>Mostra aquesta finestra en iniciar</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>Inicia en entrar a la sessió</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>Treball:</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>Descans:</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>Pròrroga:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplica</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Desa els canvis</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>Si poseu en pausa el comptador d&apos;aquesta manera, es tornarà a iniciar quan feu servir el ratolí o el teclat.
</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The preferences window&apos;s tab of the work period&apos;s message and sound.</extracomment>
        <translation>Treball</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The preferences window&apos;s tab of the break&apos;s message and sound.</extracomment>
        <translation>Descans</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>Mostra un missatge en iniciar el treball</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>Mostra un missatge en iniciar el descans</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>Missatge propi (buit = missatge estàndard)</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>Color de fons de la finestra</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>Feu clic per a triar el color</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>Reprodueix un so en iniciar el treball</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>Reprodueix un so en iniciar el descans</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Llegeix el missatge</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>Escolta</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>Volum</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Amaga</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfés</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Re&amp;talla</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Enganxa</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Su&amp;primeix</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccion&amp;a-ho tot</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>És hora de deixar l&apos;ordinador i fer un descans!</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>S&apos;ha acabat el descans, ja podeu tornar a fer servir l&apos;ordinador.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>Només es pot ajornar en mode de treball o de descans.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>La icona de l&apos;Orvanti Dozel hauria d&apos;aparèixer a l&apos;àrea de notificació del quadre. Feu-hi clic per a obrir el menú de l&apos;aplicació.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>Aquesta aplicació necessita un escriptori amb àrea de notificació (safata del sistema).</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>Voleu reiniciar el comptador perquè els canvis tinguin efecte ara?</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>No s&apos;ha trobat el manual d&apos;usuari.</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>No s&apos;ha pogut obrir el manual d&apos;usuari.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>No s&apos;ha pogut desar la configuració a «%1»: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation> L&apos;Orvanti Dozel continuarà amb la vostra configuració fins que es tanqui.</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>No s&apos;ha pogut canviar l&apos;element d&apos;inici «%1»: %2.</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Rellotge de l&apos;Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>Durada del treball</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>Durada del descans</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>Durada de l&apos;ajornament</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>Durada del treball triada</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>Durada del descans triada</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>Durada de l&apos;ajornament triada</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>Treball més llarg</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>Treball més curt</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>Descans més llarg</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>Descans més curt</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>Ajornament més llarg</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>Ajornament més curt</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>Volum del so de treball</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>Volum del so de descans</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>Nivell del volum del so de treball</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>Nivell del volum del so de descans</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>So de treball</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>So de descans</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>Missatge propi de treball</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>Missatge propi de descans</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>Minuts d&apos;inactivitat</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>En cas d&apos;inactivitat</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>Color de fons del missatge de treball</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>Color de fons del missatge de descans</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Missatges i sons</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>Trieu un color:</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avís</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>Aquesta aplicació necessita un escriptori amb àrea de notificació (safata del sistema). Al GNOME, instal·leu gnome-shell-extension-appindicator, torneu a entrar a la sessió i activeu l&apos;extensió AppIndicator.</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>No s&apos;ha pogut obrir el manual d&apos;usuari. És el fitxer «%1»: obriu-lo amb un visualitzador de PDF.</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>Us recorda que feu descansos regulars quan treballeu amb l&apos;ordinador</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>el camí del programa és desconegut</translation>
    </message>
</context>
</TS>
