<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>Démarrer/Suspendre</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Réinitialiser le compteur</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Reporter de 1 min</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Reporter de 5 min</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>Reporter de la durée choisie</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>Changer de mode</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>Quitter Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>Travail %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <extracomment>The status title during a break. %1 is the time left: &quot;15m&quot;, &quot;1h 30m&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. Name the mode with the word of the preferences&apos; &quot;Break&quot; tab.</extracomment>
        <translation>Pause %1</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <extracomment>A duration in hours and minutes, in the status title (&quot;Work 1h 30m&quot;) and beside the preferences&apos; period sliders. %1 is the hours, %2 the minutes. Write the hours as &quot;%1h&quot; does, with the same spacing.</extracomment>
        <translation>%1 h %2</translation>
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
        <translation>Suspendu</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - Préférences</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Notification</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>Version </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Ouvre l’application de messagerie par défaut pour écrire un courriel</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Ouvre le navigateur web par défaut sur le site de l’application</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>If no mouse/keyboard activity for</source>
        <extracomment>A check box followed by a field for a number of minutes, the word &quot;minutes&quot; and a choice of &quot;Restart counter&quot; or &quot;Pause counter&quot;.</extracomment>
        <translation>Sans activité souris/clavier pendant</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>Redémarrer le compteur</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>Suspendre le compteur</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>Appliquer et masquer</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>Enregistre les modifications et masque la fenêtre (l’application reste accessible par son icône dans la zone de notification)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>Afficher cette fenêtre au démarrage</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>Travail&#xa0;:</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>Pause&#xa0;:</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>Report&#xa0;:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>Si vous suspendez le compteur de cette façon, il repart dès que la souris ou le clavier est utilisé.
</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The preferences window&apos;s tab of the work period&apos;s message and sound.</extracomment>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The preferences window&apos;s tab of the break&apos;s message and sound.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>Afficher un message au début du travail</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>Afficher un message au début de la pause</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>Message personnalisé (vide pour le message standard)</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>Couleur de fond de la fenêtre</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>Cliquer pour choisir la couleur</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>Jouer un son au début du travail</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>Jouer un son au début de la pause</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Lire à voix haute</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>C’est l’heure de faire une pause loin de l’ordinateur&#xa0;!</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>La pause est terminée, vous pouvez reprendre l’ordinateur.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>Le report n’est possible que pendant le travail ou la pause.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>L’icône d’Orvanti Dozel devrait apparaître dans la zone de notification. Cliquez dessus pour ouvrir le menu de l’application.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>Cette application nécessite un bureau doté d’une zone de notification.</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>Voulez-vous réinitialiser le compteur pour appliquer vos modifications&#xa0;?</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>Le manuel d’utilisation est introuvable.</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>Impossible d’ouvrir le manuel d’utilisation.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Vos réglages n’ont pas pu être enregistrés dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation> Orvanti Dozel conserve vos réglages jusqu’à sa fermeture.</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>L’élément de démarrage «&#xa0;%1&#xa0;» n’a pas pu être modifié&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Horloge d’Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>Durée du travail</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>Durée de la pause</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>Durée du report</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>Durée de travail choisie</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>Durée de pause choisie</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>Durée de report choisie</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>Allonger le travail</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>Raccourcir le travail</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>Allonger la pause</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>Raccourcir la pause</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>Allonger le report</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>Raccourcir le report</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>Volume du son de travail</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>Volume du son de pause</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>Niveau du son de travail</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>Niveau du son de pause</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>Son de travail</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Son de pause</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>Message de travail personnalisé</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>Message de pause personnalisé</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>Minutes d’inactivité</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>En cas d’inactivité</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>Couleur de fond du message de travail</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>Couleur de fond du message de pause</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Messages et sons</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>Choisissez une couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>Cette application nécessite un bureau doté d’une zone de notification. Sous GNOME, installez gnome-shell-extension-appindicator, reconnectez-vous et activez l’extension AppIndicator.</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>Impossible d’ouvrir le manuel d’utilisation. Ouvrez le fichier «&#xa0;%1&#xa0;» avec un lecteur PDF.</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>Vous rappelle de faire des pauses régulières loin de l’ordinateur</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>le chemin du programme lui-même est inconnu</translation>
    </message>
</context>
</TS>
