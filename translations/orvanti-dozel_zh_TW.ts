<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>開始/暫停</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>重設計時</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>延後 1 分鐘</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>延後 5 分鐘</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>延後自訂時間</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>切換模式</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>網站</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>結束 Orvanti Dozel</translation>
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
        <translation>%1小時%2分</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>A duration in whole hours, in the status title (&quot;Work 2h&quot;) and beside the preferences&apos; period sliders. %1 is the hours.</extracomment>
        <translation>%1小時</translation>
    </message>
    <message>
        <source>%1m</source>
        <extracomment>A duration in minutes, in the status title (&quot;Work 59m&quot;) and beside the preferences&apos; period sliders. %1 is the minutes.</extracomment>
        <translation>%1分鐘</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>The seconds left in the last minute of a period, in the status title (&quot;Work 45s&quot;). Keep it short: the panel has little room.</extracomment>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Status title while the cycle is paused. Keep it short.</extracomment>
        <translation>已暫停</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - 偏好設定</translation>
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
        <translation>開啟預設的電子郵件應用程式來撰寫郵件</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>在預設的網頁瀏覽器中開啟應用程式網站</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>滑鼠/鍵盤無操作達</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>重新開始計時</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>暫停計時</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>套用並隱藏</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>儲存變更並隱藏視窗（可透過通知區域中的圖示使用本程式）</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>啟動時顯示此視窗</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>登入時啟動</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>工作時長：</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>休息時長：</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>延後：</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>儲存變更</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>以此方式暫停的計時會在使用滑鼠或鍵盤時重新開始。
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
        <translation>工作開始時顯示訊息</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>休息開始時顯示訊息</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>自訂訊息（留空則使用標準訊息）</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>視窗背景顏色</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>按一下以設定顏色</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>工作開始時播放音效</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>休息開始時播放音效</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>朗讀訊息</translation>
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
        <translation>隱藏</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>結束(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪下(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全選(&amp;A)</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>該離開電腦休息一下了！</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>休息結束，可以繼續使用電腦了。</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>只能在工作或休息模式下延後。</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>Orvanti Dozel 的圖示應顯示在通知區域中，按一下即可開啟程式選單。</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>此應用程式需要具備系統匣（通知區域）的桌面環境。</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>是否重設計時以套用所做的變更？</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>找不到使用者手冊。</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>無法開啟使用者手冊。</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>無法將設定儲存至「%1」：%2。</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation>Orvanti Dozel 將沿用您的設定直到結束。</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>無法變更登入項目「%1」：%2。</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Orvanti Dozel 時鐘</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>工作時長</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>休息時長</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>延後時長</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>所選工作時長</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>所選休息時長</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>所選延後時長</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>延長工作時長</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>縮短工作時長</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>延長休息時長</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>縮短休息時長</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>延長延後時長</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>縮短延後時長</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>工作音效音量</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>休息音效音量</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>工作音效音量值</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>休息音效音量值</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>工作音效</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>休息音效</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>自訂工作訊息</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>自訂休息訊息</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>閒置分鐘數</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>閒置時</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>工作訊息背景顏色</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>休息訊息背景顏色</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>訊息與音效</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>選擇顏色：</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>此應用程式需要具備系統匣（通知區域）的桌面環境。在 GNOME 中，請安裝 gnome-shell-extension-appindicator，重新登入，再啟用 AppIndicator 擴充功能。</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>無法開啟使用者手冊。請用 PDF 檢視器開啟檔案「%1」。</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>提醒您定時離開電腦休息</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>程式本身的路徑不明</translation>
    </message>
</context>
</TS>
