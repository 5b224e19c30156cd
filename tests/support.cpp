/*
 * Finds and handles this test program's settings file under XDG_CONFIG_HOME's Orvanti folder,
 * named after the running executable through CleanExecutableName. ResetSettings deletes the whole
 * folder. WriteSettings makes the folder and overwrites the file, doing nothing if it cannot be
 * opened. ReadSettings gives empty bytes when the file is missing.
 */
#include "support.h"

#include "settings/prefs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace TestSupport {

QString ConfigHome() {
    return qEnvironmentVariable("XDG_CONFIG_HOME");
}

QString SettingsFile() {
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return ConfigHome() + QStringLiteral("/Orvanti/") + SupPrefs::CleanExecutableName(exe) +
           QStringLiteral(".prefs");
}

void ResetSettings() {
    QDir(ConfigHome() + QStringLiteral("/Orvanti")).removeRecursively();
}

void WriteSettings(const QByteArray& bytes) {
    QDir().mkpath(ConfigHome() + QStringLiteral("/Orvanti"));
    QFile file(SettingsFile());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray ReadSettings() {
    QFile file(SettingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace TestSupport
