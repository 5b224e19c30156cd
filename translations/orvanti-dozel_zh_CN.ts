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
        <translation>推迟 1 分钟</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <translation>推迟 5 分钟</translation>
    </message>
    <message>
        <source>Postpone custom</source>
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
        <extracomment>Status title before the time left, as in 'Work 59m'. Keep it short.</extracomment>
        <source>Work </source>
        <translation>工作 </translation>
    </message>
    <message>
        <extracomment>Status title before the time left, as in 'Break 15m'. Keep it short.</extracomment>
        <source>Break </source>
        <translation>休息 </translation>
    </message>
    <message>
        <extracomment>Status title in work mode: %1 is the time left, as in 'Work 59m'. Keep it short.</extracomment>
        <source>Work %1</source>
        <translation>工作 %1</translation>
    </message>
    <message>
        <extracomment>Status title in break mode: %1 is the time left, as in 'Break 15m'. Keep it short.</extracomment>
        <source>Break %1</source>
        <translation>休息 %1</translation>
    </message>
    <message>
        <extracomment>Hours (%1) and minutes (%2), as in '1h 30m', in the status title and beside the preferences' sliders. Keep it short: it must fit a small label.</extracomment>
        <source>%1h %2m</source>
        <translation>%1小时%2分</translation>
    </message>
    <message>
        <extracomment>Whole hours, as in '2h', in the status title and beside the preferences' sliders. Keep it short.</extracomment>
        <source>%1h</source>
        <translation>%1小时</translation>
    </message>
    <message>
        <extracomment>Minutes, as in '59m', in the status title and beside the preferences' sliders. Keep it short.</extracomment>
        <source>%1m</source>
        <translation>%1分钟</translation>
    </message>
    <message>
        <extracomment>Seconds left in the last minute, as in '30s', in the status title. Keep it short.</extracomment>
        <source>%1s</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <extracomment>Status title while the cycle is paused. Keep it short.</extracomment>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <extracomment>The widest title the status item can show, for the panel to reserve its room: write the wider of the work and break words followed by 9h 59m.</extracomment>
        <source>Break 9h 59m</source>
        <translation>休息 9h 59m</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <translation> - 首选项</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - 通知</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>版本 </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>打开默认电子邮件应用程序撰写邮件</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications' website</source>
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
        <translation>鼠标/键盘无操作达</translation>
    </message>
    <message>
        <source>minutes</source>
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
        <extracomment>Button; &amp;&amp; shows one ampersand.</extracomment>
        <source>Apply &amp;&amp; hide</source>
        <translation>应用并隐藏</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it's icon in the status area on the menu bar)</source>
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
        <translation>工作</translation>
    </message>
    <message>
        <source>Break</source>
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
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <source>Volume</source>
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
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application's menu.</source>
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
        <source>Your settings could not be saved in "%1": %2.</source>
        <translation>无法将设置保存到“%1”：%2。</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <translation>Orvanti Dozel 将沿用您的设置直到退出。</translation>
    </message>
    <message>
        <source>The log-in item "%1" could not be changed: %2.</source>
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
        <source>Message background colour</source>
        <translation>消息背景颜色</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>消息和声音</translation>
    </message>
    <message>
        <source>Pick a color:</source>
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
</context>
</TS>
