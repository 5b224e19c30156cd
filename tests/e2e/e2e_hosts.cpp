// The status item on real panels, each started here on a private desktop:
// xfce4-panel with the indicator plug-in and the Ayatana application
// indicator service (which draws the title beside the icon), xfce4-panel's
// own status tray and lxqt-panel (the time in the icon, the title as tool
// tip), and a headless Wayland compositor.

#include "desktop.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace {

constexpr int kWait = 20000;
constexpr const char* kAyatanaService =
    "/usr/libexec/ayatana-indicator-application/ayatana-indicator-application-service";

constexpr const char* kSettings[] = {
    "FirstTime=False",     "ShowPrefsOnStart=False", "WorkMins=30",   "BreakMins=10",
    "PlayWorkSound=False", "PlayBreakSound=False",   "WorkMsg=False", "BreakMsg=False"};

QStringList Settings(int workMins = 30) {
    QStringList lines;
    for (const char* line : kSettings)
        lines << QLatin1String(line);
    lines.replaceInStrings(QStringLiteral("WorkMins=30"),
                           QStringLiteral("WorkMins=%1").arg(workMins));
    return lines;
}

bool IsWorkGreen(QRgb p) {
    return qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 20;
}
bool IsBreakBlue(QRgb p) {
    return qBlue(p) > qRed(p) + 60 && qBlue(p) > qGreen(p) + 20;
}
bool IsIcon(QRgb p) {
    return IsWorkGreen(p) || IsBreakBlue(p);
}
bool IsText(QRgb p) {
    return qGray(p) < 110 && !IsIcon(p);
}

// The panels' scale (GDK_SCALE, for a person to look at them at twice the
// scale): their sizes are multiplied by it.
int Scale() {
    return std::max(1, qEnvironmentVariableIntValue("GDK_SCALE"));
}

// The smallest rectangle holding every pixel of the area that passes.
QRect Bounds(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& pass) {
    QRect found;
    for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y) {
        for (int x = area.left(); x <= area.right() && x < image.width(); ++x) {
            if (pass(image.pixel(x, y)))
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

// The share of the pixels inside an icon's disc that are near white: the
// number drawn on it, where the icon carries the time, or only the thin sign
// of the plain picture. (The panel shows around the disc.)
double WhiteShare(const QImage& icon) {
    int white = 0;
    int inside = 0;
    const QPointF centre((icon.width() - 1) / 2.0, (icon.height() - 1) / 2.0);
    const double radius = std::min(icon.width(), icon.height()) / 2.0 - 1;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            if (std::hypot(x - centre.x(), y - centre.y()) > radius)
                continue;
            const QRgb p = icon.pixel(x, y);
            white += qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200;
            ++inside;
        }
    }
    return inside ? double(white) / inside : 0;
}
// Above this share the icon carries a number; the plain pictures stay well
// below it.
constexpr double kLettered = 0.14;

// Saves an icon eight times as large, each pixel a square, for a person to
// look at.
void SaveLarge(const QImage& icon, const QString& name) {
    icon.scaled(icon.size() * 8, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(name, "PNG");
}

// How sharp the disc's edge is, the least of the crossings right of and
// below the centre of the icon's bounds: the share of the change from the
// disc's colour to the panel's made in one pixel's step. Near one where the
// panel draws the picture pixel for pixel, well below where it scales a
// smaller one up.
double EdgeSharpness(const QImage& shot, const QRect& icon) {
    const auto distance = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b));
    };
    double least = 1;
    for (const QPoint step : {QPoint(1, 0), QPoint(0, 1)}) {
        const QPoint centre = icon.center();
        const QPoint edge =
            step.x() ? QPoint(icon.right(), centre.y()) : QPoint(centre.x(), icon.bottom());
        const QPoint inside = edge - step * 2 * Scale();
        const QPoint outside = edge + step * 4 * Scale();
        int largest = 0;
        for (QPoint at = inside; at != outside; at += step)
            largest = std::max(largest, distance(shot.pixel(at), shot.pixel(at + step)));
        const int whole = distance(shot.pixel(inside), shot.pixel(outside));
        least = std::min(least, whole ? double(largest) / whole : 0.0);
    }
    return least;
}

// The icon as a panel drew it, found by its disc's colour in the shot.
QImage IconIn(const QImage& shot, const std::function<bool(QRgb)>& colour) {
    const QRect bounds = Bounds(shot, shot.rect(), colour);
    return bounds.width() >= 12 ? shot.copy(bounds) : QImage();
}

// Whether two drawings of the same icon differ in their right part (the
// second digit) and not in their left (the first): "58" and "59".
bool OnlySecondDigitDiffers(const QImage& before, const QImage& after, std::string* why) {
    if (before.size() != after.size()) {
        *why = "the icon changed its size";
        return false;
    }
    const int w = before.width();
    const QRect left(0, 0, w * 2 / 5, before.height());
    const QRect right(w - w * 2 / 5, 0, w * 2 / 5, before.height());
    if (before.copy(left) != after.copy(left)) {
        *why = "the first digit changed";
        return false;
    }
    if (before.copy(right) == after.copy(right)) {
        *why = "the second digit did not change";
        return false;
    }
    return true;
}

// The panel's pop-up windows (menus, tool tips) that are on screen now:
// windows of their own over the desktop (override-redirect), not the
// plug-in's window in the panel, which at twice the scale is as large as a
// tool tip.
QList<QRect> Popups(PrivateDesktop& desktop) {
    QList<QRect> popups;
    const QByteArray out = desktop.Run(QStringLiteral("xdotool"),
                                       {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--class"), QStringLiteral("wrapper-2.0")});
    const QRegularExpression pattern(
        QStringLiteral("Absolute upper-left X: +(-?\\d+).*Absolute upper-left Y: +(-?\\d+).*"
                       "Width: (\\d+).*Height: (\\d+).*Override Redirect State: (\\w+)"),
        QRegularExpression::DotMatchesEverythingOption);
    for (const QString& window :
         QString::fromLatin1(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const auto match = pattern.match(QString::fromLatin1(
            desktop.Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window})));
        if (!match.hasMatch() || match.captured(5) != QLatin1String("yes"))
            continue;
        const QRect place(match.captured(1).toInt(), match.captured(2).toInt(),
                          match.captured(3).toInt(), match.captured(4).toInt());
        // Not the plug-in's own small hidden windows.
        if (place.width() > 20 * Scale() && place.height() > 20 * Scale())
            popups << place;
    }
    return popups;
}

// The child of `parent` whose command line holds `needle` (a panel's
// plug-in runs in a process of its own); 0 if none.
qint64 ChildProcess(qint64 parent, const QByteArray& needle) {
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!stat.open(QIODevice::ReadOnly) || !command.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1).toLongLong() == parent &&
            command.readAll().contains(needle))
            return pid;
    }
    return 0;
}

// The files a process (every thread of it) looks at from Start to Stop, as
// strace reports them.
class FileLookups {
public:
    explicit FileLookups(const QString& log) : m_log(log) {}
    ~FileLookups() { Stop(); }

    bool Start(qint64 pid, QString* why) {
        if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty()) {
            *why = QStringLiteral("strace is not installed");
            return false;
        }
        m_strace.start(QStringLiteral("strace"),
                       {QStringLiteral("-f"), QStringLiteral("-e"), QStringLiteral("trace=%file"),
                        QStringLiteral("-o"), m_log, QStringLiteral("-p"), QString::number(pid)});
        // It says so once it has attached.
        QByteArray said;
        WaitUntil(
            [&] {
                said += m_strace.readAllStandardError();
                return said.contains("attached") || m_strace.state() == QProcess::NotRunning;
            },
            kWait);
        if (!said.contains("attached")) {
            *why = QStringLiteral("strace could not follow the panel: ") +
                   QString::fromLocal8Bit(said);
            return false;
        }
        return true;
    }

    // Stops following; what was looked at, one call a line.
    QString Stop() {
        if (m_strace.state() != QProcess::NotRunning) {
            m_strace.terminate();
            m_strace.waitForFinished(kWait);
        }
        QFile log(m_log);
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
    }

private:
    QString m_log;
    QProcess m_strace;
};

// A private desktop with a panel on it, and the program in the panel.
class OnAPanel : public ::testing::Test {
protected:
    // Starts xfce4-panel with the one plug-in, then the program.
    void StartPanel(const char* plugin, int workMins = 30) {
        if (QStandardPaths::findExecutable(QStringLiteral("xfce4-panel")).isEmpty())
            GTEST_SKIP() << "xfce4-panel is not installed";
        // No accessibility bus: nothing the test does not need.
        desktop.SetEnvironment(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        QString error;
        ASSERT_TRUE(desktop.Start(&error, false)) << error.toStdString();
        WritePanelConfig(plugin);
        if (QLatin1String(plugin) == QLatin1String("indicator")) {
            if (!QFileInfo::exists(QLatin1String(kAyatanaService)))
                GTEST_SKIP() << "ayatana-indicator-application is not installed";
            // The service is the watcher; the panel's plug-in asks it for items.
            StartIndicatorService();
            if (HasFatalFailure())
                return;
        }
        panel = desktop.StartHelper(QStringLiteral("xfce4-panel"),
                                    {QStringLiteral("--disable-wm-check")});
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(WaitUntil(
            [&] {
                return !desktop
                            .Run(QStringLiteral("xdotool"),
                                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                  QStringLiteral("--class"), QStringLiteral("xfce4-panel")})
                            .isEmpty() &&
                       desktop.NameOnBus(QStringLiteral("org.kde.StatusNotifierWatcher"));
            },
            kWait))
            << "the panel did not come up";
        // The panel, 31 pixels high at single scale.
        strip = QSize(600, 31 * Scale());
        desktop.WriteSettings(Settings(workMins));
        ASSERT_TRUE(desktop.Launch());
        ASSERT_TRUE(desktop.WaitForItem(kWait));
    }

public:
    // xfce4-panel's own status tray, then the program.
    void StartXfceStatusTray(int workMins) { StartPanel("systray", workMins); }

    // lxqt-panel with its status notifier plug-in, then the program.
    void StartLxqtPanel(int workMins) {
        if (QStandardPaths::findExecutable(QStringLiteral("lxqt-panel")).isEmpty())
            GTEST_SKIP() << "lxqt-panel is not installed";
        QString error;
        // The panel's status notifier plug-in runs the watcher itself.
        ASSERT_TRUE(desktop.Start(&error, false)) << error.toStdString();
        const QString folder = desktop.ConfigHome() + QStringLiteral("/lxqt");
        QDir().mkpath(folder);
        QFile config(folder + QStringLiteral("/panel.conf"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("[General]\n__userfile__=true\n\n"
                     "[panel1]\nplugins=statusnotifier\nposition=Top\ndesktop=0\n"
                     "panelSize=32\niconSize=22\nlineCount=1\n\n"
                     "[statusnotifier]\ntype=statusnotifier\nalignment=Left\n");
        config.close();
        ASSERT_NE(desktop.StartHelper(QStringLiteral("lxqt-panel"), {}), nullptr);
        ASSERT_TRUE(WaitUntil(
            [&] { return desktop.NameOnBus(QStringLiteral("org.kde.StatusNotifierWatcher")); },
            kWait))
            << "the panel ran no watcher";
        strip = QSize(1280, 40);
        desktop.WriteSettings(Settings(workMins));
        ASSERT_TRUE(desktop.Launch());
        ASSERT_TRUE(desktop.WaitForItem(kWait));
    }

protected:
    // The Ayatana application indicator service: the watcher, and the host
    // that hands the items to the panel's plug-in.
    void StartIndicatorService() {
        service = desktop.StartHelper(QLatin1String(kAyatanaService), {});
        ASSERT_NE(service, nullptr);
        ASSERT_TRUE(WaitUntil(
            [&] { return desktop.NameOnBus(QStringLiteral("org.ayatana.indicator.application")); },
            kWait));
    }

    void WritePanelConfig(const char* plugin) {
        const QString folder =
            desktop.ConfigHome() + QStringLiteral("/xfce4/xfconf/xfce-perchannel-xml");
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/xfce4-panel.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(R"xml(<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="30"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="@PLUGIN@"/>
  </property>
</channel>
)xml")
                       .replace("@PLUGIN@", plugin));
    }

    // The top strip of the screen, where the panel is.
    QImage PanelShot(const QString& name) {
        const QString path = desktop.ConfigHome() + QStringLiteral("/shot.png");
        if (!desktop.Screenshot(path))
            return {};
        QImage shot =
            QImage(path).copy(QRect(QPoint(0, 0), strip)).convertToFormat(QImage::Format_RGB32);
        // Kept beside the test program for a person to look at.
        shot.save(name, "PNG");
        return shot;
    }

    // The panel's shot once it shows what `shown` looks for, kept under that
    // name; a null image if it never does within the wait.
    QImage PanelShotOnce(const QString& name, const std::function<bool(const QImage&)>& shown) {
        QImage shot;
        if (!WaitUntil([&] { return shown(shot = PanelShot(name)); }, kWait))
            return {};
        return shot;
    }

    // What the indicator service holds for our item.
    struct HostEntry {
        QString label;
        QString guide;
        QString iconThemePath;
    };
    HostEntry HostItem() {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.ayatana.indicator.application"),
            QStringLiteral("/org/ayatana/indicator/application/service"),
            QStringLiteral("org.ayatana.indicator.application.service"),
            QStringLiteral("GetApplications"));
        const QDBusMessage reply = desktop.Bus().call(call, QDBus::Block, 5000);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        const QString ours = desktop.Item().section(QLatin1Char('/'), 0, 0);
        // a(sisossssss): icon, position, service, menu, icon theme path,
        // label, guide, accessible description, id, title.
        const QDBusArgument apps = reply.arguments().first().value<QDBusArgument>();
        HostEntry found;
        apps.beginArray();
        while (!apps.atEnd()) {
            QString icon, service, themePath, label, guide, description, id, title;
            int position = 0;
            QDBusObjectPath menu;
            apps.beginStructure();
            apps >> icon >> position >> service >> menu >> themePath >> label >> guide >>
                description >> id >> title;
            apps.endStructure();
            if (service == ours)
                found = {label, guide, themePath};
        }
        apps.endArray();
        return found;
    }

    // Clicks the item in the panel and picks the menu's n-th entry (from 1,
    // separators not counted) with the mouse, as a user would.
    void ChooseThroughPanel(const QRect& icon, int entry) {
        const QPoint at = icon.center();
        desktop.Run(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                     QStringLiteral("click"), QStringLiteral("1")});
        // The panel fills the menu from the bus after it opens: wait until
        // every entry's caption is drawn (a band of text rows each), with the
        // pointer off the menu so that no entry is highlighted.
        const QString path = desktop.ConfigHome() + QStringLiteral("/menu.png");
        // As many captions as the menu the item exports has entries.
        const qsizetype entries =
            desktop.MenuLabels().size() - desktop.MenuLabels().count(QStringLiteral("-"));
        ASSERT_GE(entries, entry);
        QRect place;
        QList<QRect> captions;
        const auto readCaptions = [&](const QImage& menu) {
            captions.clear();
            for (int y = 0; y < menu.height(); ++y) {
                const QRect row = Bounds(menu, QRect(0, y, menu.width(), 1), IsText);
                if (!row.isValid())
                    continue;
                if (!captions.isEmpty() && captions.last().bottom() >= y - 1)
                    captions.last() |= row;
                else
                    captions << row;
            }
            // Lines (the frame, separators) are not captions.
            captions.removeIf([](const QRect& band) { return band.height() < 5; });
        };
        ASSERT_TRUE(WaitUntil(
            [&] {
                for (const QRect& popup : Popups(desktop)) {
                    if (popup.height() < 150 * Scale())
                        continue;
                    place = popup;
                    desktop.Run(QStringLiteral("xdotool"),
                                {QStringLiteral("mousemove"), QString::number(popup.right() + 40),
                                 QString::number(popup.bottom() + 40)});
                    if (!desktop.Screenshot(path))
                        continue;
                    readCaptions(QImage(path).copy(popup).convertToFormat(QImage::Format_RGB32));
                    if (captions.size() == entries)
                        return true;
                }
                return false;
            },
            kWait))
            << "the panel showed no menu with every entry";
        const QPoint pick = place.topLeft() + captions.at(entry - 1).center();
        desktop.Run(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QString::number(pick.x()),
                     QString::number(pick.y()), QStringLiteral("click"), QStringLiteral("1")});
    }

    PrivateDesktop desktop;
    QProcess* panel = nullptr;
    QProcess* service = nullptr;
    // The top strip of the screen that the panel takes.
    QSize strip;
};

class XfcePanel : public OnAPanel {};

TEST_F(XfcePanel, IndicatorShowsTheTitleBesideTheIconAndFollowsIt) {
    StartPanel("indicator");
    if (IsSkipped() || HasFatalFailure())
        return;
    ASSERT_TRUE(WaitUntil([&] { return HostItem().label == QStringLiteral("Work 30m"); }, kWait))
        << "the panel holds the label \"" << HostItem().label.toStdString() << '"';
    EXPECT_EQ(HostItem().guide, QStringLiteral("Break 9h 59m"));

    // Drawn: the icon, and text right of it.
    QImage work;
    QRect icon;
    ASSERT_TRUE(WaitUntil(
        [&] {
            work = PanelShot(QStringLiteral("indicator-work.png"));
            icon = Bounds(work, work.rect(), IsWorkGreen);
            return icon.width() >= 12;
        },
        kWait))
        << "no work icon in the panel";
    const QRect text = Bounds(work, QRect(icon.right() + 1, 0, 200, work.height()), IsText);
    EXPECT_GE(text.width(), 30) << "no title beside the icon";
    EXPECT_LE(text.left() - icon.right(), 40) << "the text is not beside the icon";
    // The label tells the time: the icon is the plain picture.
    EXPECT_LT(WhiteShare(work.copy(icon)), kLettered) << "a number on the icon beside the label";
    SaveLarge(work.copy(icon), QStringLiteral("indicator-icon.png"));
    // Drawn pixel for pixel at the panel's scale, not a smaller file scaled
    // up (sharp: 1.0 at 1x, 0.61 at 2x; scaled up at 2x: 0.41).
    EXPECT_GT(EdgeSharpness(work, icon), 0.5) << "the icon's edge is soft";

    // Work -> break through the panel's own menu ("Toggle mode" is the sixth
    // entry): the label follows.
    ChooseThroughPanel(icon, 6);
    EXPECT_TRUE(WaitUntil([&] { return HostItem().label == QStringLiteral("Break 10m"); }, kWait))
        << "the panel holds the label \"" << HostItem().label.toStdString() << '"';
    const auto hasBreakIcon = [](const QImage& shot) {
        return Bounds(shot, shot.rect(), IsBreakBlue).width() >= 12;
    };
    QImage rest = PanelShotOnce(QStringLiteral("indicator-break.png"), hasBreakIcon);
    ASSERT_FALSE(rest.isNull()) << "no break icon in the panel";
    const QRect restText = Bounds(rest, QRect(icon.right() + 1, 0, 200, rest.height()), IsText);
    EXPECT_GE(restText.width(), 30);
    EXPECT_NE(rest.copy(restText | text), work.copy(restText | text))
        << "the drawn text did not change";
    SaveLarge(rest.copy(icon), QStringLiteral("indicator-icon-break.png"));

    // Paused, on the break again and back to work: each picture is drawn,
    // the ones seen before included.
    ChooseThroughPanel(icon, 1);
    EXPECT_TRUE(WaitUntil([&] { return HostItem().label == QStringLiteral("Paused"); }, kWait))
        << "the panel holds the label \"" << HostItem().label.toStdString() << '"';
    const QImage paused =
        PanelShotOnce(QStringLiteral("indicator-paused.png"), [](const QImage& shot) {
            return !Bounds(shot, shot.rect(), IsBreakBlue).isValid() &&
                   !Bounds(shot, shot.rect(), IsWorkGreen).isValid();
        });
    ASSERT_FALSE(paused.isNull()) << "a mode's icon in the panel while paused";
    SaveLarge(paused.copy(icon), QStringLiteral("indicator-icon-paused.png"));
    ChooseThroughPanel(icon, 1);
    EXPECT_TRUE(
        WaitUntil([&] { return HostItem().label.startsWith(QStringLiteral("Break")); }, kWait))
        << "the panel holds the label \"" << HostItem().label.toStdString() << '"';
    rest = PanelShotOnce(QStringLiteral("indicator-break-again.png"), hasBreakIcon);
    ASSERT_FALSE(rest.isNull()) << "no break icon in the panel after the pause";
    ChooseThroughPanel(icon, 6);
    EXPECT_TRUE(
        WaitUntil([&] { return HostItem().label.startsWith(QStringLiteral("Work")); }, kWait))
        << "the panel holds the label \"" << HostItem().label.toStdString() << '"';
    const QImage again =
        PanelShotOnce(QStringLiteral("indicator-work-again.png"), [](const QImage& shot) {
            return Bounds(shot, shot.rect(), IsWorkGreen).width() >= 12;
        });
    ASSERT_FALSE(again.isNull()) << "no work icon in the panel after the break";
    EXPECT_EQ(again.copy(icon), work.copy(icon)) << "the work icon is not drawn as before";
}

TEST_F(XfcePanel, StatusTrayShowsTheIconTheTitleAsToolTipAndItsMenuWorks) {
    StartPanel("systray");
    if (IsSkipped() || HasFatalFailure())
        return;
    QImage shot;
    QRect icon;
    ASSERT_TRUE(WaitUntil(
        [&] {
            shot = PanelShot(QStringLiteral("systray-work.png"));
            icon = Bounds(shot, shot.rect(), IsWorkGreen);
            return icon.width() >= 12;
        },
        kWait))
        << "no work icon in the tray";
    // This tray draws no label: only the icon.
    EXPECT_FALSE(Bounds(shot, QRect(icon.right() + 1, 0, 200, shot.height()), IsText).isValid());

    // Hovering shows the title as the tool tip; its width follows the text.
    const auto hover = [&](int nudge) {
        desktop.Run(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QStringLiteral("600"), QStringLiteral("500")});
        desktop.Run(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QString::number(icon.center().x() + nudge),
                     QString::number(icon.center().y())});
    };
    const auto toolTip = [&]() {
        hover(0);
        // A slow panel may miss the first hover (it just closed its menu):
        // the pointer leaves and comes back every few seconds, as a user's would.
        QElapsedTimer sinceHover;
        sinceHover.start();
        int nudge = 0;
        QRect tip;
        WaitUntil(
            [&] {
                if (sinceHover.elapsed() > 3000) {
                    nudge = 1 - nudge;
                    hover(nudge);
                    sinceHover.restart();
                }
                const QList<QRect> popups = Popups(desktop);
                tip = QRect();
                for (const QRect& popup : popups) {
                    if (popup.width() >= 40 * Scale() && popup.height() < 100 * Scale())
                        tip = popup;
                }
                return tip.isValid();
            },
            kWait);
        return tip;
    };
    const QRect workTip = toolTip();
    ASSERT_TRUE(workTip.isValid()) << "no tool tip";
    const QString path = desktop.ConfigHome() + QStringLiteral("/tip.png");
    if (desktop.Screenshot(path))
        QImage(path).copy(workTip).save(QStringLiteral("systray-tooltip.png"), "PNG");
    EXPECT_EQ(desktop.ToolTip(), QStringLiteral("Work 30m"));

    // The first entry, Start/Pause, chosen in the menu the tray draws.
    ChooseThroughPanel(icon, 1);
    EXPECT_TRUE(desktop.WaitForToolTip(QStringLiteral("Paused"), kWait))
        << desktop.ToolTip().toStdString();
    const QRect pausedTip = toolTip();
    ASSERT_TRUE(pausedTip.isValid());
    if (desktop.Screenshot(path))
        QImage(path).copy(pausedTip).save(QStringLiteral("systray-tooltip-paused.png"), "PNG");
    EXPECT_LT(pausedTip.width(), workTip.width()) << "the tool tip did not follow the title";
}

TEST_F(XfcePanel, IndicatorGetsTheLabelBackAfterItsServiceRestarts) {
    StartPanel("indicator");
    if (IsSkipped() || HasFatalFailure())
        return;
    ASSERT_TRUE(WaitUntil([&] { return HostItem().label == QStringLiteral("Work 30m"); }, kWait))
        << "the panel holds the label \"" << HostItem().label.toStdString() << '"';
    QImage before;
    ASSERT_TRUE(WaitUntil(
        [&] {
            before = PanelShot(QStringLiteral("indicator-before-restart.png"));
            return !IconIn(before, IsWorkGreen).isNull();
        },
        kWait));

    // The service ends (a crash, an update) and comes back.
    service->terminate();
    ASSERT_TRUE(service->waitForFinished(kWait));
    ASSERT_TRUE(WaitUntil(
        [&] { return !desktop.NameOnBus(QStringLiteral("org.kde.StatusNotifierWatcher")); },
        kWait));
    StartIndicatorService();
    if (HasFatalFailure())
        return;

    EXPECT_TRUE(WaitUntil([&] { return HostItem().label == QStringLiteral("Work 30m"); }, kWait))
        << "after the restart the panel holds the label \"" << HostItem().label.toStdString()
        << '"';
    EXPECT_EQ(HostItem().guide, QStringLiteral("Break 9h 59m"));
    // Drawn again as before: the plain icon, and the title beside it. (For
    // a moment the plug-in also shows the entry it had from the service
    // before, until it drops it.)
    QImage after;
    QRect icon;
    ASSERT_TRUE(WaitUntil(
        [&] {
            after = PanelShot(QStringLiteral("indicator-after-restart.png"));
            icon = Bounds(after, after.rect(), IsWorkGreen);
            return icon.width() >= 12 && icon.width() < 40 * Scale() &&
                   Bounds(after, QRect(icon.right() + 1, 0, 200, after.height()), IsText).width() >=
                       30;
        },
        kWait))
        << "not one icon with its label in the panel after the restart";
    EXPECT_LT(WhiteShare(after.copy(icon)), kLettered) << "a number on the icon beside the label";
}

TEST_F(XfcePanel, IndicatorWithTheTimeInTheIconShowsEachNewPictureFromItsFolderAlone) {
    // Forced into the icon, the time makes a new picture every minute (every
    // second in the last one), each in a theme folder of its own. The
    // panel's plug-in must show each one, and must not keep looking in the
    // folders it was given before, or its look-ups would grow all day.
    desktop.SetEnvironment(QStringLiteral("ORVANTI_DOZEL_ICON_TIME"), QStringLiteral("on"));
    StartPanel("indicator", 55);
    if (IsSkipped() || HasFatalFailure())
        return;
    const auto lettered = [&](int minutes) {
        QImage icon;
        WaitUntil(
            [&] {
                icon = IconIn(PanelShot(QStringLiteral("indicator-time-%1.png").arg(minutes)),
                              IsWorkGreen);
                return HostItem().label == QStringLiteral("Work %1m").arg(minutes) &&
                       WhiteShare(icon) > kLettered;
            },
            kWait);
        return icon;
    };
    QImage shown = lettered(55);
    ASSERT_GT(WhiteShare(shown), kLettered) << "no number on the icon at \"Work 55m\"";
    QString folder = HostItem().iconThemePath;
    QStringList folders{folder};
    FileLookups lookups(desktop.ConfigHome() + QStringLiteral("/lookups.txt"));
    // Where strace is missing or may not follow the plug-in, the rest of
    // the test still runs.
    QString notFollowed;
    for (int minutes = 56; minutes <= 59; ++minutes) {
        // The last change is followed in the plug-in's file look-ups.
        if (minutes == 59) {
            const qint64 applet = ChildProcess(panel->processId(), "libindicator-plugin");
            ASSERT_NE(applet, 0) << "no process of the indicator plug-in";
            if (!lookups.Start(applet, &notFollowed) && notFollowed.isEmpty())
                notFollowed = QStringLiteral("strace did not start");
        }
        ASSERT_TRUE(desktop.ChooseMenuEntry(QStringLiteral("Postpone 1 min")));
        QImage now;
        ASSERT_TRUE(WaitUntil(
            [&] {
                now = lettered(minutes);
                return !now.isNull() && now != shown;
            },
            kWait))
            << "the panel did not show the picture of \"Work " << minutes << "m\"";
        std::string why;
        EXPECT_TRUE(OnlySecondDigitDiffers(shown, now, &why)) << minutes << ": " << why;
        shown = now;
        folder = HostItem().iconThemePath;
        EXPECT_FALSE(folders.contains(folder)) << "a new picture in a folder the panel has seen";
        folders << folder;
    }

    // Given the last folder, the plug-in looked in it (and perhaps in the
    // one before), not in the older ones: each look-up would otherwise
    // walk every folder the item has ever announced.
    const QString runtime = QFileInfo(folder).path();
    if (notFollowed.isEmpty()) {
        const QRegularExpression ours(QRegularExpression::escape(runtime) +
                                      QStringLiteral("/theme-[0-9-]+"));
        QStringList looked;
        for (const auto& match : ours.globalMatch(lookups.Stop())) {
            if (!looked.contains(match.captured()))
                looked << match.captured();
        }
        EXPECT_TRUE(looked.contains(folder)) << "the plug-in did not look in the new folder";
        looked.removeAll(folder);
        looked.removeAll(folders.at(folders.size() - 2));
        EXPECT_TRUE(looked.isEmpty()) << "the plug-in still looks in folders it was given before: "
                                      << looked.join(QLatin1Char(' ')).toStdString();
    } else {
        std::printf("not followed in the plug-in's look-ups: %s\n", qPrintable(notFollowed));
    }

    // Nothing is left once the program has quit.
    ASSERT_TRUE(desktop.ChooseMenuEntry(QStringLiteral("Quit Orvanti Dozel")));
    ASSERT_TRUE(desktop.WaitForExit(kWait));
    EXPECT_EQ(
        QDir(runtime).entryList({QStringLiteral("theme-*")}, QDir::Dirs | QDir::NoDotAndDotDot),
        QStringList());
}

// --- The time in the icon ---------------------------------------------------

// A panel that draws no label: the icon carries the time, and the title is
// the tool tip.
struct IconPanelCase {
    const char* name; // also the start of the shots' names
    void (OnAPanel::*start)(int workMins);
};

class IconPanel : public OnAPanel, public ::testing::WithParamInterface<IconPanelCase> {
protected:
    // The icon in the panel once it is lettered, or differs from `before`.
    QImage WorkIcon(const QString& shotName, const QImage& before = {}) {
        QImage icon;
        WaitUntil(
            [&] {
                icon = IconIn(PanelShot(shotName + QStringLiteral(".png")), IsWorkGreen);
                return before.isNull() ? WhiteShare(icon) > kLettered
                                       : !icon.isNull() && icon != before;
            },
            kWait);
        return icon;
    }
};

TEST_P(IconPanel, IconCarriesTheTimeAndFollowsTheTitle) {
    (this->*GetParam().start)(58);
    if (IsSkipped() || HasFatalFailure())
        return;
    const QString name = QLatin1String(GetParam().name);
    ASSERT_TRUE(desktop.WaitForToolTip(QStringLiteral("Work 58m"), kWait))
        << desktop.ToolTip().toStdString();
    const QImage shown58 = WorkIcon(name + QStringLiteral("-58"));
    ASSERT_GT(WhiteShare(shown58), kLettered)
        << "no number on the icon (white share " << WhiteShare(shown58) << ")";
    SaveLarge(shown58, name + QStringLiteral("-icon-58.png"));

    // One more minute: the title says 59, and so does the icon.
    ASSERT_TRUE(desktop.ChooseMenuEntry(QStringLiteral("Postpone 1 min")));
    ASSERT_TRUE(desktop.WaitForToolTip(QStringLiteral("Work 59m"), kWait))
        << desktop.ToolTip().toStdString();
    const QImage shown59 = WorkIcon(name + QStringLiteral("-59"), shown58);
    ASSERT_TRUE(!shown59.isNull() && shown59 != shown58) << "the icon did not follow the title";
    SaveLarge(shown59, name + QStringLiteral("-icon-59.png"));
    std::string why;
    EXPECT_TRUE(OnlySecondDigitDiffers(shown58, shown59, &why)) << why;
    EXPECT_GT(WhiteShare(shown59), kLettered);

    // Paused: the paused picture, no number and no green.
    ASSERT_TRUE(desktop.ChooseMenuEntry(QStringLiteral("Start/Pause")));
    ASSERT_TRUE(desktop.WaitForToolTip(QStringLiteral("Paused"), kWait));
    EXPECT_TRUE(WaitUntil(
        [&] {
            return IconIn(PanelShot(name + QStringLiteral("-paused.png")), IsWorkGreen).isNull();
        },
        kWait))
        << "the work icon stayed after pausing";
}

INSTANTIATE_TEST_SUITE_P(Panels, IconPanel,
                         ::testing::Values(IconPanelCase{"xfce_status_tray",
                                                         &OnAPanel::StartXfceStatusTray},
                                           IconPanelCase{"lxqt", &OnAPanel::StartLxqtPanel}),
                         [](const ::testing::TestParamInfo<IconPanelCase>& info) {
                             return std::string(info.param.name);
                         });

// --- Wayland ----------------------------------------------------------------

class Wayland : public ::testing::Test {
protected:
    // The compositor's own account of its windows.
    QString SceneGraph() {
        return QString::fromUtf8(
            desktop.Run(QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")}));
    }
    PrivateDesktop desktop;
};

TEST_F(Wayland, ItemRegistersMenuWorksAndWindowsAppear) {
    if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty())
        GTEST_SKIP() << "weston is not installed";
    QString error;
    ASSERT_TRUE(desktop.Start(&error)) << error.toStdString();
    const QString socket = QStringLiteral("wayland-e2e");
    desktop.SetEnvironment(QStringLiteral("WAYLAND_DISPLAY"), socket);
    ASSERT_NE(desktop.StartHelper(QStringLiteral("weston"),
                                  {QStringLiteral("--backend=headless-backend.so"),
                                   QStringLiteral("--socket=") + socket,
                                   QStringLiteral("--idle-time=0"), QStringLiteral("--debug")}),
              nullptr);
    ASSERT_TRUE(WaitUntil([&] { return SceneGraph().contains(QStringLiteral("Output 0")); }, kWait))
        << "the compositor did not come up";

    // The program on Wayland alone: no X display to fall back to.
    desktop.SetEnvironment(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    desktop.SetEnvironment(QStringLiteral("DISPLAY"), QString());
    desktop.WriteSettings(Settings());
    ASSERT_TRUE(desktop.Launch());
    ASSERT_TRUE(desktop.WaitForItem(kWait));
    ASSERT_TRUE(desktop.WaitForToolTip(QStringLiteral("Work 30m"), kWait))
        << desktop.ToolTip().toStdString();

    // A panel's Activate and ContextMenu pop nothing: on Wayland that would
    // be a loose window.
    const QString item = desktop.Item();
    for (const char* method : {"Activate", "ContextMenu"}) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            item.section(QLatin1Char('/'), 0, 0), QStringLiteral("/StatusNotifierItem"),
            QStringLiteral("org.kde.StatusNotifierItem"), QLatin1String(method));
        call << 100 << 10;
        EXPECT_EQ(desktop.Bus().call(call, QDBus::Block, 5000).type(), QDBusMessage::ReplyMessage)
            << method;
    }

    // The menu through dbusmenu.
    EXPECT_TRUE(desktop.MenuLabels().contains(QStringLiteral("Preferences")));
    ASSERT_TRUE(desktop.ChooseMenuEntry(QStringLiteral("Start/Pause")));
    EXPECT_TRUE(desktop.WaitForToolTip(QStringLiteral("Paused"), kWait))
        << desktop.ToolTip().toStdString();
    EXPECT_FALSE(SceneGraph().contains(QStringLiteral("of orvanti-dozel")))
        << "a window appeared unasked:\n"
        << SceneGraph().toStdString();

    ASSERT_TRUE(desktop.ChooseMenuEntry(QStringLiteral("Preferences")));
    EXPECT_TRUE(WaitUntil(
        [&] {
            return SceneGraph().contains(
                QStringLiteral("top-level window 'Orvanti Dozel - Preferences'"));
        },
        kWait))
        << SceneGraph().toStdString();

    ASSERT_TRUE(desktop.ChooseMenuEntry(QStringLiteral("Quit Orvanti Dozel")));
    EXPECT_TRUE(desktop.WaitForExit(kWait));
    EXPECT_EQ(desktop.Program().exitCode(), 0);
}

} // namespace
