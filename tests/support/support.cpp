/*
 * Settings-file helpers, plus a program started on a fake tray. Start clears the settings, writes
 * the given lines with FirstTime and ShowPrefsOnStart set to False unless given, builds App around
 * a FakeStatusItem and opens it. Stop deletes the preferences window, destroys the App, drops the
 * fake-item pointer and clears the settings again.
 */
#include "support/support.h"

#include "app/app.h"
#include "base/safefile.h"
#include "settings/preferenceswindow.h"
#include "settings/prefkeys.h"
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
    const QString folder = ConfigHome() + QStringLiteral("/Orvanti");
    QDir(folder).removeRecursively();
    // A store that succeeds writes what failed ones left in memory and drops
    // their notices that have not shown yet; then its file goes too.
    PrefKeys::PutAll({});
    QDir(folder).removeRecursively();
}

void WriteSettings(const QByteArray& bytes) {
    // Goes through WriteFile, so the folder is made when it is missing.
    WriteFile(SettingsFile(), bytes);
}

QByteArray ReadSettings() {
    return ReadFile(SettingsFile());
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    // The folder is made first; a failed open or a short write gives false.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

} // namespace TestSupport

StartedProgram::~StartedProgram() {
    Stop();
}

void StartedProgram::Start(const QStringList& lines, CycleClock* clock) {
    TestSupport::ResetSettings();
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + '\n';
    // A key counts as given only at the start of a line. With the lines {"FirstTime=True"},
    // FirstTime stays as given and only ShowPrefsOnStart=False is added.
    for (const char* key : {"FirstTime", "ShowPrefsOnStart"})
        if (!bytes.startsWith(QByteArray(key) + '=') &&
            !bytes.contains('\n' + QByteArray(key) + '='))
            bytes += QByteArray(key) + "=False\n";
    TestSupport::WriteSettings(bytes);
    auto fake = std::make_unique<FakeStatusItem>();
    // The raw pointer is taken before the move hands ownership to App, so it stays valid only
    // while app lives; Stop therefore nulls it.
    item = fake.get();
    app = std::make_unique<App>(std::move(fake), clock);
    app->Event_Open();
}

void StartedProgram::Stop() {
    if (!app)
        return;
    delete PreferencesWindow::Instance();
    app.reset();
    item = nullptr;
    TestSupport::ResetSettings();
}
