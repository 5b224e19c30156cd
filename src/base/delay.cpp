/*
 * Schedules a callback on the event loop after a delay in seconds, truncated to milliseconds.
 */
#include "base/delay.h"

#include <QCoreApplication>
#include <QTimer>

void DelayMBS(double seconds, std::function<void()> then) {
    QTimer::singleShot(seconds > 0 ? int(seconds * 1000) : 0, Qt::PreciseTimer,
                       QCoreApplication::instance(), std::move(then));
}
