#include "app/app.h"
#include "app/cycletimer.h"
#include "app/globals.h"
#include "notify/services.h"
#include "settings/mainwindow.h"
#include "settings/prefkeys.h"
#include "settings/prefs.h"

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
}

namespace Globals {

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
        // The sound as the preferences window shows it, saved or not.
        const QComboBox* sound = isBreak ? window->edBreakSound() : window->edWorkSound();
        const QSlider* volume = isBreak ? window->BreakVolume() : window->WorkVolume();
        PlaySound(sound->currentText(), volume->value());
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
    MainWindow::Instance()->TheTimer()->SetRepeating();
    App::Instance()->MakeMenuTitle();
}

void DoPostpone(int minutes) {
    if (MainWindow::Instance()->TheTimer()->IsOff()) {
        NotifyUser(QLatin1String(PostponePausedText), false);
        return;
    }
    if (minutes == -1)
        minutes = PrefKeys::Number("PostponeMins");
    Target += minutes * 60;
    if (Target > MaxTargetSeconds)
        Target = MaxTargetSeconds;
    App::Instance()->MakeMenuTitle();
}

int IdleMinutesFrom(const QString& text) {
    const int minutes = PrefKeys::ToNumber(text);
    return (minutes < 1 || minutes > 60) ? 10 : minutes;
}

} // namespace Globals
