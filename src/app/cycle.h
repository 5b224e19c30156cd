#pragma once

#include "app/cyclemodes.h"
#include "app/cyclestate.h"
#include "app/cycletimer.h"
#include "notices/services.h"
#include "settings/cycleface.h"
#include "settings/prefkeys.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The work/break cycle: which mode runs, how many seconds of its period have
// passed and how long the period is, and the one-second timer that counts
// them. At a period's end it switches mode and announces the new period with
// the sound, speech and message the user chose.
//
// It talks to the rest of the program through what it is wired to
// (notification services, a settings reader, a clock) and through its
// signals; it knows no window and no tray.
class Cycle : public QObject, public CycleFace, public CycleModes {
    Q_OBJECT
public:
    // No period lasts longer than ten hours.
    static constexpr int MaxTargetSeconds = 36000;

    // What the engine is connected to.
    struct Wiring {
        // nullptr: the installed services, looked up at each use.
        NotificationServices* notifications = nullptr;
        // Reads a stored setting; empty: the settings file.
        std::function<QString(PrefKeys::Key)> readSetting;
        // The timer's clock; nullptr: the real one.
        CycleClock* clock = nullptr;
    };

    explicit Cycle(Wiring wiring, QObject* parent = nullptr);

    // The state. Reading it first runs any tick that was due and has not run
    // yet (the timer sleeps through ticks that change nothing visible), so
    // it is always the true count.
    int Mode();
    int Counter();
    int Target();
    bool Running() const { return !m_timer.IsOff(); }
    // What the title and icon show: the mode, whether it runs, the seconds
    // left.
    CycleState State();

    // Puts the cycle into the given state without a tick or a title.
    void SetState(int mode, int counter, int target);

    // Begins a period, switching mode first when toggle is true; runs the
    // timer even when the cycle was paused.
    void SetMode(bool toggle);
    // The one-second tick: counts, and at a period's end switches and
    // announces the new period. It never waits: the announcement's pause
    // before the voice and its message window come from the event loop.
    void Tick();
    // Pauses the cycle.
    void Stop();
    // Lets a paused cycle go on where it stopped.
    void Resume();
    // Lengthens the running period by minutes (1, 5, or -1 for the stored
    // custom amount). While paused it only tells the user so.
    void DoPostpone(int minutes);
    // Announces the state for the title and icon to show (TitleChanged).
    void MakeMenuTitle();

    // How a message window of the given mode looks, from the settings.
    MessageLook LookOf(int mode) const;

    // CycleFace.
    std::optional<Period> CurrentPeriod() const override;
    void RestartPeriod() override;

signals:
    // The state the status title and icon are to show.
    void TitleChanged(const CycleState& state);

private:
    void AnnouncePeriod();
    // The row of the mode's period; for the mode before the first period,
    // that of the given kind.
    static const PeriodRow& RowOfMode(int mode, Period otherwise);
    // How many of the coming ticks would leave the shown title as it is.
    int QuietTicks() const;
    // The state as it stands, without catching up.
    CycleState Current() const { return {m_mode, Running(), m_target - m_counter}; }
    NotificationServices& Notifications() const;
    bool Flag(PrefKeys::Key key) const;
    int Number(PrefKeys::Key key) const;
    QString Text(PrefKeys::Key key) const;

    Wiring m_wiring;
    mutable CycleTimer m_timer;
    int m_mode = -1;
    int m_counter = -1;
    int m_target = -1;
    // What the title and icon show (Title::Shown); nothing before the first
    // refresh.
    std::optional<CycleState> m_shown;
};
