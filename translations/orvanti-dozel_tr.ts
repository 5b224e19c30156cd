<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>Başlat/Duraklat</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Sayacı sıfırla</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>1 dk ertele</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>5 dk ertele</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>Seçilen süre kadar ertele</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>Modu değiştir</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Web sitesi</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>Orvanti Dozel’den çık</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>Çalışma %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <extracomment>The status title during a break. %1 is the time left: &quot;15m&quot;, &quot;1h 30m&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. Name the mode with the word of the preferences&apos; &quot;Break&quot; tab.</extracomment>
        <translation>Mola %1</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <extracomment>A duration in hours and minutes, in the status title (&quot;Work 1h 30m&quot;) and beside the preferences&apos; period sliders. %1 is the hours, %2 the minutes. Write the hours as &quot;%1h&quot; does, with the same spacing.</extracomment>
        <translation>%1 sa %2 dk</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>A duration in whole hours, in the status title (&quot;Work 2h&quot;) and beside the preferences&apos; period sliders. %1 is the hours.</extracomment>
        <translation>%1 sa</translation>
    </message>
    <message>
        <source>%1m</source>
        <extracomment>A duration in minutes, in the status title (&quot;Work 59m&quot;) and beside the preferences&apos; period sliders. %1 is the minutes.</extracomment>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>The seconds left in the last minute of a period, in the status title (&quot;Work 45s&quot;). Keep it short: the panel has little room.</extracomment>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Status title while the cycle is paused. Keep it short.</extracomment>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - Tercihler</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Bildirim</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>Sürüm </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>E-posta yazmak için varsayılan e-posta uygulamasını açar</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Varsayılan web tarayıcısında uygulamanın web sitesini açar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>If no mouse/keyboard activity for</source>
        <extracomment>A check box followed by a field for a number of minutes, the word &quot;minutes&quot; and a choice of &quot;Restart counter&quot; or &quot;Pause counter&quot;.</extracomment>
        <translation>Fare/klavye kullanılmazsa</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>dakika</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>Sayacı yeniden başlat</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>Sayacı duraklat</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>Uygula ve gizle</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>Değişiklikleri kaydeder ve pencereyi gizler (uygulamaya paneldeki bildirim alanında bulunan simgesinden ulaşılır)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>Uygulama başlarken bu pencereyi göster</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>Oturum açılınca başlat</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>Çalışma:</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>Mola:</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>Erteleme:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Değişiklikleri kaydet</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>Sayacı bu yolla duraklatırsanız, fare ya da klavye kullanıldığında yeniden başlar.
</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The preferences window&apos;s tab of the work period&apos;s message and sound.</extracomment>
        <translation>Çalışma</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The preferences window&apos;s tab of the break&apos;s message and sound.</extracomment>
        <translation>Mola</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>Çalışma başlarken bir ileti göster</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>Mola başlarken bir ileti göster</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>Özel ileti (standart ileti için boş bırakın)</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>Pencere arka plan rengi</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>Renk seçmek için tıklayın</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>Çalışma başlarken bir ses çal</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>Mola başlarken bir ses çal</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>İletiyi sesli oku</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>Dinle</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Çık</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kes</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opyala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Yapıştır</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tümünü seç</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>Bilgisayara ara verme zamanı!</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>Mola bitti, bilgisayarı yeniden kullanabilirsiniz.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>Erteleme yalnızca çalışma ya da mola sırasında kullanılabilir.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>Orvanti Dozel simgesi paneldeki bildirim alanında görünmeli. Uygulamanın menüsünü açmak için simgeye tıklayın.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>Bu uygulama sistem tepsisi (bildirim alanı) olan bir masaüstü gerektirir.</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>Değişikliklerin geçerli olması için sayaç sıfırlansın mı?</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>Kullanım kılavuzu bulunamadı.</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>Kullanım kılavuzu açılamıyor.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Ayarlarınız “%1” konumuna kaydedilemedi: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation> Orvanti Dozel kapanana kadar ayarlarınızla çalışmaya devam eder.</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Oturum açma öğesi “%1” değiştirilemedi: %2.</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Orvanti Dozel saati</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>Çalışma süresi</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>Mola süresi</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>Erteleme süresi</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>Seçilen çalışma süresi</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>Seçilen mola süresi</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>Seçilen erteleme süresi</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>Çalışma süresini uzat</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>Çalışma süresini kısalt</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>Molayı uzat</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>Molayı kısalt</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>Ertelemeyi uzat</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>Ertelemeyi kısalt</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>Çalışma sesinin düzeyi</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>Mola sesinin düzeyi</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>Çalışma sesinin düzey değeri</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>Mola sesinin düzey değeri</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>Çalışma sesi</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Mola sesi</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>Özel çalışma iletisi</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>Özel mola iletisi</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>Boşta geçen dakika</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>Boştayken</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>Çalışma iletisinin arka plan rengi</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>Mola iletisinin arka plan rengi</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>İletiler ve sesler</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>Bir renk seçin:</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Soru</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>Bu uygulama sistem tepsisi (bildirim alanı) olan bir masaüstü gerektirir. GNOME’da gnome-shell-extension-appindicator paketini kurun, yeniden oturum açın ve AppIndicator uzantısını etkinleştirin.</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>Kullanım kılavuzu açılamıyor. Dosya “%1”: bir PDF görüntüleyiciyle açın.</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>Bilgisayardan düzenli mola vermenizi hatırlatır</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>programın kendi yolu bilinmiyor</translation>
    </message>
</context>
</TS>
