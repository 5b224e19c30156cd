#pragma once

#include <QString>

#include <utility>

class QDBusConnection;

// Which panel hosts our item, told from the process that owns a bus name,
// as /proc shows it.
namespace PanelHost {

// The process name (as /proc/PID/comm gives it) and executable of process
// pid; either is empty when it cannot be read.
std::pair<QString, QString> ProcessOf(uint pid);
// Whether the program that owns the watcher is one known to draw the label
// beside the icon, from its process name (cut to 15 characters) and its
// executable's path (either may be empty). Unknown programs draw none.
bool DrawsLabel(const QString& processName, const QString& executable);
// Whether GNOME Shell owns the watcher or the shell's own bus name
// (org.gnome.Shell) on the bus, asked and waited for. False where neither
// name has an owner or its process cannot be read.
bool GnomeShellOnBus(const QDBusConnection& bus);

} // namespace PanelHost
