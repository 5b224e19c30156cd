#include "app/cycletimer.h"

#include <utility>

namespace {
// A tick whose work took longer than this counts as long: the next tick then
// comes a full period after it ended.
constexpr qint64 kLongTickNs = 100'000'000;
} // namespace

SteadyClock::SteadyClock() {
    m_clock.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { Wake(); });
}

CycleTimer::CycleTimer(CycleClock* clock, QObject* parent) : QObject(parent), m_clock(clock) {
    if (!m_clock) {
        m_ownClock = std::make_unique<SteadyClock>();
        m_clock = m_ownClock.get();
    }
    m_clock->SetWake([this] { Fire(); });
}

CycleTimer::~CycleTimer() {
    m_clock->CancelWake();
    m_clock->SetWake({});
}

void CycleTimer::SwitchOff() {
    CatchUp();
    m_off = true;
    m_clock->CancelWake();
}

void CycleTimer::SetRepeating() {
    m_off = false;
    m_baseNs = m_clock->NowNs();
    // Inside a tick the countdown starts at the tick's end.
    if (!m_firing)
        Arm(m_baseNs + PeriodNs);
}

void CycleTimer::RestartCountdown() {
    if (m_off)
        return;
    const qint64 now = m_clock->NowNs();
    qint64 due = m_baseNs + PeriodNs;
    // After a long tick, or when the machine was asleep past the planned
    // wake, the count goes on one period from now; seconds are not made up.
    if (now - m_fireStartNs > kLongTickNs || (due <= now && due > m_wakeNs))
        due = now + PeriodNs;
    m_baseNs = due;
    // While owed ticks are run in a row, the wake is planned once after them.
    if (m_catchingUp)
        m_dueNs = due;
    else
        Arm(due);
}

void CycleTimer::Arm(qint64 dueNs) {
    m_dueNs = dueNs;
    m_lastArmedDueNs = dueNs;
    const int quiet = m_quietTicks ? qMax(0, m_quietTicks()) : 0;
    m_wakeNs = dueNs + quiet * PeriodNs;
    const qint64 left = m_wakeNs - m_clock->NowNs();
    // Round up, so the wake is never early; Fire() waits out any remainder.
    m_clock->WakeIn(int(qMax<qint64>(0, (left + 999'999) / 1'000'000)));
}

void CycleTimer::Reschedule() {
    if (!m_off && !m_firing)
        Arm(m_dueNs);
}

void CycleTimer::CatchUp() {
    if (m_off || m_firing)
        return;
    RunDueTicks();
}

void CycleTimer::Fire() {
    if (m_off || m_firing)
        return;
    if (m_clock->NowNs() < m_wakeNs) { // woke a little early
        Arm(m_dueNs);
        return;
    }
    RunDueTicks();
}

void CycleTimer::RunDueTicks() {
    // Only the ticks planned up to the wake are owed; a later tick (the
    // machine slept) is not made up.
    qint64 now = m_clock->NowNs();
    m_catchingUp = true;
    while (!m_off && m_dueNs <= now && m_dueNs <= m_wakeNs) {
        m_firing = true;
        m_fireStartNs = now;
        m_baseNs = m_dueNs;
        const qint64 due = m_dueNs;
        emit Action();
        m_firing = false;
        if (m_dueNs == due) // the handler did not schedule the next tick
            break;
        now = m_clock->NowNs();
    }
    m_catchingUp = false;
    if (!m_off && m_dueNs != m_lastArmedDueNs)
        Arm(m_dueNs);
}
