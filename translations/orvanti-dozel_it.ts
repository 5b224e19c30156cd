<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>Avvia/Sospendi</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Azzera il contatore</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Rimanda di 1 min</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Rimanda di 5 min</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>Rimanda del tempo scelto</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>Cambia modalità</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>Esci da Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>Lavoro %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <extracomment>The status title during a break. %1 is the time left: &quot;15m&quot;, &quot;1h 30m&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. Name the mode with the word of the preferences&apos; &quot;Break&quot; tab.</extracomment>
        <translation>Pausa %1</translation>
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
        <translation>Sospeso</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - Preferenze</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Notifica</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>Versione </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Apre l&apos;applicazione di posta predefinita per scrivere un messaggio</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Apre il browser web predefinito sul sito dell&apos;applicazione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>If no mouse/keyboard activity for</source>
        <extracomment>A check box followed by a field for a number of minutes, the word &quot;minutes&quot; and a choice of &quot;Restart counter&quot; or &quot;Pause counter&quot;.</extracomment>
        <translation>Senza attività di mouse/tastiera per</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>Riavvia il contatore</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>Sospendi il contatore</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>Applica e nascondi</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>Salva le modifiche e nasconde la finestra (l&apos;applicazione resta raggiungibile dalla sua icona nell&apos;area di notifica)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>Mostra questa finestra all&apos;avvio</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>Lavoro:</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>Pausa:</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>Rinvio:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salva le modifiche</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>Se sospendi il contatore in questo modo, ripartirà quando userai il mouse o la tastiera.
</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The preferences window&apos;s tab of the work period&apos;s message and sound.</extracomment>
        <translation>Lavoro</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The preferences window&apos;s tab of the break&apos;s message and sound.</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>Mostra un messaggio all&apos;inizio del lavoro</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>Mostra un messaggio all&apos;inizio della pausa</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>Messaggio personalizzato (vuoto per quello standard)</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>Colore di sfondo della finestra</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>Fai clic per scegliere il colore</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>Riproduci un suono all&apos;inizio del lavoro</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>Riproduci un suono all&apos;inizio della pausa</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Leggi ad alta voce</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>Ascolta</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleziona tutto</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>È ora di fare una pausa dal computer!</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>La pausa è finita, puoi tornare a usare il computer.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>Si può rimandare solo durante il lavoro o la pausa.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>L&apos;icona di Orvanti Dozel dovrebbe comparire nell&apos;area di notifica. Fai clic su di essa per aprire il menu dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>Questa applicazione richiede un desktop con un&apos;area di notifica (vassoio di sistema).</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>Vuoi azzerare il contatore per applicare le modifiche?</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>Il manuale utente non è stato trovato.</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>Impossibile aprire il manuale utente.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Impossibile salvare le impostazioni in «%1»: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation> Orvanti Dozel continua con le tue impostazioni fino alla chiusura.</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Impossibile modificare l&apos;elemento di avvio «%1»: %2.</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Orologio di Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>Durata del lavoro</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>Durata della pausa</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>Durata del rinvio</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>Durata del lavoro scelta</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>Durata della pausa scelta</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>Durata del rinvio scelta</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>Allunga il lavoro</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>Accorcia il lavoro</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>Allunga la pausa</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>Accorcia la pausa</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>Allunga il rinvio</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>Accorcia il rinvio</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>Volume del suono di lavoro</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>Volume del suono di pausa</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>Livello del suono di lavoro</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>Livello del suono di pausa</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>Suono di lavoro</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Suono di pausa</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>Messaggio di lavoro personalizzato</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>Messaggio di pausa personalizzato</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>Minuti di inattività</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>In caso di inattività</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>Colore di sfondo del messaggio di lavoro</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>Colore di sfondo del messaggio di pausa</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Messaggi e suoni</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>Scegli un colore:</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>Questa applicazione richiede un desktop con un&apos;area di notifica (vassoio di sistema). Su GNOME, installa gnome-shell-extension-appindicator, rientra nella sessione e attiva l&apos;estensione AppIndicator.</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>Impossibile aprire il manuale utente. Apri il file «%1» con un visualizzatore PDF.</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>Ricorda di fare pause regolari dal computer</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>il percorso del programma stesso è sconosciuto</translation>
    </message>
</context>
</TS>
