<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>Uruchom/Wstrzymaj</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Zeruj licznik</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Odłóż o 1 min</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Odłóż o 5 min</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>Odłóż o wybrany czas</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>Przełącz tryb</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Strona internetowa</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>Zakończ Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>Praca %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <extracomment>The status title during a break. %1 is the time left: &quot;15m&quot;, &quot;1h 30m&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. Name the mode with the word of the preferences&apos; &quot;Break&quot; tab.</extracomment>
        <translation>Przerwa %1</translation>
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
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - Preferencje</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Powiadomienie</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>Wersja </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Otwiera domyślny program pocztowy, aby napisać wiadomość</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Otwiera domyślną przeglądarkę na stronie programu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>If no mouse/keyboard activity for</source>
        <extracomment>A check box followed by a field for a number of minutes, the word &quot;minutes&quot; and a choice of &quot;Restart counter&quot; or &quot;Pause counter&quot;.</extracomment>
        <translation>Bez użycia myszy/klawiatury przez</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>minut</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>Uruchom licznik od nowa</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>Wstrzymaj licznik</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>Zastosuj i ukryj</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>Zapisuje zmiany i ukrywa okno (program jest dostępny przez ikonę w obszarze powiadomień)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>Pokazuj to okno przy uruchomieniu</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>Praca:</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>Przerwa:</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>Odłóż:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Zapisz zmiany</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>Licznik wstrzymany w ten sposób ruszy ponownie po użyciu myszy lub klawiatury.
</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The preferences window&apos;s tab of the work period&apos;s message and sound.</extracomment>
        <translation>Praca</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The preferences window&apos;s tab of the break&apos;s message and sound.</extracomment>
        <translation>Przerwa</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>Pokaż komunikat na początku pracy</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>Pokaż komunikat na początku przerwy</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>Własny komunikat (pusty oznacza standardowy)</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>Kolor tła okna</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>Kliknij, aby wybrać kolor</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>Odtwórz dźwięk na początku pracy</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>Odtwórz dźwięk na początku przerwy</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Czytaj na głos</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>Głośn.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>Czas na przerwę od komputera!</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>Przerwa się skończyła, możesz znów korzystać z komputera.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>Odkładanie działa tylko w trybie pracy lub przerwy.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>Ikona Orvanti Dozel powinna być widoczna w obszarze powiadomień. Kliknij ją, aby otworzyć menu programu.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>Ten program wymaga pulpitu z zasobnikiem systemowym (obszarem powiadomień).</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>Czy wyzerować licznik, aby uwzględnić zmiany?</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>Nie znaleziono podręcznika użytkownika.</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>Nie można otworzyć podręcznika użytkownika.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Nie udało się zapisać ustawień w „%1”: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation> Orvanti Dozel będzie używać tych ustawień do zamknięcia.</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Nie udało się zmienić elementu autostartu „%1”: %2.</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Zegar Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>Długość pracy</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>Długość przerwy</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>Czas odłożenia</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>Wybrana długość pracy</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>Wybrana długość przerwy</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>Wybrany czas odłożenia</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>Wydłuż pracę</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>Skróć pracę</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>Wydłuż przerwę</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>Skróć przerwę</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>Wydłuż odłożenie</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>Skróć odłożenie</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>Głośność dźwięku pracy</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>Głośność dźwięku przerwy</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>Poziom dźwięku pracy</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>Poziom dźwięku przerwy</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>Dźwięk pracy</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Dźwięk przerwy</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>Własny komunikat pracy</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>Własny komunikat przerwy</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>Minuty bezczynności</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>Przy bezczynności</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>Kolor tła komunikatu pracy</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>Kolor tła komunikatu przerwy</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Komunikaty i dźwięki</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>Wybierz kolor:</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>Ten program wymaga pulpitu z zasobnikiem systemowym (obszarem powiadomień). W GNOME zainstaluj gnome-shell-extension-appindicator, zaloguj się ponownie i włącz rozszerzenie AppIndicator.</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>Nie można otworzyć podręcznika użytkownika. Otwórz plik „%1” przeglądarką PDF.</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>Przypomina o regularnych przerwach od komputera</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>ścieżka samego programu jest nieznana</translation>
    </message>
</context>
</TS>
