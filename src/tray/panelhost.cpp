#include "tray/panelhost.h"

#include "tray/sniitemobject.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QFileInfo>

namespace PanelHost {

namespace {

constexpr QLatin1String kGnomeShell("gnome-shell");

// Whether a process is the program called name, from its process name (as
// /proc/PID/comm gives it) and its executable's path, either of which may be
// empty when it cannot be read.
bool ProcessIs(const QString& processName, const QString& executable, QLatin1String name) {
    QString program = executable;
    // A program whose file was replaced since it started (an upgrade).
    if (program.endsWith(QLatin1String(" (deleted)")))
        program.chop(10);
    program = program.section(QLatin1Char('/'), -1);
    if (!program.isEmpty())
        return program == name;
    // The kernel keeps 15 characters of a process's name.
    return !processName.isEmpty() && processName == QString(name).left(15);
}

} // namespace

std::pair<QString, QString> ProcessOf(uint pid) {
    const QString proc = QStringLiteral("/proc/%1/").arg(pid);
    QFile comm(proc + QStringLiteral("comm"));
    const QString name = comm.open(QIODevice::ReadOnly)
                             ? QString::fromLocal8Bit(comm.readAll()).trimmed()
                             : QString();
    return {name, QFileInfo(proc + QStringLiteral("exe")).symLinkTarget()};
}

bool DrawsLabel(const QString& processName, const QString& executable) {
    // The watchers of the panels that draw XAyatanaLabel beside the icon:
    // GNOME Shell's (its AppIndicator extension runs inside the shell) and
    // the Ayatana application indicator service that XFCE's and MATE's
    // indicator applets show.
    static const QLatin1String known[] = {kGnomeShell,
                                          QLatin1String("ayatana-indicator-application-service")};
    for (const QLatin1String name : known) {
        if (ProcessIs(processName, executable, name))
            return true;
    }
    return false;
}

bool GnomeShellOnBus(const QDBusConnection& bus) {
    for (const QLatin1String service :
         {QLatin1String(SniNames::WatcherService), QLatin1String("org.gnome.Shell")}) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
        call << QString(service);
        const QDBusMessage reply = bus.call(call, QDBus::Block, 2000);
        if (reply.type() != QDBusMessage::ReplyMessage)
            continue;
        const auto [name, executable] = ProcessOf(reply.arguments().value(0).toUInt());
        if (ProcessIs(name, executable, kGnomeShell))
            return true;
    }
    return false;
}

} // namespace PanelHost
