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
        <translation>1 dk ertele</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <translation>5 dk ertele</translation>
    </message>
    <message>
        <source>Postpone custom</source>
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
        <translation>Orvanti Dozel'den çık</translation>
    </message>
    <message>
        <extracomment>Status title before the time left, as in 'Work 59m'. Keep it short.</extracomment>
        <source>Work </source>
        <translation>Çalışma </translation>
    </message>
    <message>
        <extracomment>Status title before the time left, as in 'Break 15m'. Keep it short.</extracomment>
        <source>Break </source>
        <translation>Mola </translation>
    </message>
    <message>
        <extracomment>Status title in work mode: %1 is the time left, as in 'Work 59m'. Keep it short.</extracomment>
        <source>Work %1</source>
        <translation>Çalışma %1</translation>
    </message>
    <message>
        <extracomment>Status title in break mode: %1 is the time left, as in 'Break 15m'. Keep it short.</extracomment>
        <source>Break %1</source>
        <translation>Mola %1</translation>
    </message>
    <message>
        <extracomment>Hours (%1) and minutes (%2), as in '1h 30m', in the status title and beside the preferences' sliders. Keep it short: it must fit a small label.</extracomment>
        <source>%1h %2m</source>
        <translation>%1 sa %2 dk</translation>
    </message>
    <message>
        <extracomment>Whole hours, as in '2h', in the status title and beside the preferences' sliders. Keep it short.</extracomment>
        <source>%1h</source>
        <translation>%1 sa</translation>
    </message>
    <message>
        <extracomment>Minutes, as in '59m', in the status title and beside the preferences' sliders. Keep it short.</extracomment>
        <source>%1m</source>
        <translation>%1 dk</translation>
    </message>
    <message>
        <extracomment>Seconds left in the last minute, as in '30s', in the status title. Keep it short.</extracomment>
        <source>%1s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <extracomment>Status title while the cycle is paused. Keep it short.</extracomment>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <extracomment>The widest title the status item can show, for the panel to reserve its room: write the wider of the work and break words followed by 9h 59m.</extracomment>
        <source>Break 9h 59m</source>
        <translation>Çalışma 9h 59m</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <translation> - Tercihler</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Bildirim</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Sürüm </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>E-posta yazmak için varsayılan e-posta uygulamasını açar</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications' website</source>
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
        <translation>Fare/klavye kullanılmazsa</translation>
    </message>
    <message>
        <source>minutes</source>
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
        <extracomment>Button; &amp;&amp; shows one ampersand.</extracomment>
        <source>Apply &amp;&amp; hide</source>
        <translation>Uygula ve gizle</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it's icon in the status area on the menu bar)</source>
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
        <translation>Çalışma</translation>
    </message>
    <message>
        <source>Break</source>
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
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <source>Play</source>
        <translation>Dinle</translation>
    </message>
    <message>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <source>Volume</source>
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
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application's menu.</source>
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
        <source>Your settings could not be saved in "%1": %2.</source>
        <translation>Ayarlarınız "%1" konumuna kaydedilemedi: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <translation> Orvanti Dozel kapanana kadar ayarlarınızla çalışmaya devam eder.</translation>
    </message>
    <message>
        <source>The log-in item "%1" could not be changed: %2.</source>
        <translation>Oturum açma öğesi "%1" değiştirilemedi: %2.</translation>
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
        <source>Message background colour</source>
        <translation>İleti arka plan rengi</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>İletiler ve sesler</translation>
    </message>
    <message>
        <source>Pick a color:</source>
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
</context>
</TS>
