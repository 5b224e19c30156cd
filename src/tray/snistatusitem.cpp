#include "tray/snistatusitem.h"

#include "base/translation.h"
#include "platform/activationtoken.h"
#include "tray/dbusmenuexporter.h"
#include "tray/dbustypes.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QStandardPaths>
#include <QTimer>

#include <unistd.h>

namespace {

constexpr const char* kItemInterface = "org.kde.StatusNotifierItem";
constexpr const char* kItemPath = "/StatusNotifierItem";
constexpr const char* kMenuPath = "/MenuBar";
constexpr const char* kWatcherService = "org.kde.StatusNotifierWatcher";

int g_items = 0;

// Files left by a run that ended without its orderly quit (the process is
// gone) are removed.
void RemoveStaleIconFiles(const QString& folder) {
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("theme-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString pid = name.section(QLatin1Char('-'), 1, 1);
        if (!pid.isEmpty() && !QFileInfo::exists(QStringLiteral("/proc/") + pid))
            QDir(folder + QLatin1Char('/') + name).removeRecursively();
    }
}

bool IsX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace

// The item's object on the bus: its properties and the methods a panel calls.
class SniItemObject : public QDBusVirtualObject {
public:
    explicit SniItemObject(SniStatusItem* item) : m_item(item) {}

    QString introspect(const QString&) const override {
        static const QString xml = IntrospectionXml("org.kde.StatusNotifierItem.xml");
        return xml;
    }

    QVariantMap Properties() const {
        const SniToolTip tip{QString(), {}, m_item->m_title, QString()};
        return {
            {QStringLiteral("Category"), QStringLiteral("ApplicationStatus")},
            {QStringLiteral("Id"), QStringLiteral("orvanti-dozel")},
            {QStringLiteral("Title"), QStringLiteral("Orvanti Dozel")},
            {QStringLiteral("Status"), QStringLiteral("Active")},
            {QStringLiteral("WindowId"), 0},
            {QStringLiteral("IconThemePath"), m_item->IconThemePath()},
            {QStringLiteral("IconName"), m_item->IconName()},
            {QStringLiteral("IconPixmap"), QVariant::fromValue(m_item->m_pixmaps)},
            {QStringLiteral("OverlayIconName"), QString()},
            {QStringLiteral("OverlayIconPixmap"), QVariant::fromValue(SniPixmapList())},
            {QStringLiteral("AttentionIconName"), QString()},
            {QStringLiteral("AttentionIconPixmap"), QVariant::fromValue(SniPixmapList())},
            {QStringLiteral("AttentionMovieName"), QString()},
            {QStringLiteral("ToolTip"), QVariant::fromValue(tip)},
            {QStringLiteral("ItemIsMenu"), true},
            {QStringLiteral("Menu"), QVariant::fromValue(QDBusObjectPath(kMenuPath))},
            {QStringLiteral("XAyatanaLabel"), m_item->m_title},
            {QStringLiteral("XAyatanaLabelGuide"), m_item->m_titleGuide},
            {QStringLiteral("XAyatanaOrderingIndex"), 0u},
        };
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties")) {
            return AnswerPropertiesCall(message, connection, QLatin1String(kItemInterface),
                                        [this] { return Properties(); });
        }
        static const BusMethod<SniItemObject> methods[] = {
            {"ContextMenu", "ii", &SniItemObject::Activate},
            {"Activate", "ii", &SniItemObject::Activate},
            {"SecondaryActivate", "ii", &SniItemObject::Ignore},
            {"Scroll", "is", &SniItemObject::Ignore},
            {"ProvideXdgActivationToken", "s", &SniItemObject::ProvideXdgActivationToken},
        };
        return AnswerMethodCall<SniItemObject>(this, methods, message, connection,
                                               QLatin1String(kItemInterface));
    }

private:
    // ContextMenu and Activate.
    void Activate(const QDBusMessage& message, const QDBusConnection& connection) {
        // Answer first: the menu runs its own event loop.
        if (message.isReplyRequired())
            connection.send(message.createReply());
        const QVariantList args = message.arguments();
        const int x = args.at(0).toInt();
        const int y = args.at(1).toInt();
        // A left click opens the menu when the program asked for it.
        const int leftClick = StatusItem::LeftMouseDown | StatusItem::LeftMouseUp;
        if (message.member() == QLatin1String("ContextMenu") || (m_item->m_eventMask & leftClick))
            QTimer::singleShot(0, m_item, [item = m_item, x, y] { item->PopMenu(x, y); });
    }

    void Ignore(const QDBusMessage& message, const QDBusConnection& connection) {
        if (message.isReplyRequired())
            connection.send(message.createReply());
    }

    void ProvideXdgActivationToken(const QDBusMessage& message, const QDBusConnection& connection) {
        // Only the latest token counts; it is used when a window is raised.
        ActivationToken::Keep(message.arguments().at(0).toString());
        if (message.isReplyRequired())
            connection.send(message.createReply());
    }

    SniStatusItem* m_item;
};

SniStatusItem::SniStatusItem(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_bus(bus) {
    RegisterStatusBarDBusTypes();
}

SniStatusItem::~SniStatusItem() {
    if (m_created) {
        m_bus.unregisterObject(QLatin1String(kItemPath));
        m_bus.unregisterService(m_service);
    }
    m_menuExporter.reset();
    RemoveIconFiles();
}

bool SniStatusItem::WatcherPresent(const QDBusConnection& bus) {
    const QDBusConnectionInterface* busInterface = bus.interface();
    return busInterface && busInterface->isServiceRegistered(QLatin1String(kWatcherService));
}

bool SniStatusItem::CreateMenu() {
    if (m_created)
        return true;
    if (!m_bus.isConnected() || !WatcherPresent(m_bus))
        return false;

    m_number = ++g_items;
    m_service = QStringLiteral("org.kde.StatusNotifierItem-%1-%2").arg(::getpid()).arg(m_number);
    m_object = std::make_unique<SniItemObject>(this);
    m_menuExporter = std::make_unique<DBusMenuExporter>(m_bus, QLatin1String(kMenuPath));
    if (!m_bus.registerVirtualObject(QLatin1String(kItemPath), m_object.get()) ||
        !m_menuExporter->Register() || !m_bus.registerService(m_service)) {
        m_bus.unregisterObject(QLatin1String(kItemPath));
        m_menuExporter.reset();
        m_object.reset();
        return false;
    }
    m_created = true;
    if (m_menu)
        m_menuExporter->SetMenu(m_menu);

    // A panel that restarts brings a new watcher: register with it too.
    m_watcher = new QDBusServiceWatcher(QLatin1String(kWatcherService), m_bus,
                                        QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                if (!newOwner.isEmpty())
                    LookUpHost(newOwner);
            });
    LookUpHost(QString());
    return true;
}

namespace {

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

// The process name and executable of process pid.
std::pair<QString, QString> ProcessOf(uint pid) {
    const QString proc = QStringLiteral("/proc/%1/").arg(pid);
    QFile comm(proc + QStringLiteral("comm"));
    const QString name = comm.open(QIODevice::ReadOnly)
                             ? QString::fromLocal8Bit(comm.readAll()).trimmed()
                             : QString();
    return {name, QFileInfo(proc + QStringLiteral("exe")).symLinkTarget()};
}

constexpr QLatin1String kGnomeShell("gnome-shell");

} // namespace

bool SniStatusItem::HostDrawsLabel(const QString& processName, const QString& executable) {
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

bool SniStatusItem::GnomeShellOnBus(const QDBusConnection& bus) {
    for (const QLatin1String service :
         {QLatin1String(kWatcherService), QLatin1String("org.gnome.Shell")}) {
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

void SniStatusItem::LookUpHost(const QString& owner) {
    const quint64 lookup = ++m_hostLookup;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"),
        owner.isEmpty() ? QStringLiteral("GetNameOwner")
                        : QStringLiteral("GetConnectionUnixProcessID"));
    call << (owner.isEmpty() ? QLatin1String(kWatcherService) : owner);
    auto* pending = new QDBusPendingCallWatcher(m_bus.asyncCall(call, 5000), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this, lookup, asked = owner](QDBusPendingCallWatcher* answered) {
                answered->deleteLater();
                const QDBusMessage reply = answered->reply();
                if (lookup != m_hostLookup)
                    return;
                // A panel that cannot be looked up gets the item all the same,
                // the icon's file included.
                if (reply.type() != QDBusMessage::ReplyMessage) {
                    m_iconFileWanted = true;
                    WriteIconFile();
                    Register();
                    return;
                }
                if (asked.isEmpty()) {
                    LookUpHost(reply.arguments().value(0).toString());
                    return;
                }
                const auto [name, executable] = ProcessOf(reply.arguments().value(0).toUInt());
                SetHostDrawsLabel(HostDrawsLabel(name, executable));
                Register();
            });
}

void SniStatusItem::SetHostDrawsLabel(bool draws) {
    // The panels that draw the label are the ones that read the icon from
    // its file (the indicator service reads nothing else); every other one
    // reads the pixmaps, and draws them at its own size, sharper than a
    // file scaled down. Decided before the item registers, so that a panel
    // reads one or the other from the start.
    m_iconFileWanted = draws;
    if (draws)
        WriteIconFile();
    else
        RemoveIconFiles();
    if (draws == m_hostDrawsLabel)
        return;
    m_hostDrawsLabel = draws;
    if (m_iconCarriesTimeChanged)
        m_iconCarriesTimeChanged();
}

void SniStatusItem::OnIconCarriesTimeChanged(std::function<void()> changed) {
    m_iconCarriesTimeChanged = std::move(changed);
}

void SniStatusItem::Register() {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(kWatcherService), QStringLiteral("/StatusNotifierWatcher"),
        QLatin1String(kWatcherService), QStringLiteral("RegisterStatusNotifierItem"));
    call << m_service;
    // Not waited for: the watcher calls back into us before it answers.
    m_bus.asyncCall(call);
}

void SniStatusItem::Emit(const char* signal, const QVariantList& args) {
    if (!m_created)
        return;
    QDBusMessage message = QDBusMessage::createSignal(
        QLatin1String(kItemPath), QLatin1String(kItemInterface), QLatin1String(signal));
    message.setArguments(args);
    m_bus.send(message);
}

void SniStatusItem::SendActionOn(int eventMask) {
    m_eventMask = eventMask;
}

void SniStatusItem::SetTitle(const QString& title) {
    // The title is refreshed often; only a change reaches the panel.
    if (title == m_title)
        return;
    m_title = title;
    Emit("NewToolTip");
    Emit("XAyatanaNewLabel", {title, m_titleGuide});
}

void SniStatusItem::SetTitleGuide(const QString& guide) {
    if (guide == m_titleGuide)
        return;
    m_titleGuide = guide;
    if (!m_title.isEmpty())
        Emit("XAyatanaNewLabel", {m_title, m_titleGuide});
}

void SniStatusItem::SetImage(const QIcon& image) {
    // The title is refreshed each minute, mostly with the icon it had.
    if (!m_icon.isNull() && image.cacheKey() == m_icon.cacheKey())
        return;
    QList<QImage> images;
    for (const int size : kStatusIconSizes) {
        QImage picture = image.pixmap(QSize(size, size), 1.0).toImage();
        if (picture.isNull()) {
            picture = QImage(size, size, QImage::Format_ARGB32);
            picture.fill(Qt::transparent);
        } else if (picture.size() != QSize(size, size)) {
            picture = picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        picture.setDevicePixelRatio(1.0);
        images.append(picture.convertToFormat(QImage::Format_ARGB32));
    }
    m_icon = image;
    if (images == m_images)
        return;
    m_images = images;
    m_pixmaps.clear();
    for (const QImage& picture : std::as_const(m_images))
        m_pixmaps.append(SniPixmap::FromImage(picture));
    const QString themeBefore = IconThemePath();
    if (m_iconFileWanted)
        WriteIconFile();
    if (IconThemePath() != themeBefore)
        Emit("NewIconThemePath", {IconThemePath()});
    Emit("NewIcon");
}

namespace {

// The icon drawn at `drawn` pixels, centred on a `canvas`-pixel square.
QImage CentredOnCanvas(const QIcon& icon, int drawn, int canvas) {
    QImage picture = icon.pixmap(QSize(drawn, drawn), 1.0).toImage();
    if (!picture.isNull() && picture.size() != QSize(drawn, drawn))
        picture = picture.scaled(drawn, drawn, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (picture.isNull()) {
        QImage none(canvas, canvas, QImage::Format_ARGB32);
        none.fill(Qt::transparent);
        return none;
    }
    // Copied, not painted, so that the pixels are the drawing's own; the
    // margin outside it comes out transparent.
    const int left = (canvas - picture.width()) / 2;
    const int top = (canvas - picture.height()) / 2;
    return picture.convertToFormat(QImage::Format_ARGB32).copy(-left, -top, canvas, canvas);
}

bool SavePng(const QImage& image, const QString& file) {
    if (!QDir().mkpath(QFileInfo(file).path()))
        return false;
    QFile out(file);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && image.save(&out, "PNG");
}

} // namespace

void SniStatusItem::WriteIconFile() {
    // Hosts that read icons from files look them up by name in a theme
    // folder they scan once: each picture gets a folder of its own, written
    // before it is announced, with the icon at the sizes such panels draw
    // centred on the sizes such a theme offers (kPanelIconFiles). The last
    // few are kept, so that switching between the same pictures writes
    // nothing.
    if (m_images.isEmpty())
        return;
    for (qsizetype i = 0; i < m_iconThemes.size(); ++i) {
        if (m_iconThemes[i].images == m_images) {
            m_iconThemes.move(i, m_iconThemes.size() - 1);
            return;
        }
    }
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return;
    folder += QStringLiteral("/orvanti-dozel");
    if (!QDir().mkpath(folder))
        return;
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (m_iconSerial == 0)
        RemoveStaleIconFiles(folder);
    const QString id = QStringLiteral("%1-%2-%3").arg(::getpid()).arg(m_number).arg(++m_iconSerial);
    const QString theme = QStringLiteral("%1/theme-%2").arg(folder, id);
    const QString name = QStringLiteral("orvanti-dozel-%1").arg(id);
    // Written under a passing name and renamed, so that a host never scans
    // half a theme; not synced to disk: it lives only as long as the program.
    const QString partial = theme + QStringLiteral(".part");
    bool written = true;
    for (const PanelIconFile& file : kPanelIconFiles) {
        written =
            written &&
            SavePng(CentredOnCanvas(m_icon, file.drawn, file.canvas),
                    partial +
                        QStringLiteral("/hicolor/%1x%1/apps/%2.png").arg(file.canvas).arg(name));
    }
    if (!written || !QDir().rename(partial, theme)) {
        QDir(partial).removeRecursively();
        return;
    }
    m_iconThemes.append({m_images, theme, name});
    while (m_iconThemes.size() > kKeptIconThemes) {
        QDir(m_iconThemes.first().folder).removeRecursively();
        m_iconThemes.removeFirst();
    }
}

void SniStatusItem::RemoveIconFiles() {
    for (const IconTheme& theme : std::as_const(m_iconThemes))
        QDir(theme.folder).removeRecursively();
    m_iconThemes.clear();
}

QString SniStatusItem::IconThemePath() const {
    return m_iconThemes.isEmpty() ? QString() : m_iconThemes.last().folder;
}

QString SniStatusItem::IconName() const {
    return m_iconThemes.isEmpty() ? QString() : m_iconThemes.last().name;
}

void SniStatusItem::SetMenu(QMenu* menu) {
    m_menu = menu;
    if (m_menuExporter)
        m_menuExporter->SetMenu(menu);
}

void SniStatusItem::PopMenu(int x, int y) {
    // On Wayland a client cannot place a menu on the screen by itself: it
    // would appear as a loose window. The panel draws the exported menu.
    if (!m_menu || !IsX11())
        return;
    const QPoint at = (x == 0 && y == 0) ? QCursor::pos() : QPoint(x, y);
    m_menu->popup(at);
}
