// Our StatusNotifierItem and its dbusmenu, read the way a panel reads them:
// over a private D-Bus session bus that this test program starts, with a
// small watcher of its own on a separate connection.

#include "support/support.h"

#include "app/app.h"
#include "app/cycle.h"
#include "app/menuitem.h"
#include "app/statusicon.h"
#include "app/title.h"
#include "base/quit.h"
#include "base/resources.h"
#include "platform/activationtoken.h"
#include "settings/preferenceswindow.h"
#include "tray/chosenstatusitem.h"
#include "tray/dbusmenuexporter.h"
#include "tray/dbustypes.h"
#include "tray/panelhost.h"
#include "tray/snistatusitem.h"
#include "widgets/timeicon.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr int kWait = 10000;

// One private bus for the whole program, stopped at its end.
class PrivateBus {
public:
    static PrivateBus& Get() {
        static PrivateBus bus;
        return bus;
    }
    QString address;
    QString error;

    ~PrivateBus() {
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            if (!m_daemon.waitForFinished(5000)) {
                m_daemon.kill();
                m_daemon.waitForFinished(5000);
            }
        }
    }

    // A new connection of its own (a separate client of the bus).
    QDBusConnection Connect() {
        const QString name = QStringLiteral("test-%1").arg(++m_connections);
        return QDBusConnection::connectToBus(address, name);
    }

private:
    PrivateBus() {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted(10000)) {
            error = QStringLiteral("dbus-daemon did not start");
            return;
        }
        while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(10000)) {
        }
        address = QString::fromLatin1(m_daemon.readLine().trimmed());
        if (address.isEmpty())
            error = QStringLiteral("dbus-daemon printed no address");
        m_runtime.setAutoRemove(true);
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
    }
    QProcess m_daemon;
    QTemporaryDir m_runtime;
    int m_connections = 0;
};

// A StatusNotifierWatcher as a panel runs one: it writes down who registers.
class FakeWatcher : public QDBusVirtualObject {
public:
    explicit FakeWatcher(QDBusConnection bus) : m_bus(bus) {
        m_bus.registerVirtualObject(QStringLiteral("/StatusNotifierWatcher"), this);
        owned = m_bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    }
    ~FakeWatcher() override {
        m_bus.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
        m_bus.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
    }
    QString introspect(const QString&) const override { return QString(); }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != QLatin1String("RegisterStatusNotifierItem"))
            return false;
        registered.append(message.arguments().value(0).toString());
        connection.send(message.createReply());
        return true;
    }
    bool owned = false;
    QStringList registered;

private:
    QDBusConnection m_bus;
};

// Writes down the signals that reach the panel's side, in order.
class SignalLog : public QObject {
    Q_OBJECT
public:
    QStringList seen;
public slots:
    void Got(const QDBusMessage& message) {
        QString line = message.member();
        QStringList args;
        for (const QVariant& arg : message.arguments())
            args << arg.toString();
        if (!args.isEmpty())
            line += QLatin1Char('(') + args.join(QLatin1Char(',')) + QLatin1Char(')');
        seen << line;
    }
};

// The widest title, as start-up gives it.
const QString kGuide = QStringLiteral("Break 9h 59m");

class StatusNotifier : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(PrivateBus::Get().error.isEmpty()) << PrivateBus::Get().error.toStdString();
        host = PrivateBus::Get().Connect();
        itemBus = PrivateBus::Get().Connect();
        ASSERT_TRUE(host.isConnected() && itemBus.isConnected());
        watcher = std::make_unique<FakeWatcher>(PrivateBus::Get().Connect());
        ASSERT_TRUE(watcher->owned);
    }
    void TearDown() override {
        item.reset();
        watcher.reset();
        QDBusConnection::disconnectFromBus(itemBus.name());
        QDBusConnection::disconnectFromBus(host.name());
    }

    // A created item on its own connection, with its guide set.
    void CreateItem() {
        item = std::make_unique<SniStatusItem>(itemBus);
        ASSERT_TRUE(item->CreateMenu());
        item->SetTitleGuide(kGuide);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !watcher->registered.isEmpty(); }, kWait));
    }

    // Whether the watcher holds exactly one item, and its name leads to the
    // item's connection.
    bool HoldsOurItemOnce() {
        if (watcher->registered.size() != 1)
            return false;
        const QDBusReply<QString> owner =
            host.interface()->serviceOwner(watcher->registered.first());
        return owner.isValid() && owner.value() == itemBus.baseService();
    }

    QDBusMessage Call(const QString& path, const QString& interface, const QString& member,
                      const QVariantList& args) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(itemBus.baseService(), path, interface, member);
        call.setArguments(args);
        // The item answers from this thread: keep its events flowing.
        return host.call(call, QDBus::BlockWithGui, kWait);
    }
    QVariant Property(const QString& name) {
        const QDBusMessage reply =
            Call(QStringLiteral("/StatusNotifierItem"),
                 QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                 {QStringLiteral("org.kde.StatusNotifierItem"), name});
        if (reply.type() != QDBusMessage::ReplyMessage)
            return {};
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }
    template <typename T> T Demarshal(const QVariant& value) {
        T result{};
        if (value.canConvert<QDBusArgument>())
            value.value<QDBusArgument>() >> result;
        return result;
    }

    // Logs the item's signals from now on.
    void Listen(SignalLog* log) {
        for (const char* name : {"NewTitle", "NewIcon", "NewToolTip", "NewStatus",
                                 "XAyatanaNewLabel", "NewAttentionIcon", "NewOverlayIcon", "Mark"})
            host.connect(itemBus.baseService(), QStringLiteral("/StatusNotifierItem"),
                         QStringLiteral("org.kde.StatusNotifierItem"), QLatin1String(name), log,
                         SLOT(Got(QDBusMessage)));
        // The match rules reach the bus after connect() returns. The bus
        // takes one connection's calls in order, so once a mark sent now
        // arrives, every rule is in place; what came before it is dropped.
        const bool listening = QTest::qWaitFor(
            [&] {
                itemBus.send(QDBusMessage::createSignal(
                    QStringLiteral("/StatusNotifierItem"),
                    QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Mark")));
                return QTest::qWaitFor([&] { return log->seen.contains(QStringLiteral("Mark")); },
                                       100);
            },
            kWait);
        EXPECT_TRUE(listening) << "the bus never passed on the item's signals";
        log->seen.clear();
    }
    // Everything the item sent until now has reached the log: a mark sent
    // after it, on the same connection, arrives after it.
    bool Settle(SignalLog* log) {
        itemBus.send(QDBusMessage::createSignal(QStringLiteral("/StatusNotifierItem"),
                                                QStringLiteral("org.kde.StatusNotifierItem"),
                                                QStringLiteral("Mark")));
        const bool marked =
            QTest::qWaitFor([&] { return log->seen.contains(QStringLiteral("Mark")); }, kWait);
        log->seen.removeAll(QStringLiteral("Mark"));
        return marked;
    }

    QDBusConnection host{QString()};
    QDBusConnection itemBus{QString()};
    std::unique_ptr<FakeWatcher> watcher;
    std::unique_ptr<SniStatusItem> item;
};

QIcon Icon(char state) {
    switch (state) {
    case 'W':
        return StatusIcon::For({Cycle::ModeWork, true, 3540}, false);
    case 'B':
        return StatusIcon::For({Cycle::ModeBreak, true, 3540}, false);
    default:
        return StatusIcon::For({Cycle::ModeWork, false, 3540}, false);
    }
}

TEST_F(StatusNotifier, RegistersWithTheWatcherAndShowsEveryProperty) {
    CreateItem();
    EXPECT_TRUE(HoldsOurItemOnce()) << watcher->registered.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(watcher->registered.value(0).startsWith(
        QStringLiteral("org.kde.StatusNotifierItem-%1-").arg(QCoreApplication::applicationPid())));
    item->SetImage(Icon('W'));
    item->SetTitle(QStringLiteral("Work 30m"));

    const struct {
        const char* name;
        QVariant value;
    } plain[] = {
        {"Category", QStringLiteral("ApplicationStatus")},
        {"Id", QStringLiteral("orvanti-dozel")},
        {"Title", QStringLiteral("Orvanti Dozel")},
        {"Status", QStringLiteral("Active")},
        {"WindowId", 0},
        {"ItemIsMenu", true},
        {"XAyatanaLabel", QStringLiteral("Work 30m")},
        {"XAyatanaLabelGuide", kGuide},
        {"XAyatanaOrderingIndex", 0u},
    };
    for (const auto& row : plain)
        EXPECT_EQ(Property(QLatin1String(row.name)), row.value) << row.name;
    EXPECT_EQ(Property(QStringLiteral("Menu")).value<QDBusObjectPath>().path(),
              QStringLiteral("/MenuBar"));

    const SniToolTip tip = Demarshal<SniToolTip>(Property(QStringLiteral("ToolTip")));
    EXPECT_EQ(tip.title, QStringLiteral("Work 30m"));
    EXPECT_TRUE(tip.iconName.isEmpty());
    EXPECT_TRUE(tip.pixmaps.isEmpty());
    EXPECT_TRUE(tip.description.isEmpty());

    // The icon at every size, each the disc made at that size.
    const SniPixmapList pixmaps = Demarshal<SniPixmapList>(Property(QStringLiteral("IconPixmap")));
    ASSERT_EQ(pixmaps.size(), qsizetype(std::size(kStatusIconSizes)));
    for (qsizetype i = 0; i < pixmaps.size(); ++i) {
        const int size = kStatusIconSizes[i];
        EXPECT_EQ(pixmaps[i].width, size);
        EXPECT_EQ(pixmaps[i].height, size);
        EXPECT_TRUE(pixmaps[i].ToImage() ==
                    QPixmap::fromImage(TimeIcon::Disc(Pictures::NSIconW(), size))
                        .toImage()
                        .convertToFormat(QImage::Format_ARGB32))
            << size;
    }
    // The first bytes of a pixel are its alpha, then red: network order.
    const QByteArray& big = pixmaps.last().argb;
    const QRgb middle = TimeIcon::Disc(Pictures::NSIconW(), 64).pixel(32, 32);
    const int at = (32 * 64 + 32) * 4;
    EXPECT_EQ(uchar(big[at]), qAlpha(middle));
    EXPECT_EQ(uchar(big[at + 1]), qRed(middle));

    // A property the item does not have is an error, not an empty answer.
    const QDBusMessage unknown =
        Call(QStringLiteral("/StatusNotifierItem"),
             QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
             {QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Nope")});
    EXPECT_EQ(unknown.type(), QDBusMessage::ErrorMessage);
}

// A sequence of (title, icon) refreshes and the signals the panel gets.
struct RefreshCase {
    const char* name;
    std::vector<std::pair<const char*, char>> steps;
    QStringList expected;
};

class StatusNotifierSignals : public StatusNotifier,
                              public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(StatusNotifierSignals, SentOnlyWhenTheirValueChanged) {
    CreateItem();
    SignalLog log;
    Listen(&log);
    for (const auto& [title, icon] : GetParam().steps) {
        item->SetImage(Icon(icon));
        item->SetTitle(QLatin1String(title));
    }
    ASSERT_TRUE(Settle(&log));
    EXPECT_EQ(log.seen, GetParam().expected);
}

QString Label(const char* title) {
    return QStringLiteral("XAyatanaNewLabel(%1,%2)").arg(QLatin1String(title), kGuide);
}

INSTANTIATE_TEST_SUITE_P(
    Refreshes, StatusNotifierSignals,
    ::testing::Values(
        RefreshCase{
            "first_state", {{"Work 30m", 'W'}}, {"NewIcon", "NewToolTip", Label("Work 30m")}},
        RefreshCase{"same_every_second",
                    {{"Work 30m", 'W'}, {"Work 30m", 'W'}, {"Work 30m", 'W'}},
                    {"NewIcon", "NewToolTip", Label("Work 30m")}},
        RefreshCase{"a_minute_passes",
                    {{"Work 30m", 'W'}, {"Work 30m", 'W'}, {"Work 29m", 'W'}},
                    {"NewIcon", "NewToolTip", Label("Work 30m"), "NewToolTip", Label("Work 29m")}},
        RefreshCase{"the_period_ends",
                    {{"Work 1s", 'W'}, {"Break 15m", 'B'}},
                    {"NewIcon", "NewToolTip", Label("Work 1s"), "NewIcon", "NewToolTip",
                     Label("Break 15m")}},
        RefreshCase{"pause_and_resume",
                    {{"Work 5m", 'W'}, {"Paused", 'S'}, {"Paused", 'S'}, {"Work 5m", 'W'}},
                    {"NewIcon", "NewToolTip", Label("Work 5m"), "NewIcon", "NewToolTip",
                     Label("Paused"), "NewIcon", "NewToolTip", Label("Work 5m")}},
        RefreshCase{"icon_only",
                    {{"Paused", 'S'}, {"Paused", 'W'}},
                    {"NewIcon", "NewToolTip", Label("Paused"), "NewIcon"}}),
    [](const ::testing::TestParamInfo<RefreshCase>& info) { return std::string(info.param.name); });

TEST_F(StatusNotifier, RegistersAgainWhenANewWatcherAppears) {
    CreateItem();
    watcher.reset(); // the panel goes away
    watcher = std::make_unique<FakeWatcher>(PrivateBus::Get().Connect());
    ASSERT_TRUE(watcher->owned);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !watcher->registered.isEmpty(); }, kWait));
    EXPECT_TRUE(HoldsOurItemOnce()) << watcher->registered.join(QLatin1Char(' ')).toStdString();
}

TEST_F(StatusNotifier, NoWatcherMeansNoItemUntilOneComes) {
    // Waiting for a panel that starts after us is the chooser's part (see
    // StatusItemChoice); the item itself is made only where one is.
    watcher.reset();
    item = std::make_unique<SniStatusItem>(itemBus);
    EXPECT_FALSE(item->CreateMenu());
    EXPECT_EQ(Property(QStringLiteral("Id")), QVariant()) << "an item is on the bus";
    watcher = std::make_unique<FakeWatcher>(PrivateBus::Get().Connect());
    EXPECT_TRUE(item->CreateMenu());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !watcher->registered.isEmpty(); }, kWait));
    EXPECT_TRUE(HoldsOurItemOnce()) << watcher->registered.join(QLatin1Char(' ')).toStdString();
}

TEST_F(StatusNotifier, ActivateOffX11PopsNoMenu) {
    // The unit tests run on the offscreen platform: like Wayland, not X11.
    CreateItem();
    QMenu menu;
    menu.addAction(QStringLiteral("Entry"));
    item->SetMenu(&menu);
    item->SendActionOn(6);
    for (const char* method : {"Activate", "ContextMenu", "SecondaryActivate"}) {
        const QDBusMessage reply =
            Call(QStringLiteral("/StatusNotifierItem"),
                 QStringLiteral("org.kde.StatusNotifierItem"), QLatin1String(method), {40, 10});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << method;
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(menu.isVisible());
}

TEST_F(StatusNotifier, OnlyTheLatestActivationTokenIsKeptAndNeverInTheEnvironment) {
    CreateItem();
    qunsetenv("XDG_ACTIVATION_TOKEN");
    for (const char* token : {"first", "second", "latest"}) {
        const QDBusMessage reply = Call(
            QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.kde.StatusNotifierItem"),
            QStringLiteral("ProvideXdgActivationToken"), {QLatin1String(token)});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage);
    }
    EXPECT_EQ(ActivationToken::Latest(), QStringLiteral("latest"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
    // Raising a window off Wayland uses no token: it is only forgotten.
    ActivationToken::HandOver();
    EXPECT_EQ(ActivationToken::Latest(), QString());
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
}

// Which item start-up takes, by what is on the bus and what is forced.
struct ChoiceCase {
    const char* name;
    const char* forced; // ORVANTI_DOZEL_TRAY, nullptr for unset
    enum { None, Present, Later } watcher;
    bool created;
    ChosenStatusItem::Kind chosen;
};

class StatusItemChoice : public StatusNotifier, public ::testing::WithParamInterface<ChoiceCase> {
protected:
    void TearDown() override {
        qunsetenv("ORVANTI_DOZEL_TRAY");
        StatusNotifier::TearDown();
    }
};

TEST_P(StatusItemChoice, TakesWhatTheDesktopOffers) {
    const ChoiceCase& c = GetParam();
    if (c.forced)
        qputenv("ORVANTI_DOZEL_TRAY", c.forced);
    if (c.watcher != ChoiceCase::Present)
        watcher.reset();
    if (c.watcher == ChoiceCase::Later)
        QTimer::singleShot(
            300, [&] { watcher = std::make_unique<FakeWatcher>(PrivateBus::Get().Connect()); });
    // The offscreen platform has no XEmbed tray.
    ChosenStatusItem chosen(c.watcher == ChoiceCase::Later ? kWait : 500, itemBus);
    chosen.SetTitle(QStringLiteral("Dozel")); // before the item exists
    EXPECT_EQ(chosen.CreateMenu(), c.created);
    if (c.chosen == ChosenStatusItem::Kind::Sni) {
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return watcher && !watcher->registered.isEmpty(); }, kWait));
        EXPECT_TRUE(HoldsOurItemOnce());
        EXPECT_EQ(Property(QStringLiteral("XAyatanaLabel")), QVariant(QStringLiteral("Dozel")))
            << "what was set before was lost";
    } else {
        // Neither our item nor an XEmbed icon (the offscreen platform has
        // no tray) was made: nothing answers a panel.
        EXPECT_EQ(Property(QStringLiteral("Id")), QVariant()) << "an item is on the bus";
        if (watcher) {
            EXPECT_TRUE(watcher->registered.isEmpty()) << "an item registered though not chosen";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, StatusItemChoice,
    ::testing::Values(
        ChoiceCase{"watcher", nullptr, ChoiceCase::Present, true, ChosenStatusItem::Kind::Sni},
        ChoiceCase{"watcher_comes_later", nullptr, ChoiceCase::Later, true,
                   ChosenStatusItem::Kind::Sni},
        ChoiceCase{"nothing", nullptr, ChoiceCase::None, false, ChosenStatusItem::Kind::Auto},
        ChoiceCase{"forced_sni", "sni", ChoiceCase::Present, true, ChosenStatusItem::Kind::Sni},
        ChoiceCase{"forced_sni_without_watcher", "SNI", ChoiceCase::None, false,
                   ChosenStatusItem::Kind::Auto},
        ChoiceCase{"forced_xembed_ignores_the_watcher", "xembed", ChoiceCase::Present, false,
                   ChosenStatusItem::Kind::Auto},
        ChoiceCase{"unknown_value_chooses_by_the_desktop", "bogus", ChoiceCase::Present, true,
                   ChosenStatusItem::Kind::Sni}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// --- Which panels draw the label --------------------------------------------

TEST(LabelHost, KnownFromTheProgramThatOwnsTheWatcher) {
    struct {
        const char* processName;
        const char* executable;
        bool drawsLabel;
    } cases[] = {
        {"gnome-shell", "/usr/bin/gnome-shell", true},
        {"ayatana-indicat",
         "/usr/libexec/ayatana-indicator-application/ayatana-indicator-application-service", true},
        // Replaced by an upgrade while running; the file could not be read.
        {"gnome-shell", "/usr/bin/gnome-shell (deleted)", true},
        {"ayatana-indicat", "", true},
        {"gnome-shell", "", true},
        // Panels that show only the icon, and anything unknown.
        {"kded5", "/usr/bin/kded5", false},
        {"xfce4-panel", "/usr/bin/xfce4-panel", false},
        {"panel-6-systra", "/usr/lib/x86_64-linux-gnu/xfce4/panel/wrapper-2.0", false},
        {"lxqt-panel", "/usr/bin/lxqt-panel", false},
        {"sni-watcher", "/opt/sni-watcher", false},
        {"gnome-shell-cal", "/usr/libexec/gnome-shell-calendar-server", false},
        // The name decides by the executable when it can be read.
        {"gnome-shell", "/usr/local/bin/my-panel", false},
        {"", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PanelHost::DrawsLabel(QLatin1String(c.processName), QLatin1String(c.executable)),
                  c.drawsLabel)
            << c.processName << " " << c.executable;
}

// The watcher program, run from a copy of its own name: a panel's watcher as
// far as the item can tell.
class NamedWatcher {
public:
    explicit NamedWatcher(const QString& name, const QStringList& args = {}) {
        const QString copy = m_folder.path() + QLatin1Char('/') + name;
        QFile::copy(QStringLiteral(SNI_WATCHER_EXE), copy);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), PrivateBus::Get().address);
        m_process.setProcessEnvironment(env);
        m_process.start(copy, args);
        ready = m_process.waitForReadyRead(kWait) && m_process.readLine().trimmed() == "ready";
    }
    ~NamedWatcher() {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    // The items registered so far.
    int Registered() {
        m_seen += m_process.readAll().count("item ");
        return m_seen;
    }
    bool ready = false;

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    int m_seen = 0;
};

TEST_F(StatusNotifier, TheIconHasAFileOnlyForPanelsThatReadIt) {
    // The indicator service, which reads the icon from its file.
    watcher.reset();
    auto indicator =
        std::make_unique<NamedWatcher>(QStringLiteral("ayatana-indicator-application-service"));
    ASSERT_TRUE(indicator->ready);
    item = std::make_unique<SniStatusItem>(itemBus);
    ASSERT_TRUE(item->CreateMenu());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !item->IconCarriesTime(); }, kWait));

    // Each picture a theme folder of its own under the runtime folder, with
    // the panel's 22-pixel drawing centred in the 24-pixel size and twice
    // that in the 48-pixel one, which a 2x panel draws pixel for pixel.
    const auto file = [this](const QString& size) {
        return QStringLiteral("%1/hicolor/%2/apps/%3.png")
            .arg(Property(QStringLiteral("IconThemePath")).toString(), size,
                 Property(QStringLiteral("IconName")).toString());
    };
    const auto middle = [](const QString& path, int side) {
        const QImage image = QImage(path, "PNG").convertToFormat(QImage::Format_ARGB32);
        const int margin = (image.width() - side) / 2;
        return image.copy(margin, margin, side, side);
    };
    item->SetImage(Icon('W'));
    const QString first = Property(QStringLiteral("IconThemePath")).toString();
    const QString firstName = Property(QStringLiteral("IconName")).toString();
    EXPECT_TRUE(first.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/')));
    EXPECT_FALSE(firstName.isEmpty());
    const SniPixmapList pixmaps = Demarshal<SniPixmapList>(Property(QStringLiteral("IconPixmap")));
    ASSERT_EQ(pixmaps.size(), qsizetype(std::size(kStatusIconSizes)));
    ASSERT_EQ(kStatusIconSizes[1], 22);
    EXPECT_EQ(QImage(file(QStringLiteral("24x24")), "PNG").size(), QSize(24, 24));
    EXPECT_EQ(middle(file(QStringLiteral("24x24")), 22), pixmaps[1].ToImage());
    EXPECT_EQ(QImage(file(QStringLiteral("48x48")), "PNG").size(), QSize(48, 48));
    EXPECT_EQ(
        middle(file(QStringLiteral("48x48")), 44),
        Icon('W').pixmap(QSize(44, 44), 1.0).toImage().convertToFormat(QImage::Format_ARGB32));
    item->SetImage(Icon('W'));
    EXPECT_EQ(Property(QStringLiteral("IconThemePath")).toString(), first); // nothing changed

    // A new picture gets a new folder and a new name: the panel keeps the
    // folders it has scanned. Back to a picture seen before, its folder is
    // used again.
    item->SetImage(Icon('B'));
    const QString second = Property(QStringLiteral("IconThemePath")).toString();
    EXPECT_NE(second, first);
    EXPECT_NE(Property(QStringLiteral("IconName")).toString(), firstName);
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("48x48"))));
    item->SetImage(Icon('W'));
    EXPECT_EQ(Property(QStringLiteral("IconThemePath")).toString(), first);
    EXPECT_EQ(Property(QStringLiteral("IconName")).toString(), firstName);

    // Many pictures (the time forced into the icon) leave only the last few.
    const QString folder = QFileInfo(first).path();
    const auto ours = [&] {
        return QDir(folder)
            .entryList({QStringLiteral("theme-%1-*").arg(QCoreApplication::applicationPid())},
                       QDir::Dirs | QDir::NoDotAndDotDot)
            .size();
    };
    const auto makePictures = [&](int from) {
        for (int shade = from; shade < from + 20; ++shade) {
            QPixmap plain(22, 22);
            plain.fill(QColor(shade * 5, 0, 0));
            item->SetImage(QIcon(plain));
        }
    };
    makePictures(0);
    const qsizetype kept = ours();
    EXPECT_LT(kept, 20);
    EXPECT_FALSE(QFileInfo::exists(first)) << "an old picture's folder stays";
    makePictures(20);
    EXPECT_EQ(ours(), kept) << "the folders grow with the pictures";

    // A panel that reads the pixmaps takes over: by the time the item
    // registers with it, the file is gone and IconName is empty, and no
    // file is written for it.
    indicator.reset();
    auto other = std::make_unique<NamedWatcher>(QStringLiteral("lxqt-panel"));
    ASSERT_TRUE(other->ready);
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->Registered() == 1; }, kWait));
    EXPECT_EQ(ours(), 0);
    EXPECT_EQ(Property(QStringLiteral("IconName")).toString(), QString());
    EXPECT_EQ(Property(QStringLiteral("IconThemePath")).toString(), QString());
    item->SetImage(Icon('W'));
    EXPECT_EQ(ours(), 0);
    EXPECT_EQ(Property(QStringLiteral("IconName")).toString(), QString());
    EXPECT_EQ(Demarshal<SniPixmapList>(Property(QStringLiteral("IconPixmap"))).size(),
              qsizetype(std::size(kStatusIconSizes)));

    // A file-reading panel again: the file is there when the item
    // registers with it.
    other.reset();
    indicator =
        std::make_unique<NamedWatcher>(QStringLiteral("ayatana-indicator-application-service"));
    ASSERT_TRUE(indicator->ready);
    ASSERT_TRUE(QTest::qWaitFor([&] { return indicator->Registered() == 1; }, kWait));
    const QString third = file(QStringLiteral("24x24"));
    EXPECT_TRUE(QFileInfo::exists(third));
    item.reset();
    EXPECT_FALSE(QFileInfo::exists(third)) << "the last icon file outlives the item";
    EXPECT_EQ(ours(), 0);
}

TEST_F(StatusNotifier, TheIconCarriesTheTimeUnlessTheWatchersProgramDrawsTheLabel) {
    // Our own watcher belongs to this test program: unknown, so no label.
    // The item registers only once it has looked its panel up, so by the
    // time the watcher hears of it any change has been told.
    int changes = 0;
    item = std::make_unique<SniStatusItem>(itemBus);
    item->OnIconCarriesTimeChanged([&] { ++changes; });
    ASSERT_TRUE(item->CreateMenu());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watcher->registered.isEmpty(); }, kWait));
    EXPECT_TRUE(item->IconCarriesTime());
    EXPECT_EQ(changes, 0);

    // GNOME Shell's watcher takes over: the item registers with it and
    // learns that the label is drawn there.
    watcher.reset();
    {
        NamedWatcher shell(QStringLiteral("gnome-shell"));
        ASSERT_TRUE(shell.ready);
        EXPECT_TRUE(QTest::qWaitFor([&] { return shell.Registered() == 1; }, kWait));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !item->IconCarriesTime(); }, kWait));
        EXPECT_EQ(changes, 1);
    }
    // Gone, and a panel of another kind comes: the time is back in the icon.
    NamedWatcher other(QStringLiteral("lxqt-panel"));
    ASSERT_TRUE(other.ready);
    EXPECT_TRUE(QTest::qWaitFor([&] { return other.Registered() == 1; }, kWait));
    EXPECT_TRUE(QTest::qWaitFor([&] { return item->IconCarriesTime(); }, kWait));
    EXPECT_EQ(changes, 2);
}

TEST_F(StatusNotifier, TheEnvironmentForcesTheTimeInTheIconEitherWay) {
    // On a panel that draws the label.
    watcher.reset();
    NamedWatcher shell(QStringLiteral("gnome-shell"));
    ASSERT_TRUE(shell.ready);
    const struct {
        const char* value; // nullptr: unset
        bool carries;
    } cases[] = {{nullptr, false}, {"on", true}, {"OFF", false}, {"auto", false}, {"bogus", false}};
    for (const auto& c : cases) {
        if (c.value)
            qputenv("ORVANTI_DOZEL_ICON_TIME", c.value);
        else
            qunsetenv("ORVANTI_DOZEL_ICON_TIME");
        const int registered = shell.Registered();
        ChosenStatusItem chosen(500, itemBus);
        ASSERT_TRUE(chosen.CreateMenu());
        // Once the item knows its panel: it registers after the look-up.
        ASSERT_TRUE(QTest::qWaitFor([&] { return shell.Registered() == registered + 1; }, kWait));
        EXPECT_EQ(chosen.IconCarriesTime(), c.carries) << (c.value ? c.value : "unset");
    }
    qunsetenv("ORVANTI_DOZEL_ICON_TIME");
}

// --- The menu ---------------------------------------------------------------

// (isvu): one event of an EventGroup call.
// GNOME Shell shows status items only through its AppIndicator extension;
// the program tells it by the process that owns the watcher (the extension
// runs inside the shell) or the shell's own bus name.
TEST(GnomeShell, IsTheProcessThatOwnsTheWatcherOrTheShellsName) {
    ASSERT_TRUE(PrivateBus::Get().error.isEmpty()) << PrivateBus::Get().error.toStdString();
    const struct {
        const char* process;
        const char* name; // the bus name it owns; the watcher's when null
        bool gnome;
    } cases[] = {
        {"gnome-shell", nullptr, true},
        {"gnome-shell", "org.gnome.Shell", true},
        {"xfce4-panel", nullptr, false},
        {"lxqt-panel", "org.gnome.Shell", false},
        // The shell's process owning neither name: another session's.
        {"gnome-shell", "org.example.Panel", false},
    };
    const QDBusConnection bus = PrivateBus::Get().Connect();
    for (const auto& c : cases) {
        const QStringList args =
            c.name ? QStringList{QStringLiteral("--name"), QLatin1String(c.name)} : QStringList();
        NamedWatcher owner(QLatin1String(c.process), args);
        ASSERT_TRUE(owner.ready) << c.process;
        EXPECT_EQ(PanelHost::GnomeShellOnBus(bus), c.gnome)
            << c.process << " owning " << (c.name ? c.name : "the watcher's name");
        EXPECT_EQ(ChosenStatusItem(0, bus).DesktopIsGnomeShell(), c.gnome) << c.process;
    }
    EXPECT_FALSE(PanelHost::GnomeShellOnBus(bus)) << "with no owner at all";
}

// Where no status area appears the program says so and quits; on GNOME Shell
// the notice also says how to get one. A quit is for good: ctest runs these
// in a process of their own.
TEST(NoStatusArea, TheNoticeSaysWhatToDoOnGnomeShell) {
    for (const bool gnome : {false, true}) {
        RecordingNotifications notifications;
        TestSupport::ResetSettings();
        TestSupport::WriteSettings("FirstTime=False\nShowPrefsOnStart=False\n");
        auto fake = std::make_unique<FakeStatusItem>();
        fake->available = false;
        fake->gnomeShell = gnome;
        {
            App app(std::move(fake));
            app.Event_Open();
            EXPECT_TRUE(Quit::Quitting());
        }
        delete PreferencesWindow::Instance();
        ASSERT_EQ(notifications.calls.size(), 1) << notifications.calls.join(u'|').toStdString();
        const QString notice = notifications.calls.first();
        EXPECT_TRUE(notice.startsWith(QStringLiteral(
            "NotifyUser(This application requires a desktop with a system tray (status area).")))
            << notice.toStdString();
        EXPECT_TRUE(notice.endsWith(QStringLiteral(",false)"))) << notice.toStdString();
        EXPECT_EQ(notice.contains(QStringLiteral(" gnome-shell-extension-appindicator")), gnome)
            << notice.toStdString();
        EXPECT_EQ(notice.contains(QStringLiteral("AppIndicator extension")), gnome)
            << notice.toStdString();
    }
}

struct MenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};

QDBusArgument& operator<<(QDBusArgument& arg, const MenuEvent& event) {
    arg.beginStructure();
    arg << event.id << event.eventId << event.data << event.timestamp;
    arg.endStructure();
    return arg;
}
const QDBusArgument& operator>>(const QDBusArgument& arg, MenuEvent& event) {
    arg.beginStructure();
    arg >> event.id >> event.eventId >> event.data >> event.timestamp;
    arg.endStructure();
    return arg;
}

struct Entry {
    int id = 0;
    QVariantMap properties;
};

class StatusMenu : public StatusNotifier {
protected:
    void SetUp() override {
        StatusNotifier::SetUp();
        program.Start({"WorkMins=30", "BreakMins=10", "PlayWorkSound=False", "PlayBreakSound=False",
                       "WorkMsg=False", "BreakMsg=False"});
        CreateItem();
        // The menu the program hands its status item.
        item->SetMenu(program.item->menu);
    }
    void TearDown() override {
        item.reset();
        program.Stop();
        StatusNotifier::TearDown();
    }

    QDBusMessage Menu(const QString& member, const QVariantList& args) {
        return Call(QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"), member,
                    args);
    }
    QList<Entry> TopLevel(uint* revision = nullptr) {
        const QDBusMessage reply = Menu(QStringLiteral("GetLayout"), {0, -1, QStringList()});
        if (reply.arguments().size() != 2)
            return {};
        if (revision)
            *revision = reply.arguments().at(0).toUInt();
        const DBusMenuLayoutItem root = Demarshal<DBusMenuLayoutItem>(reply.arguments().at(1));
        QList<Entry> entries;
        for (const DBusMenuLayoutItem& child : root.children)
            entries.append({child.id, child.properties});
        return entries;
    }
    QAction* EntryOf(const QString& text) {
        for (QAction* entry : program.item->menu->actions()) {
            if (entry->text() == text)
                return entry;
        }
        return nullptr;
    }
    int IdOf(const QString& label) {
        for (const Entry& entry : TopLevel()) {
            if (entry.properties.value(QStringLiteral("label")).toString() == label)
                return entry.id;
        }
        return -1;
    }

    StartedProgram program;
    RecordingNotifications notifications;
};

TEST_F(StatusMenu, TheLayoutIsTheProgramsMenuWithStableIds) {
    const QList<Entry> entries = TopLevel();
    ASSERT_EQ(entries.size(), qsizetype(App::MenuRows().size()));
    QSet<int> ids;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const char* row = App::MenuRows()[size_t(i)].caption;
        const QVariantMap& p = entries[i].properties;
        if (row) {
            EXPECT_EQ(p.value(QStringLiteral("label")).toString(), QLatin1String(row));
            EXPECT_FALSE(p.contains(QStringLiteral("type")));
        } else {
            EXPECT_EQ(p.value(QStringLiteral("type")).toString(), QStringLiteral("separator"));
        }
        EXPECT_FALSE(p.contains(QStringLiteral("enabled"))) << "enabled is the default";
        ids.insert(entries[i].id);
    }
    EXPECT_EQ(ids.size(), entries.size());
    EXPECT_FALSE(ids.contains(0));
    // The same ids on every call.
    const QList<Entry> again = TopLevel();
    for (qsizetype i = 0; i < entries.size(); ++i)
        EXPECT_EQ(again[i].id, entries[i].id);

    // Depth 0: the menu itself, without children.
    const QDBusMessage shallow = Menu(QStringLiteral("GetLayout"), {0, 0, QStringList()});
    ASSERT_EQ(shallow.arguments().size(), 2);
    EXPECT_TRUE(Demarshal<DBusMenuLayoutItem>(shallow.arguments().at(1)).children.isEmpty());

    const QDBusMessage version =
        Call(QStringLiteral("/MenuBar"), QStringLiteral("org.freedesktop.DBus.Properties"),
             QStringLiteral("Get"),
             {QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("Version")});
    EXPECT_EQ(version.arguments().value(0).value<QDBusVariant>().variant().toUInt(), 3u);
    const QDBusMessage status =
        Call(QStringLiteral("/MenuBar"), QStringLiteral("org.freedesktop.DBus.Properties"),
             QStringLiteral("Get"),
             {QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("Status")});
    EXPECT_EQ(status.arguments().value(0).value<QDBusVariant>().variant().toString(),
              QStringLiteral("normal"));
}

// Both objects answer the properties interface alike: every property at
// once, one by name, an error for a name they do not have, and a refusal to
// change any.
TEST_F(StatusMenu, BothObjectsAnswerPropertyCallsAlike) {
    const struct {
        const char* path;
        const char* interface;
        const char* known;
    } objects[] = {
        {"/StatusNotifierItem", "org.kde.StatusNotifierItem", "XAyatanaLabel"},
        {"/MenuBar", "com.canonical.dbusmenu", "Version"},
    };
    const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
    for (const auto& object : objects) {
        SCOPED_TRACE(object.path);
        const QString path = QLatin1String(object.path);
        const QString interface = QLatin1String(object.interface);
        const QString known = QLatin1String(object.known);

        const QDBusMessage all = Call(path, properties, QStringLiteral("GetAll"), {interface});
        ASSERT_EQ(all.type(), QDBusMessage::ReplyMessage);
        const QVariantMap map = qdbus_cast<QVariantMap>(all.arguments().value(0));
        EXPECT_TRUE(map.contains(known));

        const QDBusMessage one = Call(path, properties, QStringLiteral("Get"), {interface, known});
        EXPECT_EQ(one.type(), QDBusMessage::ReplyMessage);

        const QDBusMessage unknown =
            Call(path, properties, QStringLiteral("Get"), {interface, QStringLiteral("Nope")});
        EXPECT_EQ(unknown.errorName(),
                  QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty"));

        const QDBusMessage set =
            Call(path, properties, QStringLiteral("Set"),
                 {interface, known, QVariant::fromValue(QDBusVariant(QStringLiteral("x")))});
        EXPECT_EQ(set.errorName(), QStringLiteral("org.freedesktop.DBus.Error.PropertyReadOnly"));
    }
}

TEST_F(StatusMenu, IntrospectionNamesEveryMethodWithItsArguments) {
    // Both objects read what they tell of themselves from the program's
    // resources: a file left out of them would leave hosts guessing.
    struct Object {
        const char* path;
        QStringList methods;
        const char* typeOfNote;
    };
    const Object objects[] = {
        {"/MenuBar",
         {"GetLayout", "GetGroupProperties", "GetProperty", "Event", "EventGroup", "AboutToShow",
          "AboutToShowGroup"},
         "a(isvu)"},
        {"/StatusNotifierItem",
         {"ContextMenu", "Activate", "SecondaryActivate", "Scroll", "ProvideXdgActivationToken"},
         "(sa(iiay)ss)"},
    };
    for (const Object& object : objects) {
        SCOPED_TRACE(object.path);
        const QDBusMessage reply =
            Call(QLatin1String(object.path), QStringLiteral("org.freedesktop.DBus.Introspectable"),
                 QStringLiteral("Introspect"), {});
        const QString xml = reply.arguments().value(0).toString();
        for (const QString& method : object.methods)
            EXPECT_TRUE(xml.contains(QStringLiteral("<method name=\"%1\">").arg(method)))
                << method.toStdString();
        EXPECT_TRUE(
            xml.contains(QStringLiteral("type=\"%1\"").arg(QLatin1String(object.typeOfNote))));
    }
}

TEST_F(StatusMenu, AClickedEventRunsTheEntrysCommand) {
    ASSERT_EQ(program.item->title, QStringLiteral("Work 30m"));
    const QDBusMessage reply = Menu(QStringLiteral("Event"),
                                    {IdOf(QStringLiteral("Toggle mode")), QStringLiteral("clicked"),
                                     QVariant::fromValue(QDBusVariant(0)), 0u});
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return program.item->title == QStringLiteral("Break 10m"); }, kWait))
        << program.item->title.toStdString();

    // In a group: an unknown id is reported back and the others still run.
    qDBusRegisterMetaType<MenuEvent>();
    qDBusRegisterMetaType<QList<MenuEvent>>();
    const QList<MenuEvent> events{
        {4242, QStringLiteral("clicked"), QDBusVariant(0), 0u},
        {IdOf(QStringLiteral("Start/Pause")), QStringLiteral("clicked"), QDBusVariant(0), 0u},
    };
    const QDBusMessage group = Menu(QStringLiteral("EventGroup"), {QVariant::fromValue(events)});
    ASSERT_EQ(group.type(), QDBusMessage::ReplyMessage) << group.errorMessage().toStdString();
    EXPECT_EQ(Demarshal<QList<int>>(group.arguments().value(0)), QList<int>{4242});
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return program.item->title == QStringLiteral("Paused"); }, kWait))
        << program.item->title.toStdString();

    // Unknown ids are errors, not silence.
    const QDBusMessage unknown =
        Menu(QStringLiteral("Event"),
             {9999, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
    EXPECT_EQ(unknown.type(), QDBusMessage::ErrorMessage);
}

TEST_F(StatusMenu, ADisabledEntryReachesThePanelAndCannotBeChosen) {
    SignalLog log;
    host.connect(itemBus.baseService(), QStringLiteral("/MenuBar"),
                 QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("ItemsPropertiesUpdated"),
                 &log, SLOT(Got(QDBusMessage)));
    const int start = IdOf(QStringLiteral("Start/Pause"));
    QAction* entry = EntryOf(QStringLiteral("Start/Pause"));
    ASSERT_NE(entry, nullptr);
    entry->setEnabled(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.seen.isEmpty(); }, kWait));

    const auto property = [&](const char* name) {
        const QDBusMessage reply =
            Menu(QStringLiteral("GetProperty"), {start, QLatin1String(name)});
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    };
    EXPECT_EQ(property("enabled"), QVariant(false));
    EXPECT_EQ(property("label"), QVariant(QStringLiteral("Start/Pause")));
    Menu(QStringLiteral("Event"),
         {start, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
    QCoreApplication::processEvents();
    EXPECT_EQ(program.item->title, QStringLiteral("Work 30m")) << "a disabled entry ran";

    entry->setEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.seen.size() >= 2; }, kWait));
    EXPECT_EQ(property("enabled"), QVariant(true));

    // GetGroupProperties: the asked ids, the asked properties.
    const QDBusMessage group =
        Menu(QStringLiteral("GetGroupProperties"),
             {QVariant::fromValue(QList<int>{start}), QStringList{QStringLiteral("label")}});
    const DBusMenuItemList items = Demarshal<DBusMenuItemList>(group.arguments().value(0));
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].id, start);
    EXPECT_EQ(items[0].properties,
              (QVariantMap{{QStringLiteral("label"), QStringLiteral("Start/Pause")}}));
}

TEST_F(StatusMenu, AnAddedEntryChangesTheLayoutRevision) {
    uint before = 0;
    TopLevel(&before);
    SignalLog log;
    host.connect(itemBus.baseService(), QStringLiteral("/MenuBar"),
                 QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("LayoutUpdated"), &log,
                 SLOT(Got(QDBusMessage)));
    const int quit = IdOf(QStringLiteral("Quit Orvanti Dozel"));
    QAction* extra = program.item->menu->addAction(QStringLiteral("Extra"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.seen.isEmpty(); }, kWait));
    uint after = 0;
    const QList<Entry> entries = TopLevel(&after);
    EXPECT_GT(after, before);
    EXPECT_EQ(entries.last().properties.value(QStringLiteral("label")).toString(),
              QStringLiteral("Extra"));
    EXPECT_EQ(IdOf(QStringLiteral("Quit Orvanti Dozel")), quit) << "ids change with the layout";
    delete extra;
}

TEST(DBusMenuLabel, MnemonicsAndUnderscores) {
    const struct {
        const char* caption;
        const char* label;
    } cases[] = {
        {"Plain", "Plain"},
        {"&File", "_File"},
        {"Save && Quit", "Save & Quit"},
        {"snake_case", "snake__case"},
        {"Trailing&", "Trailing"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DBusMenuExporter::Label(QLatin1String(c.caption)), QLatin1String(c.label))
            << c.caption;
}

} // namespace

#include "test_statusnotifier.moc"
