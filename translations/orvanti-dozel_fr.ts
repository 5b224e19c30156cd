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
        <translation>Reporter de 1 min</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <translation>Reporter de 5 min</translation>
    </message>
    <message>
        <source>Postpone custom</source>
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
        <extracomment>Status title before the time left, as in 'Work 59m'. Keep it short.</extracomment>
        <source>Work </source>
        <translation>Travail </translation>
    </message>
    <message>
        <extracomment>Status title before the time left, as in 'Break 15m'. Keep it short.</extracomment>
        <source>Break </source>
        <translation>Pause </translation>
    </message>
    <message>
        <extracomment>Status title in work mode: %1 is the time left, as in 'Work 59m'. Keep it short.</extracomment>
        <source>Work %1</source>
        <translation>Travail %1</translation>
    </message>
    <message>
        <extracomment>Status title in break mode: %1 is the time left, as in 'Break 15m'. Keep it short.</extracomment>
        <source>Break %1</source>
        <translation>Pause %1</translation>
    </message>
    <message>
        <extracomment>Hours (%1) and minutes (%2), as in '1h 30m', in the status title and beside the preferences' sliders. Keep it short: it must fit a small label.</extracomment>
        <source>%1h %2m</source>
        <translation>%1 h %2</translation>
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
        <translation>Suspendu</translation>
    </message>
    <message>
        <extracomment>The widest title the status item can show, for the panel to reserve its room: write the wider of the work and break words followed by 9h 59m.</extracomment>
        <source>Break 9h 59m</source>
        <translation>Travail 9h 59m</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <translation> - Préférences</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Notification</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Ouvre l'application de messagerie par défaut pour écrire un courriel</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications' website</source>
        <translation>Ouvre le navigateur web par défaut sur le site de l'application</translation>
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
        <translation>Sans activité souris/clavier pendant</translation>
    </message>
    <message>
        <source>minutes</source>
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
        <extracomment>Button; &amp;&amp; shows one ampersand.</extracomment>
        <source>Apply &amp;&amp; hide</source>
        <translation>Valider et masquer</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it's icon in the status area on the menu bar)</source>
        <translation>Enregistre les modifications et masque la fenêtre (l'application reste accessible par son icône dans la zone de notification)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>Afficher cette fenêtre au démarrage</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>Lancer à l'ouverture de session</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>Travail :</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>Pause :</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>Report :</translation>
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
        <translation>Travail</translation>
    </message>
    <message>
        <source>Break</source>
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
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <source>Volume</source>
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
        <translation>C'est l'heure de faire une pause loin de l'ordinateur !</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>La pause est terminée, vous pouvez reprendre l'ordinateur.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>Le report n'est possible que pendant le travail ou la pause.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application's menu.</source>
        <translation>L'icône d'Orvanti Dozel devrait apparaître dans la zone de notification. Cliquez dessus pour ouvrir le menu de l'application.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>Cette application nécessite un bureau doté d'une zone de notification.</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>Voulez-vous réinitialiser le compteur pour appliquer vos modifications ?</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>Le manuel d'utilisation est introuvable.</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>Impossible d'ouvrir le manuel d'utilisation.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in "%1": %2.</source>
        <translation>Vos réglages n'ont pas pu être enregistrés dans « %1 » : %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <translation> Orvanti Dozel conserve vos réglages jusqu'à sa fermeture.</translation>
    </message>
    <message>
        <source>The log-in item "%1" could not be changed: %2.</source>
        <translation>L'élément de démarrage « %1 » n'a pas pu être modifié : %2.</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Horloge d'Orvanti Dozel</translation>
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
        <translation>Minutes d'inactivité</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>En cas d'inactivité</translation>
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
        <source>Message background colour</source>
        <translation>Couleur de fond du message</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Messages et sons</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <translation>Choisissez une couleur :</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
</TS>
