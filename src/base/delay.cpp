#include "base/delay.h"

#include <QEventLoop>
#include <QTimer>

void DelayMBS(double seconds) {
    if (seconds <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
