#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

// Where the cycle's timer takes its time from and how it waits: the real
// clock is the monotonic clock with a precise QTimer; tests move a clock of
// their own by hand.
class CycleClock {
public:
    virtual ~CycleClock() = default;
    // Nanoseconds on a monotonic scale.
    virtual qint64 NowNs() const = 0;
    // Calls the wake function once, ms milliseconds from now (not earlier),
    // replacing any wait planned before.
    virtual void WakeIn(int ms) = 0;
    virtual void CancelWake() = 0;
    void SetWake(std::function<void()> wake) { m_wake = std::move(wake); }

protected:
    void Wake() {
        if (m_wake)
            m_wake();
    }

private:
    std::function<void()> m_wake;
};

// The monotonic clock and a QTimer of type Qt::PreciseTimer.
class SteadyClock : public QObject, public CycleClock {
public:
    SteadyClock();
    qint64 NowNs() const override { return m_clock.nsecsElapsed(); }
    void WakeIn(int ms) override { m_timer.start(ms); }
    void CancelWake() override { m_timer.stop(); }

private:
    QElapsedTimer m_clock;
    QTimer m_timer;
};

// The cycle's one-second timer. It is either off or repeating; the cycle runs
// exactly when it is not off.
//
// Ticks are scheduled from a monotonic clock, each one period after the
// previous tick was due, so a 60-minute period lasts 60 minutes and does not
// drift by the time each tick takes. A tick that ran long (a busy machine) is
// followed by a full period after it ended. A tick is never re-entered: while
// its handler runs, the timer does not fire.
//
// To stay light, the timer does not wake for ticks that would change nothing
// the user can see (the owner says how many of those lie ahead): it sleeps
// until the first tick that does, then runs the ticks it owes one after the
// other. Whatever looks at or changes the cycle between ticks calls CatchUp()
// first, so the count is always exact when it matters.
class CycleTimer : public QObject {
    Q_OBJECT
public:
    // Without a clock the timer runs on the real one.
    explicit CycleTimer(CycleClock* clock = nullptr, QObject* parent = nullptr);
    ~CycleTimer() override;

    // The time from one tick to the next: one second.
    static constexpr qint64 PeriodNs = 1'000'000'000;

    bool IsOff() const { return m_off; }
    // Off: no more ticks until SetRepeating.
    void SwitchOff();
    // Repeating: the first tick comes one full period from now.
    void SetRepeating();
    // The tick's last step: schedule the next tick.
    void RestartCountdown();
    // How many of the coming ticks would change nothing visible.
    void SetQuietTicks(std::function<int()> count) { m_quietTicks = std::move(count); }
    // Runs the ticks that were due by now and have not run yet.
    void CatchUp();
    // The cycle changed between ticks: plan the next wake again.
    void Reschedule();

signals:
    void Action();

private:
    void Fire();
    void RunDueTicks();
    void Arm(qint64 dueNs);

    std::unique_ptr<CycleClock> m_ownClock;
    CycleClock* m_clock = nullptr;
    bool m_off = true;
    bool m_firing = false;
    bool m_catchingUp = false;
    qint64 m_lastArmedDueNs = -1;
    std::function<int()> m_quietTicks;
    qint64 m_dueNs = 0;  // when the next tick is due
    qint64 m_wakeNs = 0; // when the timer wakes to run the ticks due by then
    qint64 m_baseNs = 0; // what the next tick is counted from
    qint64 m_fireStartNs = 0;
};
