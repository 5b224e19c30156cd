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
        <translation>Відкласти на 1 хв</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <translation>Відкласти на 5 хв</translation>
    </message>
    <message>
        <source>Postpone custom</source>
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
        <extracomment>Status title before the time left, as in 'Work 59m'. Keep it short.</extracomment>
        <source>Work </source>
        <translation>Робота </translation>
    </message>
    <message>
        <extracomment>Status title before the time left, as in 'Break 15m'. Keep it short.</extracomment>
        <source>Break </source>
        <translation>Перерва </translation>
    </message>
    <message>
        <extracomment>Status title in work mode: %1 is the time left, as in 'Work 59m'. Keep it short.</extracomment>
        <source>Work %1</source>
        <translation>Робота %1</translation>
    </message>
    <message>
        <extracomment>Status title in break mode: %1 is the time left, as in 'Break 15m'. Keep it short.</extracomment>
        <source>Break %1</source>
        <translation>Перерва %1</translation>
    </message>
    <message>
        <extracomment>Hours (%1) and minutes (%2), as in '1h 30m', in the status title and beside the preferences' sliders. Keep it short: it must fit a small label.</extracomment>
        <source>%1h %2m</source>
        <translation>%1год %2хв</translation>
    </message>
    <message>
        <extracomment>Whole hours, as in '2h', in the status title and beside the preferences' sliders. Keep it short.</extracomment>
        <source>%1h</source>
        <translation>%1 год</translation>
    </message>
    <message>
        <extracomment>Minutes, as in '59m', in the status title and beside the preferences' sliders. Keep it short.</extracomment>
        <source>%1m</source>
        <translation>%1 хв</translation>
    </message>
    <message>
        <extracomment>Seconds left in the last minute, as in '30s', in the status title. Keep it short.</extracomment>
        <source>%1s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <extracomment>Status title while the cycle is paused. Keep it short.</extracomment>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <extracomment>The widest title the status item can show, for the panel to reserve its room: write the wider of the work and break words followed by 9h 59m.</extracomment>
        <source>Break 9h 59m</source>
        <translation>Перерва 9h 59m</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <translation> - Параметри</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Сповіщення</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Версія </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Відкрити типову поштову програму, щоб написати листа</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications' website</source>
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
        <translation>При бездіяльності понад</translation>
    </message>
    <message>
        <source>minutes</source>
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
        <extracomment>Button; &amp;&amp; shows one ampersand.</extracomment>
        <source>Apply &amp;&amp; hide</source>
        <translation>Гаразд і сховати</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it's icon in the status area on the menu bar)</source>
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
        <translation>Робота</translation>
    </message>
    <message>
        <source>Break</source>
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
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <source>Play</source>
        <translation>Слухати</translation>
    </message>
    <message>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <source>Volume</source>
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
        <translation>Час відпочити від комп'ютера!</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>Перерву закінчено, можна знову працювати за комп'ютером.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>Відкладати можна лише в режимі роботи або перерви.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application's menu.</source>
        <translation>Значок Orvanti Dozel має з'явитися в області сповіщень. Клацніть на ньому, щоб відкрити меню програми.</translation>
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
        <source>Your settings could not be saved in "%1": %2.</source>
        <translation>Не вдалося зберегти налаштування у «%1»: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <translation> Orvanti Dozel працюватиме з цими налаштуваннями до виходу.</translation>
    </message>
    <message>
        <source>The log-in item "%1" could not be changed: %2.</source>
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
        <source>Message background colour</source>
        <translation>Колір тла повідомлення</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Повідомлення та звуки</translation>
    </message>
    <message>
        <source>Pick a color:</source>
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
</context>
</TS>
