#include "app/cycletimer.h"

namespace {
// A tick whose work took longer than this counts as long: the next tick then
// comes a full period after it ended.
constexpr qint64 kLongTickNs = 100'000'000;
} // namespace

CycleTimer::CycleTimer(QObject* parent) : QObject(parent) {
    m_clock.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &CycleTimer::Fire);
}

void CycleTimer::SwitchOff() {
    m_off = true;
    m_timer.stop();
}

void CycleTimer::SetRepeating() {
    m_off = false;
    m_baseNs = m_clock.nsecsElapsed();
    // Inside a tick the countdown starts at the tick's end.
    if (!m_firing)
        Arm(m_baseNs + qint64(m_periodMs) * 1'000'000);
}

void CycleTimer::RestartCountdown() {
    if (m_off)
        return;
    const qint64 now = m_clock.nsecsElapsed();
    const qint64 period = qint64(m_periodMs) * 1'000'000;
    qint64 due = m_baseNs + period;
    if (now - m_fireStartNs > kLongTickNs || due <= now)
        due = now + period;
    m_baseNs = due;
    Arm(due);
}

void CycleTimer::Arm(qint64 dueNs) {
    m_dueNs = dueNs;
    const qint64 left = dueNs - m_clock.nsecsElapsed();
    // Round up, so the tick is never early; Fire() waits out any remainder.
    m_timer.start(int(qMax<qint64>(0, (left + 999'999) / 1'000'000)));
}

void CycleTimer::Fire() {
    if (m_off || m_firing)
        return;
    const qint64 now = m_clock.nsecsElapsed();
    if (now < m_dueNs) { // woke a little early
        Arm(m_dueNs);
        return;
    }
    m_firing = true;
    m_fireStartNs = now;
    m_baseNs = m_dueNs;
    emit Action();
    m_firing = false;
}
