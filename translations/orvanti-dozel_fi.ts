<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>Käynnistä/Keskeytä</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Nollaa laskuri</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Lykkää 1 min</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Lykkää 5 min</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>Lykkää valitun ajan</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>Vaihda tilaa</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Verkkosivusto</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>Lopeta Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>Työ %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <extracomment>The status title during a break. %1 is the time left: &quot;15m&quot;, &quot;1h 30m&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. Name the mode with the word of the preferences&apos; &quot;Break&quot; tab.</extracomment>
        <translation>Tauko %1</translation>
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
        <translation>Keskeytetty</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - Asetukset</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Ilmoitus</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>Versio </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Avaa oletussähköpostiohjelman uuden viestin kirjoittamista varten</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Avaa oletusselaimessa sovelluksen verkkosivuston</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>If no mouse/keyboard activity for</source>
        <extracomment>A check box followed by a field for a number of minutes, the word &quot;minutes&quot; and a choice of &quot;Restart counter&quot; or &quot;Pause counter&quot;.</extracomment>
        <translation>Kun hiirtä/näppäimistöä ei käytetä</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>minuuttia</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>Käynnistä laskuri alusta</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>Keskeytä laskuri</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>Käytä ja piilota</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>Tallentaa muutokset ja piilottaa ikkunan (sovellukseen pääsee paneelin ilmoitusalueen kuvakkeesta)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>Näytä tämä ikkuna sovelluksen käynnistyessä</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>Käynnistä kirjautuessa</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>Työaika:</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>Tauko:</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>Lykkäys:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Tallenna muutokset</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>Jos keskeytät laskurin näin, se käynnistyy uudelleen, kun hiirtä tai näppäimistöä käytetään.
</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The preferences window&apos;s tab of the work period&apos;s message and sound.</extracomment>
        <translation>Työ</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The preferences window&apos;s tab of the break&apos;s message and sound.</extracomment>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>Näytä viesti työajan alkaessa</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>Näytä viesti tauon alkaessa</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>Oma viesti (tyhjä = vakioviesti)</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>Ikkunan taustaväri</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>Valitse väri napsauttamalla</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>Toista ääni työajan alkaessa</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>Toista ääni tauon alkaessa</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Lue viesti ääneen</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>Toista</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>Äänenv.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Piilota</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Muokkaa</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Kumoa</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Leikkaa</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opioi</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>L&amp;iitä</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Poista</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Valitse kaikki</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>Aika pitää tauko tietokoneesta!</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>Tauko on ohi, voit taas käyttää tietokonetta.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>Lykkäys on käytettävissä vain työ- tai taukotilassa.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>Orvanti Dozelin kuvakkeen pitäisi näkyä paneelin ilmoitusalueella. Avaa sovelluksen valikko napsauttamalla sitä.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>Tämä sovellus vaatii työpöydän, jossa on ilmoitusalue (järjestelmäalue).</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>Nollataanko laskuri, jotta muutokset tulevat voimaan?</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>Käyttöohjetta ei löytynyt.</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>Käyttöohjetta ei voi avata.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Asetuksia ei voitu tallentaa kohteeseen ”%1”: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation> Orvanti Dozel jatkaa asetuksillasi, kunnes se suljetaan.</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Automaattisen käynnistyksen kohdetta ”%1” ei voitu muuttaa: %2.</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Orvanti Dozelin kello</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>Työajan pituus</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>Tauon pituus</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>Lykkäyksen pituus</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>Valittu työaika</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>Valittu tauon pituus</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>Valittu lykkäys</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>Pidempi työaika</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>Lyhyempi työaika</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>Pidempi tauko</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>Lyhyempi tauko</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>Pidempi lykkäys</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>Lyhyempi lykkäys</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>Työäänen voimakkuus</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>Taukoäänen voimakkuus</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>Työäänen voimakkuustaso</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>Taukoäänen voimakkuustaso</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>Työääni</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Taukoääni</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>Oma työviesti</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>Oma taukoviesti</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>Käyttämättömät minuutit</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>Käyttämättömänä</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>Työviestin taustaväri</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>Taukoviestin taustaväri</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Viestit ja äänet</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>Valitse väri:</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Ilmoitus</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kysymys</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>Tämä sovellus vaatii työpöydän, jossa on ilmoitusalue (järjestelmäalue). Asenna GNOMEssa gnome-shell-extension-appindicator, kirjaudu uudelleen ja ota AppIndicator-laajennus käyttöön.</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>Käyttöohjetta ei voi avata. Avaa tiedosto ”%1” PDF-katseluohjelmalla.</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>Muistuttaa pitämään säännöllisiä taukoja tietokoneelta</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>ohjelman oma polku ei ole tiedossa</translation>
    </message>
</context>
</TS>
