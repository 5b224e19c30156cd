<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>Pradėti/Pristabdyti</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Atstatyti skaitiklį</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Atidėti 1 min</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Atidėti 5 min</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>Atidėti pasirinktam laikui</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>Perjungti veikseną</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Nuostatos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Žinynas</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Svetainė</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Apie</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>Išeiti iš Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>Darbas %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <extracomment>The status title during a break. %1 is the time left: &quot;15m&quot;, &quot;1h 30m&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. Name the mode with the word of the preferences&apos; &quot;Break&quot; tab.</extracomment>
        <translation>Pertrauka %1</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <extracomment>A duration in hours and minutes, in the status title (&quot;Work 1h 30m&quot;) and beside the preferences&apos; period sliders. %1 is the hours, %2 the minutes. Write the hours as &quot;%1h&quot; does, with the same spacing.</extracomment>
        <translation>%1 val. %2 min</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>A duration in whole hours, in the status title (&quot;Work 2h&quot;) and beside the preferences&apos; period sliders. %1 is the hours.</extracomment>
        <translation>%1 val.</translation>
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
        <translation>Pristabdyta</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - Nuostatos</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Pranešimas</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>Versija </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Atveria numatytąją el. pašto programą naujam laiškui rašyti</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Atveria numatytąją naršyklę programos svetainėje</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Taip</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>If no mouse/keyboard activity for</source>
        <extracomment>A check box followed by a field for a number of minutes, the word &quot;minutes&quot; and a choice of &quot;Restart counter&quot; or &quot;Pause counter&quot;.</extracomment>
        <translation>Jei pelė/klaviatūra nenaudojama</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>min.</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>Paleisti skaitiklį iš naujo</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>Pristabdyti skaitiklį</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>Taikyti &amp;&amp; slėpti</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>Įrašo pakeitimus ir paslepia langą (programa lieka pasiekiama per jos piktogramą skydelio būsenos srityje)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>Rodyti šį langą paleidus programą</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>Paleisti programą prisijungus</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>Darbas:</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>Pertrauka:</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>Atidėjimas:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Taikyti</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Įrašyti pakeitimus</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>Jei taip pristabdysite skaitiklį, jis vėl pradės skaičiuoti, kai pajudinsite pelę ar paspausite klavišą.
</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The preferences window&apos;s tab of the work period&apos;s message and sound.</extracomment>
        <translation>Darbas</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The preferences window&apos;s tab of the break&apos;s message and sound.</extracomment>
        <translation>Pertrauka</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>Rodyti pranešimą prasidėjus darbui</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>Rodyti pranešimą prasidėjus pertraukai</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>Savas pranešimas (tuščia – standartinis pranešimas)</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>Lango fono spalva</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>Spustelėkite spalvai pasirinkti</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>Groti garsą prasidėjus darbui</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>Groti garsą prasidėjus pertraukai</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Perskaityti balsu</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>Groti</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>Garsis</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Slėpti</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Failas</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Taisa</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Išeiti</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Atšaukti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Iškirp&amp;ti</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopijuoti</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Į&amp;dėti</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Ištri&amp;nti</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Pažymėti viską</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>Laikas padaryti pertrauką nuo kompiuterio!</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>Pertrauka baigėsi, galite vėl naudotis kompiuteriu.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>Atidėti galima tik darbo arba pertraukos veiksenoje.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>Orvanti Dozel piktograma turėtų būti matoma skydelio būsenos srityje. Spustelėkite ją, kad atvertumėte programos meniu.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>Šiai programai reikia darbalaukio su sistemos dėklu (būsenos sritimi).</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>Ar norite atstatyti skaitiklį, kad pakeitimai įsigaliotų iš karto?</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>Naudotojo vadovas nerastas, jo trūksta.</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>Nepavyko atverti naudotojo vadovo.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Nepavyko įrašyti jūsų nustatymų į „%1“: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation> Orvanti Dozel veiks su jūsų nustatymais iki išjungimo.</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Nepavyko pakeisti automatinio paleidimo įrašo „%1“: %2.</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Orvanti Dozel laikrodis</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>Darbo trukmė</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>Pertraukos trukmė</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>Atidėjimo trukmė</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>Pasirinkta darbo trukmė</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>Pasirinkta pertraukos trukmė</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>Pasirinkta atidėjimo trukmė</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>Ilgesnė darbo trukmė</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>Trumpesnė darbo trukmė</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>Ilgesnė pertrauka</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>Trumpesnė pertrauka</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>Ilgesnis atidėjimas</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>Trumpesnis atidėjimas</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>Darbo garso garsis</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>Pertraukos garso garsis</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>Darbo garso garsio lygis</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>Pertraukos garso garsio lygis</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>Darbo garsas</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Pertraukos garsas</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>Savas darbo pranešimas</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>Savas pertraukos pranešimas</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>Neveiklumo minutės</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>Neveiklumo metu</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>Darbo pranešimo fono spalva</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>Pertraukos pranešimo fono spalva</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Pranešimai ir garsai</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>Pasirinkite spalvą:</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Pranešimas</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Klausimas</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>Šiai programai reikia darbalaukio su sistemos dėklu (būsenos sritimi). GNOME aplinkoje įdiekite gnome-shell-extension-appindicator, vėl prisijunkite ir įjunkite AppIndicator plėtinį.</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>Nepavyko atverti naudotojo vadovo. Tai failas „%1“: atverkite jį PDF žiūrykle.</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>Primena daryti reguliarias pertraukas nuo kompiuterio</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>nežinomas pačios programos kelias</translation>
    </message>
</context>
</TS>
