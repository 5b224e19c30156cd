#include "tray/statusarea.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <memory>

namespace StatusArea {

bool WaitFor(int waitMs, const std::function<bool()>& found, const QDBusConnection* bus) {
    if (found())
        return true;
    if (waitMs <= 0)
        return false;
    // A watcher's arrival wakes us through the bus; an XEmbed tray has no
    // such signal and is looked for four times a second, only while we wait.
    QEventLoop loop;
    QDeadlineTimer deadline(waitMs);
    std::unique_ptr<QDBusServiceWatcher> watcher;
    if (bus && bus->isConnected()) {
        watcher =
            std::make_unique<QDBusServiceWatcher>(QStringLiteral("org.kde.StatusNotifierWatcher"),
                                                  *bus, QDBusServiceWatcher::WatchForRegistration);
        QObject::connect(watcher.get(), &QDBusServiceWatcher::serviceRegistered, &loop,
                         &QEventLoop::quit);
    }
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (deadline.hasExpired() || found())
            loop.quit();
    });
    look.start(250);
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    loop.exec();
    return found();
}

} // namespace StatusArea
