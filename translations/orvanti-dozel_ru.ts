<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>Запустить/Приостановить</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Сбросить счётчик</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Отложить на 1 мин</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Отложить на 5 мин</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>Отложить на заданное время</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>Переключить режим</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Веб-сайт</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>Выйти из Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>Работа %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <extracomment>The status title during a break. %1 is the time left: &quot;15m&quot;, &quot;1h 30m&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. Name the mode with the word of the preferences&apos; &quot;Break&quot; tab.</extracomment>
        <translation>Перерыв %1</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <extracomment>A duration in hours and minutes, in the status title (&quot;Work 1h 30m&quot;) and beside the preferences&apos; period sliders. %1 is the hours, %2 the minutes. Write the hours as &quot;%1h&quot; does, with the same spacing.</extracomment>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>A duration in whole hours, in the status title (&quot;Work 2h&quot;) and beside the preferences&apos; period sliders. %1 is the hours.</extracomment>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>%1m</source>
        <extracomment>A duration in minutes, in the status title (&quot;Work 59m&quot;) and beside the preferences&apos; period sliders. %1 is the minutes.</extracomment>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>The seconds left in the last minute of a period, in the status title (&quot;Work 45s&quot;). Keep it short: the panel has little room.</extracomment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Status title while the cycle is paused. Keep it short.</extracomment>
        <translation>Пауза</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - Параметры</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Уведомление</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>Версия </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Открыть почтовую программу по умолчанию, чтобы написать письмо</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Открыть браузер по умолчанию на сайте программы</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>If no mouse/keyboard activity for</source>
        <extracomment>A check box followed by a field for a number of minutes, the word &quot;minutes&quot; and a choice of &quot;Restart counter&quot; or &quot;Pause counter&quot;.</extracomment>
        <translation>При бездействии более</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>минут</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>Перезапустить счётчик</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>Приостановить счётчик</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>Применить и скрыть</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>Сохранить изменения и скрыть окно (программа доступна через значок в области уведомлений)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>Показывать это окно при запуске</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>Работа:</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>Перерыв:</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>Отложить:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>Если приостановить счётчик таким способом, он снова запустится, когда вы воспользуетесь мышью или клавиатурой.
</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The preferences window&apos;s tab of the work period&apos;s message and sound.</extracomment>
        <translation>Работа</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The preferences window&apos;s tab of the break&apos;s message and sound.</extracomment>
        <translation>Перерыв</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>Показывать сообщение в начале работы</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>Показывать сообщение в начале перерыва</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>Своё сообщение (пусто — стандартное)</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>Цвет фона окна</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>Щёлкните, чтобы выбрать цвет</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>Звуковой сигнал в начале работы</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>Звуковой сигнал в начале перерыва</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Читать вслух</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>Слушать</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>Громк.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Выделить в&amp;сё</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>Пора отдохнуть от компьютера!</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>Перерыв окончен, можно снова работать за компьютером.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>Откладывать можно только в режиме работы или перерыва.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>Значок Orvanti Dozel должен появиться в области уведомлений. Щёлкните по нему, чтобы открыть меню программы.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>Программе нужна среда рабочего стола с системным лотком (областью уведомлений).</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>Сбросить счётчик, чтобы изменения вступили в силу?</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>Руководство пользователя не найдено.</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>Не удалось открыть руководство пользователя.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Не удалось сохранить настройки в «%1»: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation> Orvanti Dozel будет использовать эти настройки до выхода.</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Не удалось изменить элемент автозапуска «%1»: %2.</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Часы Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>Длительность работы</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>Длительность перерыва</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>Время откладывания</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>Выбранная длительность работы</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>Выбранная длительность перерыва</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>Выбранное время откладывания</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>Увеличить время работы</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>Уменьшить время работы</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>Увеличить перерыв</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>Уменьшить перерыв</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>Увеличить время откладывания</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>Уменьшить время откладывания</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>Громкость сигнала работы</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>Громкость сигнала перерыва</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>Уровень громкости сигнала работы</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>Уровень громкости сигнала перерыва</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>Сигнал работы</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Сигнал перерыва</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>Своё сообщение о работе</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>Своё сообщение о перерыве</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>Минуты бездействия</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>При бездействии</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>Цвет фона сообщения о работе</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>Цвет фона сообщения о перерыве</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Сообщения и звуки</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>Выберите цвет:</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>Программе нужна среда рабочего стола с системным лотком (областью уведомлений). В GNOME установите gnome-shell-extension-appindicator, войдите в сеанс заново и включите расширение AppIndicator.</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>Не удалось открыть руководство пользователя. Откройте файл «%1» программой для просмотра PDF.</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>Напоминает делать регулярные перерывы в работе за компьютером</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>путь к самой программе неизвестен</translation>
    </message>
</context>
</TS>
