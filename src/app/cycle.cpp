#include "app/app.h"
#include "app/cycletimer.h"
#include "app/globals.h"
#include "notify/services.h"
#include "settings/mainwindow.h"
#include "settings/prefkeys.h"
#include "settings/prefs.h"
#include "statusbar/statusitem.h"

#include <QComboBox>
#include <QSlider>

void App::SetMode(bool toggle) {
    using namespace Globals;
    CycleTimer* timer = MainWindow::Instance()->TheTimer();
    timer->SwitchOff();
    if (toggle)
        Mode = Mode == ModeWork ? ModeBreak : ModeWork;
    Counter = 0;
    Target = PrefKeys::Number(Mode == ModeWork ? "WorkMins" : "BreakMins");
    Target *= 60;
    timer->SetRepeating();
    MakeMenuTitle();
    timer->Reschedule();
}

namespace Globals {

namespace {
// A stored sound name as the preferences window shows it: empty means
// "Tink", letter case does not matter, an unknown name selects nothing.
QString StoredSoundName(const char* key) {
    QString stored = GetPref(QLatin1String(key));
    if (stored.isEmpty())
        stored = QStringLiteral("Tink");
    for (const QString& name : MainWindow::SoundNames()) {
        if (name.compare(stored, Qt::CaseInsensitive) == 0)
            return name;
    }
    return QString();
}
} // namespace

void TheTimerTick() {
    App* app = App::Instance();
    app->MakeMenuTitle();
    ++Counter;
    if (Counter >= Target) {
        Counter = 0;
        app->SetMode(true);
        AnnouncePeriod();
    }
    MainWindow::Instance()->TheTimer()->RestartCountdown();
}

void AnnouncePeriod() {
    const bool isBreak = Mode == ModeBreak;
    MainWindow* window = MainWindow::Instance();

    bool soundAsked = false;
    if (PrefKeys::Flag(isBreak ? "PlayBreakSound" : "PlayWorkSound")) {
        QString name;
        int volume = 0;
        if (window->Loaded()) {
            // The sound as the preferences window shows it, saved or not.
            name = (isBreak ? window->edBreakSound() : window->edWorkSound())->currentText();
            volume = (isBreak ? window->BreakVolume() : window->WorkVolume())->value();
        } else {
            // The window's controls are still empty before it is first
            // opened: take the stored choice, read as the window would.
            name = StoredSoundName(isBreak ? "BreakSound" : "WorkSound");
            volume = PrefKeys::Number(isBreak ? "BreakVolume" : "WorkVolume");
        }
        PlaySound(name, volume);
        soundAsked = true;
    }

    if (!PrefKeys::Flag(isBreak ? "BreakMsg" : "WorkMsg"))
        return;
    QString text = GetPref(QLatin1String(isBreak ? "BreakCustom" : "WorkCustom"));
    if (text.isEmpty())
        text = QLatin1String(isBreak ? StandardBreakText : StandardWorkText);
    if (PrefKeys::Flag(isBreak ? "BreakSpeak" : "WorkSpeak")) {
        // Let the sound be heard before the voice.
        if (soundAsked)
            Notifications().Delay(1.5);
        Speak(text);
    }
    MsgUser(text, true);
}

void Stop() {
    MainWindow::Instance()->TheTimer()->SwitchOff();
    App::Instance()->MakeMenuTitle();
}

void Resume() {
    CycleTimer* timer = MainWindow::Instance()->TheTimer();
    timer->SetRepeating();
    App::Instance()->MakeMenuTitle();
    timer->Reschedule();
}

void DoPostpone(int minutes) {
    CycleTimer* timer = MainWindow::Instance()->TheTimer();
    if (timer->IsOff()) {
        NotifyUser(QLatin1String(PostponePausedText), false);
        return;
    }
    timer->CatchUp();
    if (minutes == -1)
        minutes = PrefKeys::Number("PostponeMins");
    Target += minutes * 60;
    if (Target > MaxTargetSeconds)
        Target = MaxTargetSeconds;
    App::Instance()->MakeMenuTitle();
    timer->Reschedule();
}

int QuietTicks() {
    const App* app = App::Instance();
    if (!app || !app->statusitem)
        return 0;
    const QString shown = app->statusitem->Title();
    // Tick n from now shows the title of Counter + n and then counts; it is
    // quiet when that title is the one shown and it does not end the period.
    int quiet = 0;
    while (quiet < 3600 && Counter + quiet + 1 < Target &&
           MenuTitle(true, Mode, Counter + quiet, Target) == shown)
        ++quiet;
    return quiet;
}

} // namespace Globals
