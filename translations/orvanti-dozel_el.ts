<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>Έναρξη/Παύση</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Μηδενισμός μετρητή</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Αναβολή 1 λεπ.</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Αναβολή 5 λεπ.</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>Προσαρμοσμένη αναβολή</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>Εναλλαγή λειτουργίας</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Προτιμήσεις</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Ιστότοπος</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Περί</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>Έξοδος από το Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>Εργασία %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <extracomment>The status title during a break. %1 is the time left: &quot;15m&quot;, &quot;1h 30m&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. Name the mode with the word of the preferences&apos; &quot;Break&quot; tab.</extracomment>
        <translation>Διάλειμμα %1</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <extracomment>A duration in hours and minutes, in the status title (&quot;Work 1h 30m&quot;) and beside the preferences&apos; period sliders. %1 is the hours, %2 the minutes. Write the hours as &quot;%1h&quot; does, with the same spacing.</extracomment>
        <translation>%1 ώ. %2 λεπ.</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>A duration in whole hours, in the status title (&quot;Work 2h&quot;) and beside the preferences&apos; period sliders. %1 is the hours.</extracomment>
        <translation>%1 ώ.</translation>
    </message>
    <message>
        <source>%1m</source>
        <extracomment>A duration in minutes, in the status title (&quot;Work 59m&quot;) and beside the preferences&apos; period sliders. %1 is the minutes.</extracomment>
        <translation>%1 λεπ.</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>The seconds left in the last minute of a period, in the status title (&quot;Work 45s&quot;). Keep it short: the panel has little room.</extracomment>
        <translation>%1 δευτ.</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Status title while the cycle is paused. Keep it short.</extracomment>
        <translation>Σε παύση</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - Προτιμήσεις</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Ειδοποίηση</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>Έκδοση </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Ανοίγει την προεπιλεγμένη εφαρμογή ηλεκτρονικού ταχυδρομείου για να γράψετε ένα μήνυμα</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Ανοίγει τον προεπιλεγμένο περιηγητή ιστού στον ιστότοπο της εφαρμογής</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>If no mouse/keyboard activity for</source>
        <extracomment>A check box followed by a field for a number of minutes, the word &quot;minutes&quot; and a choice of &quot;Restart counter&quot; or &quot;Pause counter&quot;.</extracomment>
        <translation>Χωρίς ποντίκι/πληκτρολόγιο για</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>λεπτά</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>Επανεκκίνηση μετρητή</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>Παύση μετρητή</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>Εφαρμογή &amp;&amp; απόκρυψη</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>Αποθηκεύει τις αλλαγές και κρύβει το παράθυρο (η εφαρμογή μένει διαθέσιμη από το εικονίδιό της στην περιοχή κατάστασης του πίνακα)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>Εμφάνιση του παραθύρου στην εκκίνηση</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>Εκκίνηση της εφαρμογής κατά τη σύνδεση</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>Εργασία:</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>Διάλειμμα:</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>Αναβολή:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Αποθήκευση αλλαγών</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>Αν θέσετε τον μετρητή σε παύση με αυτόν τον τρόπο, θα ξεκινήσει ξανά μόλις χρησιμοποιηθεί το ποντίκι ή το πληκτρολόγιο.
</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The preferences window&apos;s tab of the work period&apos;s message and sound.</extracomment>
        <translation>Εργασία</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The preferences window&apos;s tab of the break&apos;s message and sound.</extracomment>
        <translation>Διάλειμμα</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>Μήνυμα στην αρχή της εργασίας</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>Μήνυμα στην αρχή του διαλείμματος</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>Προσαρμοσμένο μήνυμα (κενό για το τυπικό μήνυμα)</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>Χρώμα φόντου παραθύρου</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>Κάντε κλικ για να επιλέξετε χρώμα</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>Ήχος στην αρχή της εργασίας</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>Ήχος στην αρχή του διαλείμματος</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Ανάγνωση φωναχτά</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>Ακρόαση</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>Ένταση</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Απόκρυψη</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Επεξεργασία</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Αναίρεση</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Απο&amp;κοπή</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Αντι&amp;γραφή</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Επικόλληση</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Διαγραφή</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Επιλογή ό&amp;λων</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>Ώρα για ένα διάλειμμα από τον υπολογιστή!</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>Το διάλειμμα τελείωσε, μπορείτε να χρησιμοποιήσετε ξανά τον υπολογιστή.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>Η αναβολή είναι δυνατή μόνο σε λειτουργία εργασίας ή διαλείμματος.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>Το εικονίδιο του Orvanti Dozel θα πρέπει να εμφανίζεται στην περιοχή κατάστασης του πίνακα. Κάντε κλικ σε αυτό για να ανοίξετε το μενού της εφαρμογής.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>Αυτή η εφαρμογή απαιτεί επιφάνεια εργασίας με πλαίσιο συστήματος (περιοχή κατάστασης).</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>Θέλετε να μηδενίσετε τον μετρητή ώστε να ισχύσουν αμέσως οι αλλαγές σας;</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>Το εγχειρίδιο χρήσης δεν βρέθηκε, λείπει.</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του εγχειριδίου χρήσης.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Δεν ήταν δυνατή η αποθήκευση των ρυθμίσεών σας στο «%1»: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation> Το Orvanti Dozel συνεχίζει με τις ρυθμίσεις σας μέχρι να τερματιστεί.</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Δεν ήταν δυνατή η αλλαγή του στοιχείου αυτόματης εκκίνησης «%1»: %2.</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Ρολόι του Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>Διάρκεια εργασίας</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>Διάρκεια διαλείμματος</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>Διάρκεια αναβολής</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>Επιλεγμένη διάρκεια εργασίας</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>Επιλεγμένη διάρκεια διαλείμματος</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>Επιλεγμένη διάρκεια αναβολής</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>Αύξηση διάρκειας εργασίας</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>Μείωση διάρκειας εργασίας</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>Αύξηση διάρκειας διαλείμματος</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>Μείωση διάρκειας διαλείμματος</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>Αύξηση διάρκειας αναβολής</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>Μείωση διάρκειας αναβολής</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>Ένταση ήχου εργασίας</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>Ένταση ήχου διαλείμματος</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>Επίπεδο έντασης ήχου εργασίας</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>Επίπεδο έντασης ήχου διαλείμματος</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>Ήχος εργασίας</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Ήχος διαλείμματος</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>Προσαρμοσμένο μήνυμα εργασίας</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>Προσαρμοσμένο μήνυμα διαλείμματος</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>Λεπτά αδράνειας</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>Κατά την αδράνεια</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>Χρώμα φόντου μηνύματος εργασίας</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>Χρώμα φόντου μηνύματος διαλείμματος</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Μηνύματα και ήχοι</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>Επιλέξτε χρώμα:</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Ειδοποίηση</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>Αυτή η εφαρμογή απαιτεί επιφάνεια εργασίας με πλαίσιο συστήματος (περιοχή κατάστασης). Στο GNOME, εγκαταστήστε το gnome-shell-extension-appindicator, συνδεθείτε ξανά και ενεργοποιήστε την επέκταση AppIndicator.</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>Δεν είναι δυνατό το άνοιγμα του εγχειριδίου χρήσης. Είναι το αρχείο «%1»: ανοίξτε το με ένα πρόγραμμα προβολής PDF.</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>Σας υπενθυμίζει να κάνετε τακτικά διαλείμματα από τον υπολογιστή</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>η διαδρομή του ίδιου του προγράμματος είναι άγνωστη</translation>
    </message>
</context>
</TS>
