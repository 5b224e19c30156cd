<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>开始/暂停</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>重置计时</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>推迟 1 分钟</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>推迟 5 分钟</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>推迟自定义时长</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>切换模式</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>退出 Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>工作 %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <extracomment>The status title during a break. %1 is the time left: &quot;15m&quot;, &quot;1h 30m&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. Name the mode with the word of the preferences&apos; &quot;Break&quot; tab.</extracomment>
        <translation>休息 %1</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <extracomment>A duration in hours and minutes, in the status title (&quot;Work 1h 30m&quot;) and beside the preferences&apos; period sliders. %1 is the hours, %2 the minutes. Write the hours as &quot;%1h&quot; does, with the same spacing.</extracomment>
        <translation>%1小时%2分</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>A duration in whole hours, in the status title (&quot;Work 2h&quot;) and beside the preferences&apos; period sliders. %1 is the hours.</extracomment>
        <translation>%1小时</translation>
    </message>
    <message>
        <source>%1m</source>
        <extracomment>A duration in minutes, in the status title (&quot;Work 59m&quot;) and beside the preferences&apos; period sliders. %1 is the minutes.</extracomment>
        <translation>%1分钟</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>The seconds left in the last minute of a period, in the status title (&quot;Work 45s&quot;). Keep it short: the panel has little room.</extracomment>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Status title while the cycle is paused. Keep it short.</extracomment>
        <translation>已暂停</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - 首选项</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - 通知</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>版本 </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>打开默认电子邮件应用程序撰写邮件</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>在默认网页浏览器中打开应用程序网站</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>If no mouse/keyboard activity for</source>
        <extracomment>A check box followed by a field for a number of minutes, the word &quot;minutes&quot; and a choice of &quot;Restart counter&quot; or &quot;Pause counter&quot;.</extracomment>
        <translation>鼠标/键盘无操作达</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>重新开始计时</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>暂停计时</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>应用并隐藏</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>保存更改并隐藏窗口（可通过通知区域中的图标访问本程序）</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>启动时显示此窗口</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>工作时长：</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>休息时长：</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>推迟：</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>以此方式暂停的计时会在使用鼠标或键盘时重新开始。
</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The preferences window&apos;s tab of the work period&apos;s message and sound.</extracomment>
        <translation>工作</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The preferences window&apos;s tab of the break&apos;s message and sound.</extracomment>
        <translation>休息</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>工作开始时显示消息</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>休息开始时显示消息</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>自定义消息（留空则使用标准消息）</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>窗口背景颜色</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>单击以设置颜色</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>工作开始时播放声音</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>休息开始时播放声音</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>朗读消息</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>播放</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>音量</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>该离开电脑休息一下了！</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>休息结束，可以继续使用电脑了。</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>只能在工作或休息模式下推迟。</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>Orvanti Dozel 的图标应显示在通知区域中，单击它即可打开程序菜单。</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>此应用程序需要带有系统托盘（通知区域）的桌面。</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>是否重置计时以应用所做的更改？</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>找不到用户手册。</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>无法打开用户手册。</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>无法将设置保存到“%1”：%2。</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation>Orvanti Dozel 将沿用您的设置直到退出。</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>无法更改登录项“%1”：%2。</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Orvanti Dozel 时钟</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>工作时长</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>休息时长</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>推迟时长</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>所选工作时长</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>所选休息时长</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>所选推迟时长</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>延长工作时长</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>缩短工作时长</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>延长休息时长</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>缩短休息时长</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>延长推迟时长</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>缩短推迟时长</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>工作提示音音量</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>休息提示音音量</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>工作提示音音量值</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>休息提示音音量值</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>工作提示音</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>休息提示音</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>自定义工作消息</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>自定义休息消息</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>空闲分钟数</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>空闲时</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>工作消息背景颜色</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>休息消息背景颜色</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>消息和声音</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>选择颜色：</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>此应用程序需要带有系统托盘（通知区域）的桌面。在 GNOME 中，请安装 gnome-shell-extension-appindicator，重新登录，然后启用 AppIndicator 扩展。</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>无法打开用户手册。请用 PDF 阅读器打开文件“%1”。</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>提醒您定期离开电脑休息</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>程序自身的路径未知</translation>
    </message>
</context>
</TS>
