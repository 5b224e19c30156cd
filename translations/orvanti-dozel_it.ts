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
        <translation>Rimanda di 1 min</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <translation>Rimanda di 5 min</translation>
    </message>
    <message>
        <source>Postpone custom</source>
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
        <extracomment>Status title before the time left, as in 'Work 59m'. Keep it short.</extracomment>
        <source>Work </source>
        <translation>Lavoro </translation>
    </message>
    <message>
        <extracomment>Status title before the time left, as in 'Break 15m'. Keep it short.</extracomment>
        <source>Break </source>
        <translation>Pausa </translation>
    </message>
    <message>
        <extracomment>Status title in work mode: %1 is the time left, as in 'Work 59m'. Keep it short.</extracomment>
        <source>Work %1</source>
        <translation>Lavoro %1</translation>
    </message>
    <message>
        <extracomment>Status title in break mode: %1 is the time left, as in 'Break 15m'. Keep it short.</extracomment>
        <source>Break %1</source>
        <translation>Pausa %1</translation>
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
        <translation>Sospeso</translation>
    </message>
    <message>
        <extracomment>The widest title the status item can show, for the panel to reserve its room: write the wider of the work and break words followed by 9h 59m.</extracomment>
        <source>Break 9h 59m</source>
        <translation>Lavoro 9h 59m</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <translation> - Preferenze</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Notifica</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versione </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Apre l'applicazione di posta predefinita per scrivere un messaggio</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications' website</source>
        <translation>Apre il browser web predefinito sul sito dell'applicazione</translation>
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
        <translation>Senza attività di mouse/tastiera per</translation>
    </message>
    <message>
        <source>minutes</source>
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
        <extracomment>Button; &amp;&amp; shows one ampersand.</extracomment>
        <source>Apply &amp;&amp; hide</source>
        <translation>Applica e nascondi</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it's icon in the status area on the menu bar)</source>
        <translation>Salva le modifiche e nasconde la finestra (l'applicazione resta raggiungibile dalla sua icona nell'area di notifica)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>Mostra questa finestra all'avvio</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>Avvia all'accesso</translation>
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
        <translation>Lavoro</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>Mostra un messaggio all'inizio del lavoro</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>Mostra un messaggio all'inizio della pausa</translation>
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
        <translation>Riproduci un suono all'inizio del lavoro</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>Riproduci un suono all'inizio della pausa</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Leggi ad alta voce</translation>
    </message>
    <message>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <source>Play</source>
        <translation>Ascolta</translation>
    </message>
    <message>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <source>Volume</source>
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
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application's menu.</source>
        <translation>L'icona di Orvanti Dozel dovrebbe comparire nell'area di notifica. Fai clic su di essa per aprire il menu dell'applicazione.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>Questa applicazione richiede un desktop con un'area di notifica (vassoio di sistema).</translation>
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
        <source>Your settings could not be saved in "%1": %2.</source>
        <translation>Impossibile salvare le impostazioni in «%1»: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <translation> Orvanti Dozel continua con le tue impostazioni fino alla chiusura.</translation>
    </message>
    <message>
        <source>The log-in item "%1" could not be changed: %2.</source>
        <translation>Impossibile modificare l'elemento di avvio «%1»: %2.</translation>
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
        <source>Message background colour</source>
        <translation>Colore di sfondo del messaggio</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Messaggi e suoni</translation>
    </message>
    <message>
        <source>Pick a color:</source>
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
</context>
</TS>
