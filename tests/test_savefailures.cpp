// Saves that fail: a full disk, a read-only folder, a folder that is a file,
// and every step of a save failing as the system would have it. The old
// settings file and autostart entry stay byte for byte, the user is told once
// with the system's reason, and the program goes on with the new values.

#include "app/cycle.h"
#include "app/title.h"
#include "platform/loginitems.h"
#include "settings/preferenceswindow.h"
#include "settings/prefkeys.h"
#include "settings/prefs.h"
#include "support/findcontrol.h"
#include "support/support.h"
#include "support/systemfaults.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/mount.h>

using namespace TestSupport;

namespace {

QString Reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// A small tmpfs over a folder, for as long as the object lives.
class Tmpfs {
public:
    ~Tmpfs() { Unmount(); }

    // Empty text when mounted, else why not (the test is skipped then).
    QString Mount(const QString& folder, const char* options = "size=64k") {
        QDir().mkpath(folder);
        const QByteArray path = QFile::encodeName(folder);
        if (::mount("tmpfs", path.constData(), "tmpfs", 0, options) != 0)
            return QStringLiteral(
                       "cannot mount a tmpfs here (%1); the failures made at each step cover "
                       "these steps")
                .arg(Reason(errno));
        m_folder = path;
        return QString();
    }
    bool MakeReadOnly() {
        return ::mount(nullptr, m_folder.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) ==
               0;
    }
    bool MakeWritable() {
        return ::mount(nullptr, m_folder.constData(), nullptr, MS_REMOUNT, nullptr) == 0;
    }
    // Fills what is left with one file, until the system says it is full.
    bool Fill() {
        QFile filler(QFile::decodeName(m_folder) + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        return true;
    }
    void Free() { QFile::remove(QFile::decodeName(m_folder) + QStringLiteral("/filler")); }
    void Unmount() {
        if (!m_folder.isEmpty())
            ::umount2(m_folder.constData(), MNT_DETACH);
        m_folder.clear();
    }

private:
    QByteArray m_folder;
};

const QByteArray kOldEntry = "[Desktop Entry]\nType=Application\nExec=\"/opt/old/orvanti\"\n";

class SaveFailure : public ::testing::Test {
public:
    void SetUp() override {
        ResetSettings();
        QDir(AutostartFolder()).removeRecursively();
        QFile::remove(AutostartFolder());
    }
    void TearDown() override {
        delete PreferencesWindow::Instance();
        settingsMount.Unmount();
        autostartMount.Unmount();
        SystemFaults::Disarm();
        QFile::remove(SettingsFolder());
        QFile::remove(AutostartFolder());
        QDir(AutostartFolder()).removeRecursively();
        ResetSettings();
    }

    static QString SettingsFolder() { return ConfigHome() + QStringLiteral("/Orvanti"); }
    static QString AutostartFolder() {
        return QFileInfo(LoginItems::AutostartFile()).absolutePath();
    }

    // The settings as they stood before: the defaults with a foreign line
    // ending in carriage returns, and the autostart entry when asked for.
    void WriteOldFiles(bool withEntry) {
        PrefKeys::WriteFirstRunDefaults();
        PrefKeys::Put("AddToLogInItems", PrefKeys::FlagText(withEntry));
        oldSettings = ReadSettings() + "MyOwnNote=keep me\r\r\n";
        ASSERT_TRUE(WriteFile(SettingsFile(), oldSettings));
        if (withEntry) {
            ASSERT_TRUE(WriteFile(LoginItems::AutostartFile(), kOldEntry));
        }
    }

    // The user changes the work length and sets the log-in box, then
    // presses Apply.
    void ApplyChanges(bool logIn) {
        PreferencesWindow* window = PreferencesWindow::Instance();
        window->LoadEverything();
        Find<QSlider>(window, "slWork")->setValue(25);
        Find<QCheckBox>(window, "cbAddToLogInItems")->setChecked(logIn);
        window->btnApply_Action();
        // A notice a store deferred shows now.
        QCoreApplication::processEvents();
    }

    QStringList Notices() const { return notes.calls.filter(QStringLiteral("NotifyUser(")); }

    RecordingNotifications notes;
    Tmpfs settingsMount;
    Tmpfs autostartMount;
    QByteArray oldSettings;
};

// ----------------------------------------------------------- the settings

struct SettingsCase {
    const char* name;
    bool entryBefore;
    // Makes the next save fail; returns why the case cannot run here, or
    // empty text.
    std::function<QString(SaveFailure&)> breakIt;
    std::function<void(SaveFailure&)> heal;
    int error; // what the system says
};

void PrintTo(const SettingsCase& c, std::ostream* out) {
    *out << c.name;
}

class SettingsSaveFails : public SaveFailure, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsSaveFails, KeepsBothFilesTellsOnceAndGoesOnWithTheValues) {
    const SettingsCase& c = GetParam();
    const QString skip = c.breakIt(*this);
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    if (HasFailure())
        return;
    const bool settingsExisted = QFileInfo(SettingsFile()).isFile();

    // The log-in box flipped: the entry would change if the save went through.
    ApplyChanges(!c.entryBefore);

    // Nothing on disk changed, byte for byte, and nothing was left beside it.
    if (settingsExisted) {
        EXPECT_EQ(ReadSettings(), oldSettings);
    } else {
        EXPECT_FALSE(QFileInfo(SettingsFile()).isFile());
    }
    if (c.entryBefore) {
        EXPECT_EQ(ReadFile(LoginItems::AutostartFile()), kOldEntry);
    } else {
        EXPECT_FALSE(QFileInfo::exists(LoginItems::AutostartFile()));
    }
    const QStringList leftovers = QDir(SettingsFolder()).entryList({QStringLiteral("*.saving-*")});
    EXPECT_TRUE(leftovers.isEmpty()) << leftovers.join(QLatin1Char(' ')).toStdString();

    // One notice, with what failed and the system's reason.
    EXPECT_EQ(Notices(), QStringList{QStringLiteral("NotifyUser(Your settings could not be saved "
                                                    "in \"%1\": %2. Orvanti Dozel goes on with "
                                                    "your settings until it quits.,false)")
                                         .arg(SettingsFile(), Reason(c.error))});

    // The program goes on with what the user chose.
    EXPECT_EQ(PrefKeys::Text("WorkMins"), QStringLiteral("25"));
    EXPECT_EQ(PrefKeys::Number("WorkMins"), 25);

    // A store that fails again while the user is told already stays quiet.
    notes.calls.clear();
    Find<QSlider>(PreferencesWindow::Instance(), "WorkVolume")->setValue(7);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Notices().isEmpty()) << notes.calls.join(QLatin1Char('\n')).toStdString();

    // Once the disk takes it, the next store writes everything waiting.
    c.heal(*this);
    EXPECT_TRUE(PrefKeys::Put("BreakVolume", QStringLiteral("9")));
    const QByteArray now = ReadSettings();
    EXPECT_TRUE(now.contains("\nWorkMins=25\n")) << now.toStdString();
    EXPECT_TRUE(now.contains("\nWorkVolume=7\n")) << now.toStdString();
    EXPECT_TRUE(now.contains("\nBreakVolume=9\n")) << now.toStdString();
    if (settingsExisted) {
        EXPECT_TRUE(now.contains("\nMyOwnNote=keep me\r\r\n")) << now.toStdString();
    }
}

QString Inject(SaveFailure& f, SystemFaults::Step step, int error) {
    f.WriteOldFiles(true);
    SystemFaults::Arm(step, error);
    return QString();
}

void Uninject(SaveFailure&) {
    SystemFaults::Disarm();
}

// The settings folder on a small tmpfs with the old files in it, then made
// full or read-only. Why not, when no tmpfs can be mounted.
QString OnTmpfs(SaveFailure& f, bool withEntry, bool (Tmpfs::*breakIt)()) {
    const QString skip = f.settingsMount.Mount(SaveFailure::SettingsFolder());
    if (!skip.isEmpty())
        return skip;
    f.WriteOldFiles(withEntry);
    EXPECT_TRUE((f.settingsMount.*breakIt)());
    return QString();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SettingsSaveFails,
    ::testing::Values(
        SettingsCase{"NoPermissionToCreate", true,
                     [](SaveFailure& f) { return Inject(f, SystemFaults::Step::Create, EACCES); },
                     Uninject, EACCES},
        SettingsCase{"DiskFullHalfWay", true,
                     [](SaveFailure& f) { return Inject(f, SystemFaults::Step::Write, ENOSPC); },
                     Uninject, ENOSPC},
        SettingsCase{"QuotaExceeded", true,
                     [](SaveFailure& f) { return Inject(f, SystemFaults::Step::Write, EDQUOT); },
                     Uninject, EDQUOT},
        SettingsCase{"SyncFails", true,
                     [](SaveFailure& f) { return Inject(f, SystemFaults::Step::Sync, EIO); },
                     Uninject, EIO},
        SettingsCase{"CloseReportsFullDisk", true,
                     [](SaveFailure& f) { return Inject(f, SystemFaults::Step::Close, ENOSPC); },
                     Uninject, ENOSPC},
        SettingsCase{"RenameRefused", true,
                     [](SaveFailure& f) { return Inject(f, SystemFaults::Step::Rename, EBUSY); },
                     Uninject, EBUSY},
        SettingsCase{"FullTmpfs", true,
                     [](SaveFailure& f) { return OnTmpfs(f, true, &Tmpfs::Fill); },
                     [](SaveFailure& f) { f.settingsMount.Free(); }, ENOSPC},
        SettingsCase{"ReadOnlyFolder", true,
                     [](SaveFailure& f) { return OnTmpfs(f, true, &Tmpfs::MakeReadOnly); },
                     [](SaveFailure& f) { EXPECT_TRUE(f.settingsMount.MakeWritable()); }, EROFS},
        // No entry before and the box ticked: the entry must not appear.
        SettingsCase{"ReadOnlyFolderDoesNotAddTheEntry", false,
                     [](SaveFailure& f) { return OnTmpfs(f, false, &Tmpfs::MakeReadOnly); },
                     [](SaveFailure& f) { EXPECT_TRUE(f.settingsMount.MakeWritable()); }, EROFS},
        // The settings folder is a file: there is no old file to keep.
        SettingsCase{"FolderIsAFile", true,
                     [](SaveFailure& f) {
                         f.WriteOldFiles(true);
                         QDir(ConfigHome() + QStringLiteral("/Orvanti")).removeRecursively();
                         EXPECT_TRUE(WriteFile(ConfigHome() + QStringLiteral("/Orvanti"), "x"));
                         return QString();
                     },
                     [](SaveFailure&) {
                         QFile::remove(ConfigHome() + QStringLiteral("/Orvanti"));
                         QDir().mkpath(ConfigHome() + QStringLiteral("/Orvanti"));
                     },
                     ENOTDIR}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) {
        return std::string(info.param.name);
    });

// ------------------------------------------------------- the autostart entry

struct EntryCase {
    const char* name;
    bool entryBefore;
    bool logIn; // the box as the user leaves it
    std::function<QString(SaveFailure&, Tmpfs&)> breakIt;
    int error;
};

void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << c.name;
}

// The autostart folder on a small tmpfs with the old entry in it, then made
// full or read-only. Why not, when no tmpfs can be mounted.
QString EntryOnTmpfs(Tmpfs& mount, bool (Tmpfs::*breakIt)()) {
    QFile::remove(LoginItems::AutostartFile());
    const QString skip = mount.Mount(SaveFailure::AutostartFolder());
    if (!skip.isEmpty())
        return skip;
    EXPECT_TRUE(WriteFile(LoginItems::AutostartFile(), kOldEntry));
    EXPECT_TRUE((mount.*breakIt)());
    return QString();
}

class EntryChangeFails : public SaveFailure, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryChangeFails, KeepsTheEntryAndTheSettingSaysWhatItHolds) {
    const EntryCase& c = GetParam();
    WriteOldFiles(c.entryBefore);
    const QString skip = c.breakIt(*this, autostartMount);
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    if (HasFailure())
        return;

    ApplyChanges(c.logIn);

    if (c.entryBefore) {
        EXPECT_EQ(ReadFile(LoginItems::AutostartFile()), kOldEntry);
    } else {
        EXPECT_FALSE(QFileInfo::exists(LoginItems::AutostartFile()));
    }
    // The rest was stored; the log-in setting agrees with the entry.
    EXPECT_TRUE(ReadSettings().contains("\nWorkMins=25\n"));
    EXPECT_EQ(PrefKeys::Text("AddToLogInItems"), PrefKeys::FlagText(c.entryBefore));
    EXPECT_EQ(Notices(),
              QStringList{QStringLiteral("NotifyUser(The log-in item \"%1\" could not be "
                                         "changed: %2.,false)")
                              .arg(LoginItems::AutostartFile(), Reason(c.error))});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EntryChangeFails,
    ::testing::Values(
        // Ticked: the entry cannot be written where its folder should be.
        EntryCase{"FolderIsAFile", false, true,
                  [](SaveFailure&, Tmpfs&) {
                      EXPECT_TRUE(WriteFile(QFileInfo(LoginItems::AutostartFile()).absolutePath(),
                                            "not a folder"));
                      return QString();
                  },
                  ENOTDIR},
        // Still ticked: the entry is rewritten for the running program.
        EntryCase{"FullTmpfs", true, true,
                  [](SaveFailure&, Tmpfs& mount) { return EntryOnTmpfs(mount, &Tmpfs::Fill); },
                  ENOSPC},
        // Unticked: the entry cannot be removed.
        EntryCase{
            "ReadOnlyFolder", true, false,
            [](SaveFailure&, Tmpfs& mount) { return EntryOnTmpfs(mount, &Tmpfs::MakeReadOnly); },
            EROFS}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

// ----------------------------------------------------------- the first run

TEST_F(SaveFailure, FirstRunThatCannotSaveLeavesNoFileAndRunsOnTheDefaults) {
    SystemFaults::Arm(SystemFaults::Step::Write, ENOSPC);
    QString reason;
    EXPECT_FALSE(PrefKeys::WriteFirstRunDefaults(&reason));
    EXPECT_EQ(reason, Reason(ENOSPC));
    EXPECT_FALSE(QFileInfo::exists(SettingsFile()));
    EXPECT_EQ(PrefFileName(), QString());
    EXPECT_EQ(PrefKeys::Number("BreakMins"), 15);
    EXPECT_TRUE(PrefKeys::Flag("PlayBreakSound"));
    EXPECT_EQ(PrefKeys::Text("WorkMsgColour"), QStringLiteral("#32C23C"));

    // With room again, the next store writes the whole table at once.
    SystemFaults::Disarm();
    EXPECT_TRUE(PrefKeys::Put("FirstTime", QStringLiteral("False")));
    const QByteArray file = ReadSettings();
    // Every key of the table in its order, each with its first-run default
    // but the one just stored.
    QByteArray table;
    for (const PrefKey& row : PrefKeys::All())
        table += QByteArray(row.name) + '=' +
                 (row.key == PrefKeys::Key::FirstTime ? "False" : row.firstRunDefault) + '\n';
    EXPECT_EQ(file, table);
}

} // namespace
