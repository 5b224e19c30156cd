// sni-watcher: owns org.kde.StatusNotifierWatcher on the session bus, as a
// panel would, and records which items registered. It prints "ready" once
// the name is owned, and each registration as "item <service><path>".

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QStringList>

#include <cstdio>

class Watcher : public QObject {
    Q_OBJECT
public:
    QStringList items;
};

class WatcherAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ RegisteredStatusNotifierItems)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ IsStatusNotifierHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ ProtocolVersion)
public:
    explicit WatcherAdaptor(Watcher* watcher) : QDBusAbstractAdaptor(watcher), m_watcher(watcher) {}
    QStringList RegisteredStatusNotifierItems() const { return m_watcher->items; }
    bool IsStatusNotifierHostRegistered() const { return true; }
    int ProtocolVersion() const { return 0; }

public slots:
    void RegisterStatusNotifierItem(const QString& serviceOrPath, const QDBusMessage& message) {
        // An item may register with its service name or only its object path.
        QString item = serviceOrPath;
        if (item.startsWith(QLatin1Char('/')))
            item = message.service() + item;
        else
            item += QStringLiteral("/StatusNotifierItem");
        m_watcher->items.append(item);
        std::printf("item %s\n", qPrintable(item));
        std::fflush(stdout);
        emit StatusNotifierItemRegistered(item);
    }
    void RegisterStatusNotifierHost(const QString&) {}

signals:
    void StatusNotifierItemRegistered(const QString& item);
    void StatusNotifierItemUnregistered(const QString& item);
    void StatusNotifierHostRegistered();

private:
    Watcher* m_watcher;
};

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // "--name NAME" owns that name instead of the watcher's, as a desktop's
    // own process does (org.gnome.Shell).
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--name"));
    const QString name =
        at > 0 ? args.value(at + 1) : QStringLiteral("org.kde.StatusNotifierWatcher");
    QDBusConnection bus = QDBusConnection::sessionBus();
    Watcher watcher;
    new WatcherAdaptor(&watcher);
    if (!bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher) ||
        !bus.registerService(name)) {
        std::fprintf(stderr, "sni-watcher: cannot own %s on the session bus\n", qPrintable(name));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

#include "watcher.moc"
