<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>開始/一時停止</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>カウンターをリセット</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>1 分延期</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>5 分延期</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>指定時間だけ延期</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>モードを切り替え</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>ウェブサイト</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>Orvanti Dozel を終了</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>作業 %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <extracomment>The status title during a break. %1 is the time left: &quot;15m&quot;, &quot;1h 30m&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. Name the mode with the word of the preferences&apos; &quot;Break&quot; tab.</extracomment>
        <translation>休憩 %1</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <extracomment>A duration in hours and minutes, in the status title (&quot;Work 1h 30m&quot;) and beside the preferences&apos; period sliders. %1 is the hours, %2 the minutes. Write the hours as &quot;%1h&quot; does, with the same spacing.</extracomment>
        <translation>%1時間%2分</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>A duration in whole hours, in the status title (&quot;Work 2h&quot;) and beside the preferences&apos; period sliders. %1 is the hours.</extracomment>
        <translation>%1時間</translation>
    </message>
    <message>
        <source>%1m</source>
        <extracomment>A duration in minutes, in the status title (&quot;Work 59m&quot;) and beside the preferences&apos; period sliders. %1 is the minutes.</extracomment>
        <translation>%1分</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>The seconds left in the last minute of a period, in the status title (&quot;Work 45s&quot;). Keep it short: the panel has little room.</extracomment>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Status title while the cycle is paused. Keep it short.</extracomment>
        <translation>一時停止</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - 設定</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - 通知</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>バージョン </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>既定のメールアプリケーションを開いてメールを作成します</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>既定のウェブブラウザーでアプリケーションのウェブサイトを開きます</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>If no mouse/keyboard activity for</source>
        <extracomment>A check box followed by a field for a number of minutes, the word &quot;minutes&quot; and a choice of &quot;Restart counter&quot; or &quot;Pause counter&quot;.</extracomment>
        <translation>マウス/キーボードの操作がない時間</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>分</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>カウンターを再スタート</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>カウンターを一時停止</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>適用して隠す</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>変更を保存してウィンドウを隠します (アプリケーションには通知領域のアイコンからアクセスできます)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>起動時にこのウィンドウを表示</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>作業時間:</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>休憩時間:</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>延期:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>変更を保存</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>この方法で一時停止したカウンターは、マウスかキーボードを使うと再開します。
</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The preferences window&apos;s tab of the work period&apos;s message and sound.</extracomment>
        <translation>作業</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The preferences window&apos;s tab of the break&apos;s message and sound.</extracomment>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>作業開始時にメッセージを表示</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>休憩開始時にメッセージを表示</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>独自のメッセージ (空欄なら標準のメッセージ)</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>ウィンドウの背景色</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>クリックして色を選択</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>作業開始時にサウンドを再生</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>休憩開始時にサウンドを再生</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>メッセージを読み上げる</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>再生</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>音量</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>コンピューターから離れて休憩しましょう！</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>休憩は終わりです。コンピューターの使用を再開できます。</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>延期は作業中か休憩中にのみ使えます。</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>Orvanti Dozel のアイコンが通知領域に表示されます。クリックするとアプリケーションのメニューが開きます。</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>このアプリケーションにはシステムトレイ (通知領域) のあるデスクトップが必要です。</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>変更を反映するためにカウンターをリセットしますか？</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>ユーザーマニュアルが見つかりません。</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>ユーザーマニュアルを開けません。</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>設定を「%1」に保存できませんでした: %2。</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation>Orvanti Dozel は終了するまでこの設定で動作します。</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>ログイン項目「%1」を変更できませんでした: %2。</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Orvanti Dozel の時計</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>作業時間の長さ</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>休憩時間の長さ</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>延期する時間</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>選択した作業時間</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>選択した休憩時間</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>選択した延期時間</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>作業時間を延ばす</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>作業時間を縮める</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>休憩時間を延ばす</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>休憩時間を縮める</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>延期時間を延ばす</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>延期時間を縮める</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>作業サウンドの音量</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>休憩サウンドの音量</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>作業サウンドの音量レベル</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>休憩サウンドの音量レベル</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>作業サウンド</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>休憩サウンド</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>独自の作業メッセージ</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>独自の休憩メッセージ</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>無操作の分数</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>無操作のとき</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>作業メッセージの背景色</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>休憩メッセージの背景色</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>メッセージとサウンド</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>色を選択:</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>このアプリケーションにはシステムトレイ (通知領域) のあるデスクトップが必要です。GNOME では gnome-shell-extension-appindicator をインストールし、再ログインして AppIndicator 拡張機能を有効にしてください。</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>ユーザーマニュアルを開けません。ファイルは「%1」です。PDF ビューアーで開いてください。</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>コンピューターから定期的に休憩を取るよう促します</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>プログラム自身のパスが不明です</translation>
    </message>
</context>
</TS>
