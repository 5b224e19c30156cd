// The program through a screen reader. Orca itself (Debian's orca, on the
// private desktop's accessibility bus) is Tabbed through the preferences
// window and the About window; what it speaks is read from its debug log (it
// is given no speech service, so nothing is heard). And every window's tree,
// as a screen reader walks it, names every control that takes the focus,
// gives each control a role, and gives every value label its value.

#include "desktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

constexpr int kWait = 20000;

QJsonObject Control(const QJsonObject& window, const QString& name) {
    for (const QJsonValue& control : window[QLatin1String("controls")].toArray()) {
        if (control[QLatin1String("name")].toString() == name)
            return control.toObject();
    }
    return {};
}

// Orca on the private desktop, writing what it would speak into its debug
// log. The speech service's client library is kept from starting a service
// (which would outlive the test).
class Orca {
public:
    static bool Available() { return !QStandardPaths::findExecutable("orca").isEmpty(); }

    bool Start(PrivateDesktop& desktop) {
        const QString folder = desktop.ConfigHome() + QStringLiteral("/speech-dispatcher");
        QFile conf(folder + QStringLiteral("/speechd.conf"));
        if (!QDir().mkpath(folder) || !conf.open(QIODevice::WriteOnly) ||
            conf.write("DisableAutoSpawn\n") <= 0)
            return false;
        conf.close();
        // Orca's own preferences, with a customization that writes its log a
        // line at a time, so that the log keeps up with what it says.
        const QString prefs = m_dir.filePath(QStringLiteral("prefs"));
        QFile custom(prefs + QStringLiteral("/orca-customizations.py"));
        if (!QDir().mkpath(prefs) || !custom.open(QIODevice::WriteOnly) ||
            custom.write("import orca.debug\n"
                         "if orca.debug.debugFile:\n"
                         "    orca.debug.debugFile.reconfigure(line_buffering=True)\n") <= 0)
            return false;
        custom.close();
        m_log = m_dir.filePath(QStringLiteral("orca.log"));
        m_process.setProcessEnvironment(desktop.Environment());
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardOutputFile(m_dir.filePath(QStringLiteral("orca.out")));
        m_process.start(QStringLiteral("orca"),
                        {QStringLiteral("--replace"), QStringLiteral("--user-prefs"), prefs,
                         QStringLiteral("--debug-file=") + m_log});
        return m_process.waitForStarted(10000) &&
               WaitFor([](const QString& said) { return said == "Screen reader on."; }, kWait);
    }
    ~Orca() {
        // Kept for a person to read, beside the screenshots.
        QFile::remove(QStringLiteral("screenreader-orca.log"));
        QFile::copy(m_log, QStringLiteral("screenreader-orca.log"));
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Everything spoken so far, one utterance each.
    QStringList Spoken() const {
        QFile log(m_log);
        if (!log.open(QIODevice::ReadOnly))
            return {};
        static const QRegularExpression said(QStringLiteral("SPEECH OUTPUT: '(.*)' ?\\{"));
        QStringList spoken;
        for (const QByteArray& line : log.readAll().split('\n')) {
            const auto match = said.match(QString::fromUtf8(line));
            if (match.hasMatch())
                spoken << match.captured(1);
        }
        return spoken;
    }
    // Waits for an utterance after the first `from` that satisfies heard.
    bool WaitFor(const std::function<bool(const QString&)>& heard, int timeoutMs, int from = 0) {
        return WaitUntil(
            [&] {
                const QStringList spoken = Spoken();
                for (qsizetype i = from; i < spoken.size(); ++i) {
                    if (heard(spoken[i]))
                        return true;
                }
                return false;
            },
            timeoutMs);
    }
    int Count() const { return int(Spoken().size()); }
    // What was said since the first `from` utterances, without the echo of
    // the keys typed, in one line.
    QString Transcript(int from) const {
        QStringList said = Spoken().mid(from);
        said.removeIf([](const QString& one) {
            static const QRegularExpression key(QStringLiteral("^(tab|left shift|space|return) *$"),
                                                QRegularExpression::CaseInsensitiveOption);
            return one.trimmed().isEmpty() || key.match(one).hasMatch();
        });
        return said.join(QLatin1Char(' '));
    }
    // Waits until this has been said since the first `from` utterances.
    bool Says(const QString& text, int from, int timeoutMs = kWait) {
        return WaitUntil([&] { return Transcript(from).contains(text); }, timeoutMs);
    }
    // Types the key and waits until Orca has said this of it.
    bool TypeUntil(PrivateDesktop& desktop, const QString& key, const QString& said) {
        const int before = Count();
        desktop.Run(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
        return Says(said, before);
    }

private:
    QTemporaryDir m_dir;
    QString m_log;
    QProcess m_process;
};

class ScreenReader : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        ASSERT_TRUE(desktop.Start(&error)) << error.toStdString();
        ASSERT_TRUE(desktop.StartWindowManager(&error)) << error.toStdString();
        desktop.ExposeToScreenReaders();
    }
    PrivateDesktop desktop;
};

// The work page's controls on, so that each has something to say.
const QStringList kSettings = {
    "FirstTime=False",    "ShowPrefsOnStart=True",  "WorkMins=90",
    "BreakMins=15",       "PostponeMins=5",         "WorkMsg=True",
    "WorkSpeak=True",     "WorkMsgHasColour=True",  "WorkMsgColour=#1E90FF",
    "PlayWorkSound=True", "WorkSound=Tink",         "WorkVolume=50",
    "BreakMsg=True",      "BreakMsgColour=#123456", "PlayBreakSound=True",
    "BreakVolume=50",     "AddToLogInItems=False",  "BreakSpeak=False"};

TEST_F(ScreenReader, OrcaSpeaksEachControlWithItsValueAndReachesTheAboutLinks) {
    if (!Orca::Available())
        GTEST_SKIP() << "orca is not installed";
    desktop.WriteSettings(kSettings);
    ASSERT_TRUE(desktop.Launch());
    ASSERT_TRUE(desktop.WaitForItem(kWait));
    const QString prefs = desktop.WaitForWindowOfKind({QStringLiteral("Orvanti Dozel")},
                                                      PrivateDesktop::WindowKind::Plain, kWait);
    ASSERT_FALSE(prefs.isEmpty()) << "no preferences window";
    ASSERT_FALSE(desktop.WaitForScreenReaderWindow(QStringLiteral("Apply"), 3 * kWait).isEmpty())
        << "the preferences window is not on the accessibility bus";

    Orca orca;
    ASSERT_TRUE(orca.Start(desktop)) << "Orca did not start";
    // Each stop of the window's focus chain (the "Work" page shown), in
    // order: the control's name, then what it is and holds, as Orca says
    // them. A slider's words follow its number; the pop-up is named by the
    // sound it shows (Qt names a pop-up on Linux by its entry).
    const char* const heard[] = {
        "Work period length slider 90. 1h 30m",
        "Break period length slider 15. 15m",
        "Postpone length slider 5. 5m",
        "Work page tab",
        "Show a message when work period starts check box checked",
        "Custom work message text",
        "Window background colour check box checked",
        "Work message background colour push button. #1E90FF, dodgerblue",
        "Play a sound when work period starts check box checked",
        "Speak the message check box checked",
        "Tink combo box",
        "Play push button",
        "Work sound volume slider 50",
        "Hide push button",
        "Add application to your log-in items check box not checked",
        "Apply & hide push button",
        "Show this window when application starts check box checked",
        "Apply push button",
    };
    // The focus to the first stop (as a screen reader moves it), then one
    // Tab each.
    ASSERT_TRUE(desktop.PressKey(prefs, QStringLiteral("shift")));
    const int start = orca.Count();
    ASSERT_TRUE(
        desktop.PressControl(QStringLiteral("Work period length"), QStringLiteral("SetFocus")));
    EXPECT_TRUE(orca.Says(QLatin1String(heard[0]), start)) << orca.Transcript(start).toStdString();
    for (const char* words : heard) {
        if (words == heard[0])
            continue;
        const int before = orca.Count();
        EXPECT_TRUE(orca.TypeUntil(desktop, QStringLiteral("Tab"), QLatin1String(words)))
            << "Orca did not say \"" << words << "\"; it said \""
            << orca.Transcript(before).toStdString() << '"';
        if (QByteArray(words).startsWith("Work message background colour"))
            desktop.Screenshot(QStringLiteral("screenreader-colourwell-focus.png"));
        if (QByteArray(words).startsWith("Break period length"))
            desktop.Screenshot(QStringLiteral("screenreader-slider-focus.png"));
    }

    // The About window opens with the focus on "OK"; from there Tab reaches
    // both links, each spoken as a link, and Return or Space opens it.
    ASSERT_TRUE(desktop.ChooseMenuEntry(QStringLiteral("About")));
    const QString about = desktop.WaitForWindowOfKind({QStringLiteral("About")},
                                                      PrivateDesktop::WindowKind::Dialog, kWait);
    ASSERT_FALSE(about.isEmpty()) << "no About window";
    const QJsonObject aboutTree = desktop.WaitForScreenReaderWindow(QStringLiteral("About"), kWait);
    QStringList links;
    for (const QJsonValue& control : aboutTree[QLatin1String("controls")].toArray()) {
        if (control[QLatin1String("role")].toString() == QLatin1String("link"))
            links << control[QLatin1String("name")].toString();
    }
    ASSERT_EQ(links.size(), 2) << "the About window's links";
    ASSERT_TRUE(
        orca.WaitFor([](const QString& said) { return said.startsWith("About dialog"); }, kWait))
        << "Orca did not tell of the About window; it said:\n"
        << orca.Spoken().mid(orca.Spoken().size() - 10).join(QLatin1Char('\n')).toStdString();
    int from = orca.Count();
    EXPECT_TRUE(orca.TypeUntil(desktop, QStringLiteral("Tab"), links[0] + QStringLiteral(" link")))
        << orca.Transcript(from).toStdString();
    from = orca.Count();
    EXPECT_TRUE(orca.TypeUntil(desktop, QStringLiteral("Tab"), links[1] + QStringLiteral(" link")))
        << orca.Transcript(from).toStdString();
    desktop.Screenshot(QStringLiteral("screenreader-link-focus.png"));
    desktop.Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    EXPECT_TRUE(WaitUntil(
        [&] { return desktop.OpenedUrls().contains(QStringLiteral("https://") + links[1]); },
        kWait))
        << desktop.OpenedUrls().join(QLatin1Char(' ')).toStdString();
    from = orca.Count();
    EXPECT_TRUE(
        orca.TypeUntil(desktop, QStringLiteral("shift+Tab"), links[0] + QStringLiteral(" link")))
        << orca.Transcript(from).toStdString();
    desktop.Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("space")});
    EXPECT_TRUE(WaitUntil(
        [&] { return desktop.OpenedUrls().contains(QStringLiteral("mailto:") + links[0]); }, kWait))
        << desktop.OpenedUrls().join(QLatin1Char(' ')).toStdString();
    // The window is still up: a link only opens.
    EXPECT_FALSE(desktop.WindowsTitled(QStringLiteral("About")).isEmpty());

    EXPECT_TRUE(desktop.Terminate(kWait));
}

// What a screen reader must find in each window.
struct WindowCase {
    const char* what;
    // Brings the window up.
    std::function<bool(PrivateDesktop&)> open;
    // The window's name or a text it shows.
    QString shows;
    QString role;
    // Controls that must be there by name.
    QStringList named;
    // Value labels and the text each must hold.
    QList<QPair<QString, QString>> values;
    // Takes the window down again (none: it stays).
    std::function<bool(PrivateDesktop&)> close;
};

bool Nothing(PrivateDesktop&) {
    return true;
}

std::function<bool(PrivateDesktop&)> Pressing(const char* name) {
    return [name](PrivateDesktop& desktop) {
        return desktop.PressControl(QLatin1String(name));
    };
}

std::function<bool(PrivateDesktop&)> MenuEntry(const char* label) {
    return [label](PrivateDesktop& desktop) {
        return desktop.ChooseMenuEntry(QLatin1String(label));
    };
}

// Every focusable control has a name, every control a role; the window has
// its role, the named controls and the value labels' texts.
void ExpectTold(const QJsonObject& window, const WindowCase& row) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(window[QLatin1String("role")].toString(), row.role);
    for (const QJsonValue& value : window[QLatin1String("controls")].toArray()) {
        const QJsonObject control = value.toObject();
        const QString role = control[QLatin1String("role")].toString();
        const QString name = control[QLatin1String("name")].toString();
        EXPECT_FALSE(role.isEmpty() || role == QLatin1String("unknown") ||
                     role == QLatin1String("invalid"))
            << "no role: " << name.toStdString();
        if (control[QLatin1String("focusable")].toBool()) {
            EXPECT_FALSE(name.trimmed().isEmpty())
                << "a focusable " << role.toStdString() << " without a name";
        }
        if (role == QLatin1String("link")) {
            EXPECT_TRUE(control[QLatin1String("focusable")].toBool() &&
                        control[QLatin1String("actions")].toArray().contains("Press"))
                << "link " << name.toStdString() << " cannot be reached or pressed";
        }
    }
    for (const QString& name : row.named)
        EXPECT_FALSE(Control(window, name).isEmpty()) << "no control named " << name.toStdString();
    for (const auto& [name, text] : row.values)
        EXPECT_EQ(Control(window, name)[QLatin1String("text")].toString(), text)
            << name.toStdString();
}

TEST_F(ScreenReader, EveryWindowNamesItsControlsAndTellsItsValues) {
    // Without a desktop opener the manual cannot be opened, so Help shows
    // its notice box: the recording xdg-open is left off the path.
    QString path = desktop.Environment().value(QStringLiteral("PATH"));
    path = path.mid(path.indexOf(QLatin1Char(':')) + 1);
    desktop.SetEnvironment(QStringLiteral("PATH"), path);
    const bool openerOnPath =
        !QStandardPaths::findExecutable(QStringLiteral("xdg-open"), path.split(QLatin1Char(':')))
             .isEmpty();
    QStringList settings = kSettings;
    settings.replaceInStrings(QStringLiteral("FirstTime=False"), QStringLiteral("FirstTime=True"));
    // A one-minute work period, which ends in the break message.
    settings.replaceInStrings(QStringLiteral("WorkMins=90"), QStringLiteral("WorkMins=1"));
    desktop.WriteSettings(settings);
    ASSERT_TRUE(desktop.Launch());
    ASSERT_TRUE(desktop.WaitForItem(kWait));

    const QString notice = QStringLiteral("You should see the icon for Orvanti Dozel");
    const QString question =
        QStringLiteral("Would you like to reset the counter to reflect your changes?");
    const WindowCase windows[] = {
        // Shown without the user asking: a notification, which takes no focus.
        {"first-run notice", Nothing, notice, "notification", {"OK"}, {}, Pressing("OK")},
        {"preferences",
         Nothing,
         "Apply",
         "frame",
         {"File", "Edit", "Work period length", "Longer work period", "Shorter postpone",
          "Work message background colour", "Break message background colour", "Break sound volume",
          "Hide"},
         {{"Chosen work period", "1m"},
          {"Chosen break period", "15m"},
          {"Chosen postpone length", "5m"},
          {"Work sound volume level", "50"},
          {"Break sound volume level", "50"}},
         {}},
        {"question",
         [](PrivateDesktop& d) {
             return d.PressControl("Longer work period") && d.PressControl("Apply");
         },
         question,
         "alert",
         {"Yes", "No"},
         {},
         Pressing("No")},
        {"About", MenuEntry("About"), "About", "dialog", {"OK"}, {}, Pressing("OK")},
        {"break message",
         Nothing, // the work minute ends
         "Time to take a break from this computer!",
         "notification",
         {"OK"},
         {},
         Pressing("OK")},
        {"notice box",
         MenuEntry("Help"),
         "Unable to open the user manual.",
         "alert",
         {"OK"},
         {},
         Pressing("OK")},
    };
    for (const WindowCase& row : windows) {
        if (openerOnPath && row.shows.startsWith(QLatin1String("Unable to open"))) {
            std::printf("[ SKIPPED  ] the notice box: xdg-open is installed, so Help opens\n");
            continue;
        }
        ASSERT_TRUE(row.open(desktop)) << "cannot open the " << row.what;
        const QJsonObject window = desktop.WaitForScreenReaderWindow(row.shows, 5 * kWait);
        ASSERT_FALSE(window.isEmpty())
            << "the " << row.what << " is not on the accessibility bus: "
            << QJsonDocument(desktop.ScreenReaderWindows()).toJson().toStdString();
        ExpectTold(window, row);
        if (!row.close)
            continue;
        ASSERT_TRUE(row.close(desktop)) << "cannot close the " << row.what;
        EXPECT_TRUE(WaitUntil(
            [&] { return desktop.WaitForScreenReaderWindow(row.shows, 0).isEmpty(); }, kWait))
            << "the " << row.what << " stayed";
    }
    EXPECT_TRUE(desktop.Terminate(kWait));
}

} // namespace
