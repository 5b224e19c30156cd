// Start-up and quit of the built program on a private desktop.

#include "desktop.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

constexpr int kWait = 20000;
const QString kNotice = QStringLiteral("Orvanti Dozel");

const QStringList kDefaultLines = {
    "FirstTime=False",
    "ShowPrefsOnStart=True",
    "AddToLogInItems=False",
    "WorkMins=60",
    "BreakMins=15",
    "PostponeMins=5",
    "PlayBreakSound=True",
    "BreakCustom=",
    "BreakSpeak=True",
    "BreakSound=Tink",
    "BreakVolume=50",
    "BreakMsg=True",
    "BreakMsgHasColour=False",
    "BreakMsgColour=#81EEFF",
    "PlayWorkSound=True",
    "WorkCustom=",
    "WorkSpeak=True",
    "WorkSound=Tink",
    "WorkVolume=50",
    "WorkMsg=True",
    "WorkMsgHasColour=False",
    "WorkMsgColour=#32C23C",
    "Idle=False",
    "IdleMins=10",
    "IdleOption=0",
};

QByteArray Lines(const QStringList& lines) {
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

// The names of the files opened in some folders, as the kernel reports it:
// what the program found and read, seen from outside.
class OpenedFiles {
public:
    explicit OpenedFiles(const QStringList& folders) {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        for (const QString& folder : folders)
            inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN);
    }
    ~OpenedFiles() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool Valid() const { return m_fd >= 0; }
    QSet<QString> Names() {
        alignas(inotify_event) char buffer[8192];
        ssize_t got;
        while ((got = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0)
                    m_names.insert(QFile::decodeName(event->name));
                at += sizeof(inotify_event) + event->len;
            }
        }
        return m_names;
    }

private:
    int m_fd = -1;
    QSet<QString> m_names;
};

// Copies every file below from into to, keeping their permissions.
bool CopyFolder(const QString& from, const QString& to) {
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString copy = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        if (!QDir().mkpath(QFileInfo(copy).path()) || !QFile::copy(file, copy))
            return false;
    }
    return true;
}

// The program, its audio helper and its files copied into a folder of the
// test's own, laid out as installed (bin, lib/orvanti-dozel,
// share/orvanti-dozel). Watched there, the files opened are this program's:
// the other end-to-end tests' programs, running beside it, open the build's.
struct PrivateCopy {
    QTemporaryDir root;
    QString program, helper, resources;

    bool Make() {
        program = root.filePath(QStringLiteral("bin/orvanti-dozel"));
        helper = root.filePath(QStringLiteral("lib/orvanti-dozel/")) +
                 QFileInfo(AudioHelperPath()).fileName();
        resources = root.filePath(QStringLiteral("share/orvanti-dozel"));
        return root.isValid() && QDir().mkpath(root.filePath(QStringLiteral("bin"))) &&
               QFile::copy(ProgramPath(), program) &&
               CopyFolder(QFileInfo(AudioHelperPath()).path(), QFileInfo(helper).path()) &&
               CopyFolder(ResourceDir(), resources);
    }
};

// The program's windows titled as the preferences window is, each once. Its
// title drops the ending once it is active, and while the title changes one
// of its two title properties may hold the old text and the other the new:
// a window is counted once, and looked for until it is found under either.
QStringList PreferencesWindows(PrivateDesktop& desktop) {
    QStringList ids;
    WaitUntil(
        [&] {
            ids = desktop.WindowsTitled(QStringLiteral("Orvanti Dozel")) +
                  desktop.WindowsTitled(QStringLiteral("Orvanti Dozel - Preferences"));
            ids.removeDuplicates();
            return !ids.isEmpty();
        },
        5000);
    return ids;
}

// The preferences window: its title drops the ending once it is active.
bool PreferencesShown(PrivateDesktop& desktop) {
    return !desktop.WindowsTitled(QStringLiteral("Orvanti Dozel - Preferences")).isEmpty() ||
           !desktop.WindowsTitled(kNotice).isEmpty();
}

class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        ASSERT_TRUE(desktop.Start(&error)) << error.toStdString();
    }

    // Starts the program on the defaults without the preferences at start,
    // and waits for its first work period.
    void LaunchAtWork() {
        desktop.WriteSettings(atWork);
        ASSERT_TRUE(desktop.Launch());
        ASSERT_TRUE(desktop.WaitForItem(kWait));
        ASSERT_TRUE(desktop.WaitForToolTip(QStringLiteral("Work 1h "), kWait));
    }

    PrivateDesktop desktop;
    // The settings LaunchAtWork writes.
    const QStringList atWork = [] {
        QStringList lines = kDefaultLines;
        lines.replace(1, QStringLiteral("ShowPrefsOnStart=False"));
        return lines;
    }();
};

TEST_F(Startup, FirstRunWritesDefaultsShowsNoticeThenStartsWork) {
    ASSERT_TRUE(desktop.Launch());
    ASSERT_TRUE(desktop.WaitForItem(kWait)) << "the tray item never registered";

    // The first work period runs while the one-time notice is up; the
    // preferences wait until it is closed.
    ASSERT_TRUE(desktop.WaitForWindow(kNotice, kWait)) << "no notice window";
    EXPECT_TRUE(desktop.WaitForToolTip(QStringLiteral("Work 1h "), kWait))
        << "tool tip is " << desktop.ToolTip().toStdString();
    EXPECT_TRUE(desktop.WindowsTitled(QStringLiteral("Orvanti Dozel - Preferences")).isEmpty());
    EXPECT_EQ(desktop.WindowsTitled(kNotice).size(), 1);
    EXPECT_EQ(desktop.ReadSettings(), Lines(kDefaultLines));

    EXPECT_EQ(desktop.MenuLabels(),
              QStringList({"Start/Pause", "Reset counter", "-", "Postpone 1 min", "Postpone 5 min",
                           "Postpone custom", "-", "Toggle mode", "-", "Preferences", "Help",
                           "Website", "About", "Quit Orvanti Dozel"}));

    const QStringList notices = desktop.WindowsTitled(kNotice);
    ASSERT_FALSE(notices.isEmpty());
    ASSERT_TRUE(desktop.PressKey(notices.first(), QStringLiteral("Return")));
    EXPECT_TRUE(WaitUntil([&] { return !desktop.WindowsTitled(kNotice).contains(notices.first()); },
                          kWait));
    // The first run shows the preferences too.
    EXPECT_TRUE(WaitUntil([&] { return PreferencesShown(desktop); }, kWait));

    EXPECT_TRUE(desktop.Terminate(kWait));
    EXPECT_EQ(desktop.Program().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(desktop.Program().exitCode(), 0);
}

TEST_F(Startup, SecondStartWritesNothingAndShowsNoNotice) {
    QStringList lines = kDefaultLines;
    lines.replace(1, QStringLiteral("ShowPrefsOnStart=False"));
    lines.replace(3, QStringLiteral("WorkMins=90"));
    desktop.WriteSettings(lines);
    const QDateTime before = QFileInfo(desktop.SettingsFile()).lastModified();

    ASSERT_TRUE(desktop.Launch());
    ASSERT_TRUE(desktop.WaitForItem(kWait));
    EXPECT_TRUE(desktop.WaitForToolTip(QStringLiteral("Work 1h 30m"), kWait))
        << "tool tip is " << desktop.ToolTip().toStdString();
    EXPECT_TRUE(desktop.WindowsTitled(kNotice).isEmpty());

    // A quit without the preferences window ever loaded stores nothing either.
    EXPECT_TRUE(desktop.Terminate(kWait));
    EXPECT_EQ(desktop.ReadSettings(), Lines(lines));
    EXPECT_EQ(QFileInfo(desktop.SettingsFile()).lastModified(), before);
}

TEST_F(Startup, QuitFromTheMenuEndsTheProgram) {
    LaunchAtWork();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(desktop.ChooseMenuEntry(QStringLiteral("Quit Orvanti Dozel")));
    ASSERT_TRUE(desktop.WaitForExit(kWait));
    EXPECT_EQ(desktop.Program().exitCode(), 0);
}

TEST_F(Startup, SignalsTakeTheOrderlyQuitThatStoresTheOpenPreferences) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // The preferences are open at start; the file lacks the keys they
        // store, so a save at quit shows in it.
        desktop.WriteSettings({"FirstTime=False", "ShowPrefsOnStart=True", "WorkMins=45"});
        ASSERT_TRUE(desktop.Launch());
        ASSERT_TRUE(desktop.WaitForItem(kWait));
        ASSERT_TRUE(desktop.WaitForToolTip(QStringLiteral("Work 45m"), kWait));
        ASSERT_TRUE(WaitUntil([&] { return PreferencesShown(desktop); }, kWait));
        ::kill(pid_t(desktop.ProgramPid()), signal);
        ASSERT_TRUE(desktop.WaitForExit(kWait)) << signal;
        EXPECT_EQ(desktop.Program().exitStatus(), QProcess::NormalExit) << signal;
        EXPECT_EQ(desktop.Program().exitCode(), 0) << signal;
        const QByteArray saved = desktop.ReadSettings();
        EXPECT_TRUE(saved.contains("WorkMins=45\n")) << saved.toStdString();
        EXPECT_TRUE(saved.contains("\nIdleOption=0\n")) << saved.toStdString();
    }
}

// Whether the first window (xdotool's decimal id) is stacked above the
// second. xwininfo lists the screen's windows from the top down.
bool Above(PrivateDesktop& desktop, const QString& upper, const QString& lower) {
    const QString out = QString::fromLatin1(desktop.Run(
        QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")}));
    const auto place = [&](const QString& id) {
        const QString hex =
            QStringLiteral("0x") + QString::number(id.toULongLong(), 16) + QLatin1Char(' ');
        return out.indexOf(hex);
    };
    const qsizetype up = place(upper);
    const qsizetype down = place(lower);
    return up >= 0 && down >= 0 && up < down;
}

// Runs a second copy in the same session until it ends.
struct SecondStart {
    explicit SecondStart(PrivateDesktop& desktop) {
        process.setProcessEnvironment(desktop.Environment());
        process.start(ProgramPath(), {});
        timer.start();
        finished = process.waitForFinished(kWait);
        elapsedMs = timer.elapsed();
    }
    QProcess process;
    QElapsedTimer timer;
    bool finished = false;
    qint64 elapsedMs = 0;
};

TEST_F(Startup, ASecondStartBringsThePreferencesForwardAndEnds) {
    LaunchAtWork();
    if (HasFatalFailure())
        return;
    ASSERT_FALSE(PreferencesShown(desktop));
    // The running copy holds its lock beside the settings file.
    EXPECT_TRUE(
        QFileInfo(desktop.ConfigHome() + QStringLiteral("/Orvanti/orvanti-dozel.lock")).isFile());
    const QDateTime before = QFileInfo(desktop.SettingsFile()).lastModified();

    SecondStart second(desktop);
    ASSERT_TRUE(second.finished) << "the second copy still runs";
    const QByteArray said = second.process.readAllStandardError();
    EXPECT_EQ(second.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process.exitCode(), 0);
    EXPECT_LT(second.elapsedMs, 5000);

    // The first copy shows its preferences; still one item in the tray, and
    // the settings file untouched.
    EXPECT_TRUE(WaitUntil([&] { return PreferencesShown(desktop); }, kWait)) << said.toStdString();
    EXPECT_EQ(desktop.RegisteredItems(), QStringList{desktop.Item()});
    EXPECT_EQ(desktop.Program().state(), QProcess::Running);
    EXPECT_EQ(desktop.ReadSettings(), Lines(atWork));
    EXPECT_EQ(QFileInfo(desktop.SettingsFile()).lastModified(), before);

    // Once more with the window up but covered by another program's window:
    // it stays the one window and comes above the other.
    QStringList prefs = PreferencesWindows(desktop);
    ASSERT_EQ(prefs.size(), 1);
    QProcess cover;
    cover.setProcessEnvironment(desktop.Environment());
    cover.start(QStringLiteral("xmessage"),
                {QStringLiteral("-geometry"), QStringLiteral("1280x1024+0+0"),
                 QStringLiteral("covering everything")});
    ASSERT_TRUE(desktop.WaitForWindow(QStringLiteral("xmessage"), kWait));
    const QString coverId = desktop.WindowsTitled(QStringLiteral("xmessage")).first();
    ASSERT_TRUE(WaitUntil([&] { return Above(desktop, coverId, prefs.first()); }, kWait));

    SecondStart third(desktop);
    ASSERT_TRUE(third.finished);
    EXPECT_EQ(third.process.exitCode(), 0);
    EXPECT_TRUE(WaitUntil([&] { return Above(desktop, prefs.first(), coverId); }, kWait));
    prefs = PreferencesWindows(desktop);
    EXPECT_EQ(prefs.size(), 1);
    EXPECT_EQ(desktop.RegisteredItems().size(), 1);
    cover.kill();
    cover.waitForFinished(kWait);

    EXPECT_TRUE(desktop.Terminate(kWait));
    EXPECT_EQ(desktop.Program().exitCode(), 0);
}

TEST_F(Startup, ACopyKilledOutrightDoesNotStopTheNextStart) {
    LaunchAtWork();
    if (HasFatalFailure())
        return;
    const QString first = desktop.Item();
    ::kill(pid_t(desktop.ProgramPid()), SIGKILL);
    ASSERT_TRUE(desktop.WaitForExit(kWait));

    ASSERT_TRUE(desktop.Launch());
    ASSERT_TRUE(desktop.WaitForItem(kWait)) << "the next start never showed its item";
    EXPECT_NE(desktop.Item(), first);
    EXPECT_TRUE(desktop.WaitForToolTip(QStringLiteral("Work 1h "), kWait));
    EXPECT_EQ(desktop.Program().state(), QProcess::Running);
    EXPECT_TRUE(desktop.Terminate(kWait));
    EXPECT_EQ(desktop.Program().exitCode(), 0);
    EXPECT_EQ(desktop.ReadSettings(), Lines(atWork));
}

TEST_F(Startup, TheEndOfTheSessionBusQuitsInOrder) {
    // The preferences are open at start; a save at quit shows in the file.
    desktop.WriteSettings({"FirstTime=False", "ShowPrefsOnStart=True", "WorkMins=45"});
    ASSERT_TRUE(desktop.Launch());
    ASSERT_TRUE(desktop.WaitForItem(kWait));
    ASSERT_TRUE(WaitUntil([&] { return PreferencesShown(desktop); }, kWait));
    desktop.StopBus();
    ASSERT_TRUE(desktop.WaitForExit(kWait)) << "the program runs on without its session";
    EXPECT_EQ(desktop.Program().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(desktop.Program().exitCode(), 0);
    const QByteArray saved = desktop.ReadSettings();
    EXPECT_TRUE(saved.contains("WorkMins=45\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("\nIdleOption=0\n")) << saved.toStdString();
}

// Run from wherever it was built or unpacked, the program finds its pictures,
// sounds, manual and audio helper in the folders beside its own.
TEST_F(Startup, FindsItsPicturesSoundsManualAndAudioHelperBesideIt) {
    PrivateCopy copy;
    ASSERT_TRUE(copy.Make()) << "cannot copy the program and its files";
    const QString resources = copy.resources;
    const QString helper = copy.helper;
    ASSERT_TRUE(QFileInfo(resources + QStringLiteral("/help.pdf")).isFile())
        << resources.toStdString();
    OpenedFiles opened({resources, QFileInfo(helper).path()});
    ASSERT_TRUE(opened.Valid());
    QStringList lines = kDefaultLines;
    lines.replaceInStrings(QStringLiteral("WorkSound=Tink"), QStringLiteral("WorkSound=Glass"));
    desktop.WriteSettings(lines);
    desktop.ExposeToScreenReaders();
    ASSERT_TRUE(desktop.Launch(copy.program));
    ASSERT_TRUE(desktop.WaitForItem(kWait));
    ASSERT_TRUE(desktop.WaitForToolTip(QStringLiteral("Work 1h "), kWait));
    EXPECT_TRUE(
        WaitUntil([&] { return opened.Names().contains(QStringLiteral("NSIconW.png")); }, kWait))
        << "the work icon was never read";

    ASSERT_TRUE(desktop.ChooseMenuEntry(QStringLiteral("Help")));
    const QString manual = QStringLiteral("file://") + resources + QStringLiteral("/help.pdf");
    EXPECT_TRUE(WaitUntil([&] { return desktop.OpenedUrls().contains(manual); }, kWait))
        << desktop.OpenedUrls().join(QLatin1Char(' ')).toStdString();

    // The preferences window's Play button (the "Work" page is shown first)
    // plays the chosen sound through the plug-in, loaded at that moment.
    // Sound runs in the audio helper beside the program, started at the
    // first sound.
    auto helperRunning = [&] {
        const QString program = QString::number(desktop.ProgramPid());
        for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (rest.value(1) == program.toLatin1() &&
                QFileInfo(QStringLiteral("/proc/%1/exe").arg(entry)).symLinkTarget() ==
                    QFileInfo(helper).canonicalFilePath())
                return true;
        }
        return false;
    };
    EXPECT_FALSE(helperRunning()) << "the audio helper was started before the first sound";
    // Pressed as a screen reader presses it, once the window is up (the
    // first look waits for the accessibility bus to start as well).
    ASSERT_TRUE(WaitUntil([&] { return desktop.PressControl(QStringLiteral("Play")); }, 3 * kWait))
        << "no Play button in the preferences window";
    EXPECT_TRUE(WaitUntil(helperRunning, kWait))
        << "the audio helper was not started from " << helper.toStdString();
    EXPECT_TRUE(
        WaitUntil([&] { return opened.Names().contains(QStringLiteral("Glass.aiff")); }, kWait))
        << "the sound file was never read";
    EXPECT_TRUE(desktop.Terminate(kWait));
}

TEST(StartupWithoutDesktop, NoDisplaySaysSoInOneLine) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    program.setProcessEnvironment(env);
    program.start(ProgramPath(), {});
    ASSERT_TRUE(program.waitForFinished(kWait));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("display"))) << err.toStdString();
}

TEST(StartupWithoutTray, ShowsTheNoticeThenQuits) {
    PrivateDesktop desktop;
    QString error;
    ASSERT_TRUE(desktop.Start(&error, /*withWatcher=*/false)) << error.toStdString();
    desktop.WriteSettings({QStringLiteral("FirstTime=False")});
    ASSERT_TRUE(desktop.Launch());
    // The program waits a while for a panel to appear before it gives up.
    ASSERT_TRUE(desktop.WaitForWindow(kNotice, 30000));
    const QStringList notices = desktop.WindowsTitled(kNotice);
    ASSERT_TRUE(desktop.PressKey(notices.first(), QStringLiteral("Return")));
    ASSERT_TRUE(desktop.WaitForExit(kWait));
    EXPECT_EQ(desktop.Program().exitCode(), 1);
}

} // namespace
