// The program's windows as a desktop sees them, under a real window manager
// (openbox): their icon, the class that ties them to the desktop entry, the
// title-bar buttons they ask for, their fixed sizes; and the XEmbed tray
// icon, which keeps answering while one of them is up.

#include "desktop.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

constexpr int kWait = 20000;

// What the desktop entry says our windows' class is.
QString StartupWMClass() {
    QFile entry(QStringLiteral(ORVANTI_DESKTOP_ENTRY));
    if (!entry.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray& line : entry.readAll().split('\n')) {
        if (line.startsWith("StartupWMClass="))
            return QString::fromUtf8(line.mid(15)).trimmed();
    }
    return QString();
}

// The numbers of "_MOTIF_WM_HINTS(...) = 0x3, 0x4, 0xa, 0x0, 0x0".
QList<uint> MotifHints(const QString& xprop) {
    QList<uint> values;
    const qsizetype equals = xprop.indexOf(QLatin1Char('='));
    if (equals < 0)
        return values;
    for (const QString& part : xprop.mid(equals + 1).split(QLatin1Char(','))) {
        bool ok = false;
        const uint value = part.trimmed().toUInt(&ok, 0);
        if (ok)
            values << value;
    }
    return values;
}

enum class Buttons { None, CloseOnly };

class Windows : public ::testing::Test {
protected:
    // Everything a desktop reads of one of our windows, checked at once.
    void ExpectDesktopView(const QString& id, Buttons buttons, const char* what) {
        SCOPED_TRACE(what);
        // The class the desktop entry names, whatever the window.
        const QString wmClass = desktop.WindowProperty(id, QStringLiteral("WM_CLASS"));
        const QString expectedClass = StartupWMClass();
        ASSERT_FALSE(expectedClass.isEmpty()) << "the desktop entry has no StartupWMClass";
        EXPECT_TRUE(wmClass.endsWith(QStringLiteral(", \"") + expectedClass + QLatin1Char('"')))
            << wmClass.toStdString();

        // The program's icon, drawn at each size a frame or taskbar asks for.
        const QString icon = desktop.WindowProperty(id, QStringLiteral("_NET_WM_ICON"));
        for (const char* size : {"16 x 16", "32 x 32", "48 x 48", "64 x 64"})
            EXPECT_TRUE(icon.contains(QLatin1String(size))) << "no icon of " << size;

        // Motif hints: functions and decorations both given; move, plus close
        // for About, and nothing else: no resize, minimise or maximise.
        const QList<uint> motif =
            MotifHints(desktop.WindowProperty(id, QStringLiteral("_MOTIF_WM_HINTS")));
        ASSERT_GE(motif.size(), 3);
        EXPECT_EQ(motif[0], 0x3u) << "functions and decorations";
        EXPECT_EQ(motif[1], buttons == Buttons::CloseOnly ? 0x24u : 0x4u) << "functions";
        EXPECT_EQ(motif[2] & 0x60u, 0u) << "minimise or maximise decoration";
        EXPECT_EQ(motif[2] & 0x8u, 0x8u) << "the window keeps its title";

        // A fixed size, as equal minimum and maximum.
        const QString hints = desktop.WindowProperty(id, QStringLiteral("WM_NORMAL_HINTS"));
        const QRegularExpression minimum(QStringLiteral("minimum size: (\\d+) by (\\d+)"));
        const QRegularExpression maximum(QStringLiteral("maximum size: (\\d+) by (\\d+)"));
        const auto min = minimum.match(hints);
        const auto max = maximum.match(hints);
        ASSERT_TRUE(min.hasMatch() && max.hasMatch()) << hints.toStdString();
        EXPECT_EQ(min.captured(1), max.captured(1));
        EXPECT_EQ(min.captured(2), max.captured(2));

        // What the window manager then allows. openbox keeps close and
        // minimise on every window whatever the hints say (its own rule), so
        // those are read from the hints above; resizing and maximising it
        // takes away for a fixed size.
        const QString allowed =
            desktop.WindowProperty(id, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
        EXPECT_TRUE(allowed.contains(QLatin1String("_NET_WM_ACTION_MOVE")))
            << allowed.toStdString();
        for (const char* action : {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                                   "_NET_WM_ACTION_MAXIMIZE_VERT"})
            EXPECT_FALSE(allowed.contains(QLatin1String(action))) << action;
    }

    // Our window of this kind titled one of these, once there is one.
    QString WaitForWindowOfKind(const QStringList& titles, PrivateDesktop::WindowKind kind) {
        return desktop.WaitForWindowOfKind(titles, kind, kWait * 4);
    }

    PrivateDesktop desktop;
};

TEST_F(Windows, EachWindowCarriesTheIconClassAndButtonsItShould) {
    QString error;
    ASSERT_TRUE(desktop.Start(&error)) << error.toStdString();
    ASSERT_TRUE(desktop.StartWindowManager(&error)) << error.toStdString();
    // A first start (the notice), the preferences at start, and a one-minute
    // work period that ends in the break message.
    desktop.WriteSettings({"FirstTime=True", "ShowPrefsOnStart=True", "WorkMins=1",
                           "PlayWorkSound=False", "PlayBreakSound=False", "WorkSpeak=False",
                           "BreakSpeak=False", "WorkMsg=False", "BreakMsg=True"});
    desktop.ExposeToScreenReaders();
    ASSERT_TRUE(desktop.Launch());
    ASSERT_TRUE(desktop.WaitForItem(kWait));

    const QString title = QStringLiteral("Orvanti Dozel");
    const QString notice = WaitForWindowOfKind({title}, PrivateDesktop::WindowKind::Dialog);
    ASSERT_FALSE(notice.isEmpty()) << "no first-run notice";
    ExpectDesktopView(notice, Buttons::None, "the first-run notice");
    ASSERT_TRUE(desktop.PressKey(notice, QStringLiteral("Return")));

    const QString prefs = WaitForWindowOfKind(
        {title, QStringLiteral("Orvanti Dozel - Preferences")}, PrivateDesktop::WindowKind::Plain);
    ASSERT_FALSE(prefs.isEmpty()) << "no preferences window";
    ExpectDesktopView(prefs, Buttons::None, "the preferences window");

    ASSERT_TRUE(desktop.ChooseMenuEntry(QStringLiteral("About")));
    const QString about =
        WaitForWindowOfKind({QStringLiteral("About")}, PrivateDesktop::WindowKind::Dialog);
    ASSERT_FALSE(about.isEmpty()) << "no About window";
    ExpectDesktopView(about, Buttons::CloseOnly, "the About window");
    // OK, pressed as a screen reader presses it (the first look waits for
    // the accessibility bus to start as well).
    ASSERT_TRUE(WaitUntil(
        [&] {
            return desktop.PressControl(QStringLiteral("OK"), QStringLiteral("Press"),
                                        QStringLiteral("About"));
        },
        3 * kWait))
        << "no OK button in the About window";
    ASSERT_TRUE(desktop.WaitForNoWindow(QStringLiteral("About"), kWait));

    // The work minute ends: the break message, which floats above the rest.
    const QString message = WaitForWindowOfKind({title}, PrivateDesktop::WindowKind::Dialog);
    ASSERT_FALSE(message.isEmpty()) << "no break message";
    ExpectDesktopView(message, Buttons::None, "the break message");
    EXPECT_TRUE(desktop.WindowProperty(message, QStringLiteral("_NET_WM_STATE"))
                    .contains(QLatin1String("_NET_WM_STATE_ABOVE")));
    ASSERT_TRUE(desktop.PressKey(message, QStringLiteral("Return")));

    EXPECT_TRUE(desktop.Terminate(kWait));
}

// Where no StatusNotifierWatcher runs, the icon sits in an XEmbed tray as a
// window of ours. While the first-run notice is up (its own advice is to click
// the icon), resting the pointer on the icon shows the title and a click
// opens the menu.
TEST_F(Windows, TheXEmbedTrayIconAnswersWhileTheFirstRunNoticeIsUp) {
    QString error;
    ASSERT_TRUE(desktop.Start(&error, /*withWatcher=*/false)) << error.toStdString();
    ASSERT_TRUE(desktop.StartWindowManager(&error)) << error.toStdString();
    ASSERT_TRUE(desktop.StartXEmbedTray(&error)) << error.toStdString();
    ASSERT_TRUE(desktop.Launch());

    const QString notice =
        WaitForWindowOfKind({QStringLiteral("Orvanti Dozel")}, PrivateDesktop::WindowKind::Dialog);
    ASSERT_FALSE(notice.isEmpty()) << "no first-run notice";

    // The tray icon: our one small window.
    QString icon;
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (const QString& id : desktop.ProgramWindows()) {
                const QSize size = desktop.WindowSize(id);
                if (size.isValid() && size.width() <= 64 && size.height() <= 64) {
                    icon = id;
                    return true;
                }
            }
            return false;
        },
        kWait))
        << "the tray holds no icon of ours";

    const auto windowOfType = [&](const char* type) {
        return WaitUntil(
            [&] {
                for (const QString& id : desktop.ProgramWindows()) {
                    if (desktop.WindowProperty(id, QStringLiteral("_NET_WM_WINDOW_TYPE"))
                            .contains(QLatin1String(type)))
                        return true;
                }
                return false;
            },
            kWait);
    };
    const QSize size = desktop.WindowSize(icon);
    desktop.Run(QStringLiteral("xdotool"),
                {QStringLiteral("mousemove"), QStringLiteral("--window"), icon,
                 QString::number(size.width() / 2), QString::number(size.height() / 2)});
    EXPECT_TRUE(windowOfType("_NET_WM_WINDOW_TYPE_TOOLTIP")) << "hovering shows no title";

    ASSERT_TRUE(desktop.ClickAt(icon, size.width() / 2, size.height() / 2));
    // The menu: a window of ours that the window manager does not frame
    // (a pop-up), tall enough for its fourteen rows.
    const bool menuOpened = WaitUntil(
        [&] {
            for (const QString& id : desktop.ProgramWindows()) {
                if (id == icon || desktop.WindowSize(id).height() < 150)
                    continue;
                const QByteArray info =
                    desktop.Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
                if (info.contains("Override Redirect State: yes"))
                    return true;
            }
            return false;
        },
        kWait);
    EXPECT_TRUE(menuOpened) << "the click opened no menu";

    // The notice stayed up all the while.
    EXPECT_FALSE(desktop.WindowsTitled(QStringLiteral("Orvanti Dozel")).isEmpty());
    EXPECT_TRUE(desktop.Terminate(kWait));
}

} // namespace
