<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>Запустити/Призупинити</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Скинути лічильник</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Відкласти на 1 хв</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Відкласти на 5 хв</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>Відкласти на вибраний час</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>Перемкнути режим</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Вебсайт</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>Вийти з Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>Робота %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <extracomment>The status title during a break. %1 is the time left: &quot;15m&quot;, &quot;1h 30m&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. Name the mode with the word of the preferences&apos; &quot;Break&quot; tab.</extracomment>
        <translation>Перерва %1</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <extracomment>A duration in hours and minutes, in the status title (&quot;Work 1h 30m&quot;) and beside the preferences&apos; period sliders. %1 is the hours, %2 the minutes. Write the hours as &quot;%1h&quot; does, with the same spacing.</extracomment>
        <translation>%1 год %2 хв</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>A duration in whole hours, in the status title (&quot;Work 2h&quot;) and beside the preferences&apos; period sliders. %1 is the hours.</extracomment>
        <translation>%1 год</translation>
    </message>
    <message>
        <source>%1m</source>
        <extracomment>A duration in minutes, in the status title (&quot;Work 59m&quot;) and beside the preferences&apos; period sliders. %1 is the minutes.</extracomment>
        <translation>%1 хв</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>The seconds left in the last minute of a period, in the status title (&quot;Work 45s&quot;). Keep it short: the panel has little room.</extracomment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Status title while the cycle is paused. Keep it short.</extracomment>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - Параметри</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Сповіщення</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>Версія </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Відкрити типову поштову програму, щоб написати листа</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Відкрити типовий браузер на сайті програми</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>If no mouse/keyboard activity for</source>
        <extracomment>A check box followed by a field for a number of minutes, the word &quot;minutes&quot; and a choice of &quot;Restart counter&quot; or &quot;Pause counter&quot;.</extracomment>
        <translation>При бездіяльності понад</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>хвилин</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>Запустити лічильник наново</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>Призупинити лічильник</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>Застосувати й сховати</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>Зберегти зміни та сховати вікно (програма доступна через свій значок в області сповіщень)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>Показувати це вікно під час запуску</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>Запускати під час входу в систему</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>Робота:</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>Перерва:</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>Відкласти:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Зберегти зміни</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>Якщо призупинити лічильник у такий спосіб, він знову запуститься, щойно ви скористаєтеся мишею чи клавіатурою.
</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The preferences window&apos;s tab of the work period&apos;s message and sound.</extracomment>
        <translation>Робота</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The preferences window&apos;s tab of the break&apos;s message and sound.</extracomment>
        <translation>Перерва</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>Показувати повідомлення на початку роботи</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>Показувати повідомлення на початку перерви</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>Власне повідомлення (порожньо — стандартне)</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>Колір тла вікна</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>Клацніть, щоб вибрати колір</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>Звуковий сигнал на початку роботи</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>Звуковий сигнал на початку перерви</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Читати вголос</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>Слухати</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>Гучн.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Сховати</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Вийти</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ви&amp;різати</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставити</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>В&amp;илучити</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Виді&amp;лити все</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>Час відпочити від комп&apos;ютера!</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>Перерву закінчено, можна знову працювати за комп&apos;ютером.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>Відкладати можна лише в режимі роботи або перерви.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>Значок Orvanti Dozel має з&apos;явитися в області сповіщень. Клацніть на ньому, щоб відкрити меню програми.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>Цій програмі потрібне робоче середовище з системним лотком (областю сповіщень).</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>Скинути лічильник, щоб зміни набули чинності?</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>Посібник користувача не знайдено.</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>Не вдалося відкрити посібник користувача.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Не вдалося зберегти налаштування у «%1»: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation> Orvanti Dozel працюватиме з цими налаштуваннями до виходу.</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Не вдалося змінити елемент автозапуску «%1»: %2.</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Годинник Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>Тривалість роботи</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>Тривалість перерви</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>Час відкладання</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>Вибрана тривалість роботи</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>Вибрана тривалість перерви</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>Вибраний час відкладання</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>Збільшити час роботи</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>Зменшити час роботи</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>Збільшити перерву</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>Зменшити перерву</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>Збільшити час відкладання</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>Зменшити час відкладання</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>Гучність сигналу роботи</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>Гучність сигналу перерви</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>Рівень гучності сигналу роботи</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>Рівень гучності сигналу перерви</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>Сигнал роботи</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Сигнал перерви</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>Власне повідомлення про роботу</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>Власне повідомлення про перерву</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>Хвилини бездіяльності</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>У разі бездіяльності</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>Колір тла повідомлення про роботу</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>Колір тла повідомлення про перерву</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Повідомлення та звуки</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>Виберіть колір:</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питання</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>Цій програмі потрібне робоче середовище з системним лотком (областю сповіщень). У GNOME установіть gnome-shell-extension-appindicator, увійдіть знову та ввімкніть розширення AppIndicator.</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>Не вдалося відкрити посібник користувача. Відкрийте файл «%1» переглядачем PDF.</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>Нагадує робити регулярні перерви в роботі за комп&apos;ютером</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>шлях до самої програми невідомий</translation>
    </message>
</context>
</TS>
