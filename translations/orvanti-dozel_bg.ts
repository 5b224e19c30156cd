<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>Пускане/Пауза</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Нулиране на брояча</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Отлагане с 1 мин</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Отлагане с 5 мин</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>Отлагане с избраното време</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>Смяна на режима</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощ</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Уеб сайт</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Относно</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>Спиране на Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>Работа %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <extracomment>The status title during a break. %1 is the time left: &quot;15m&quot;, &quot;1h 30m&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. Name the mode with the word of the preferences&apos; &quot;Break&quot; tab.</extracomment>
        <translation>Почивка %1</translation>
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
        <translation> - Настройки</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Известие</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>Версия </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Отваряне на стандартната програма за е-поща за писане на писмо</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Отваряне на уеб сайта на програмата в стандартния уеб четец</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>If no mouse/keyboard activity for</source>
        <extracomment>A check box followed by a field for a number of minutes, the word &quot;minutes&quot; and a choice of &quot;Restart counter&quot; or &quot;Pause counter&quot;.</extracomment>
        <translation>Ако няма работа с мишката/клавиатурата</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>минути</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>Рестартиране на брояча</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>Пауза на брояча</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>Приложи и скрий</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>Запазване на промените и скриване на прозореца (програмата остава достъпна чрез иконата си в областта за уведомяване на панела)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>Показване на прозореца при стартиране</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>Стартиране при влизане</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>Работа:</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>Почивка:</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>Отлагане:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Приложи</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Запазване на промените</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>Спреният по този начин брояч отново тръгва, щом използвате мишката или клавиатурата.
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
        <translation>Почивка</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>Съобщение при начало на работа</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>Съобщение при начало на почивка</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>Собствено съобщение (празно = стандартното)</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>Цвят на фона на прозореца</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>Щракнете, за да изберете цвят</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>Звук при начало на работа</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>Звук при начало на почивка</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Прочитане на глас</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>Пусни</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>Сила</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрий</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редактиране</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Спиране</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отмяна</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Изрязване</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копиране</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Поставяне</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Из&amp;триване</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Избиране на &amp;всичко</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>Време е за почивка от компютъра!</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>Почивката свърши, можете отново да работите на компютъра.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>Отлагането е възможно само в режим на работа или почивка.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>Иконата на Orvanti Dozel би трябвало да се вижда в областта за уведомяване на панела. Щракнете върху нея, за да отворите менюто на програмата.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>Тази програма изисква работна среда с област за уведомяване (системен поднос).</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>Да се нулира ли броячът, за да важат промените веднага?</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>Ръководството на потребителя не е намерено.</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>Ръководството на потребителя не може да бъде отворено.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Настройките не може да бъдат запазени в „%1“: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation> Orvanti Dozel продължава с настройките ви до спирането си.</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Записът за автоматично стартиране „%1“ не може да бъде променен: %2.</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Часовник на Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>Продължителност на работата</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>Продължителност на почивката</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>Продължителност на отлагането</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>Избрана продължителност на работата</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>Избрана продължителност на почивката</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>Избрана продължителност на отлагането</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>По-дълга работа</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>По-кратка работа</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>По-дълга почивка</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>По-кратка почивка</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>По-дълго отлагане</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>По-кратко отлагане</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>Сила на звука при работа</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>Сила на звука при почивка</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>Ниво на силата на звука при работа</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>Ниво на силата на звука при почивка</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>Звук при работа</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Звук при почивка</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>Собствено съобщение за работа</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>Собствено съобщение за почивка</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>Минути без активност</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>При липса на активност</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>Цвят на фона на съобщението за работа</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>Цвят на фона на съобщението за почивка</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Съобщения и звуци</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>Изберете цвят:</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Известие</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Въпрос</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>Тази програма изисква работна среда с област за уведомяване (системен поднос). В GNOME инсталирайте gnome-shell-extension-appindicator, влезте отново и включете разширението AppIndicator.</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>Ръководството на потребителя не може да бъде отворено. Това е файлът „%1“: отворете го с програма за преглед на PDF.</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>Напомня ви да правите редовни почивки от компютъра</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>собственият път на програмата е неизвестен</translation>
    </message>
</context>
</TS>
