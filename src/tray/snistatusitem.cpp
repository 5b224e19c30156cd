#include "tray/snistatusitem.h"

#include "tray/dbusmenuexporter.h"
#include "tray/dbustypes.h"
#include "tray/panelhost.h"
#include "tray/sniitemobject.h"

#include <QCursor>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QMenu>

#include <unistd.h>

using namespace SniNames;

namespace {

int g_items = 0;

bool IsX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace

SniStatusItem::SniStatusItem(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_bus(bus) {
    RegisterStatusBarDBusTypes();
}

SniStatusItem::~SniStatusItem() {
    if (m_created) {
        m_bus.unregisterObject(QLatin1String(ItemPath));
        m_bus.unregisterService(m_service);
    }
    m_menuExporter.reset();
    RemoveIconFiles();
}

bool SniStatusItem::WatcherPresent(const QDBusConnection& bus) {
    const QDBusConnectionInterface* busInterface = bus.interface();
    return busInterface && busInterface->isServiceRegistered(QLatin1String(WatcherService));
}

bool SniStatusItem::CreateMenu() {
    if (m_created)
        return true;
    if (!m_bus.isConnected() || !WatcherPresent(m_bus))
        return false;

    m_number = ++g_items;
    m_service = QStringLiteral("org.kde.StatusNotifierItem-%1-%2").arg(::getpid()).arg(m_number);
    m_object = MakeSniItemObject(this);
    m_menuExporter = std::make_unique<DBusMenuExporter>(m_bus, QLatin1String(MenuPath));
    if (!m_bus.registerVirtualObject(QLatin1String(ItemPath), m_object.get()) ||
        !m_menuExporter->Register() || !m_bus.registerService(m_service)) {
        m_bus.unregisterObject(QLatin1String(ItemPath));
        m_menuExporter.reset();
        m_object.reset();
        return false;
    }
    m_created = true;
    if (m_menu)
        m_menuExporter->SetMenu(m_menu);

    // A panel that restarts brings a new watcher: register with it too.
    m_watcher = new QDBusServiceWatcher(QLatin1String(WatcherService), m_bus,
                                        QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                if (!newOwner.isEmpty())
                    LookUpHost(newOwner);
            });
    LookUpHost(QString());
    return true;
}

void SniStatusItem::LookUpHost(const QString& owner) {
    const quint64 lookup = ++m_hostLookup;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"),
        owner.isEmpty() ? QStringLiteral("GetNameOwner")
                        : QStringLiteral("GetConnectionUnixProcessID"));
    call << (owner.isEmpty() ? QLatin1String(WatcherService) : owner);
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
                const auto [name, executable] =
                    PanelHost::ProcessOf(reply.arguments().value(0).toUInt());
                SetHostDrawsLabel(PanelHost::DrawsLabel(name, executable));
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
        QLatin1String(WatcherService), QStringLiteral("/StatusNotifierWatcher"),
        QLatin1String(WatcherService), QStringLiteral("RegisterStatusNotifierItem"));
    call << m_service;
    // Not waited for: the watcher calls back into us before it answers.
    m_bus.asyncCall(call);
}

void SniStatusItem::Emit(const char* signal, const QVariantList& args) {
    if (!m_created)
        return;
    QDBusMessage message = QDBusMessage::createSignal(
        QLatin1String(ItemPath), QLatin1String(ItemInterface), QLatin1String(signal));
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

void SniStatusItem::WriteIconFile() {
    m_iconFiles.Write(m_icon, m_images, m_number);
}

void SniStatusItem::RemoveIconFiles() {
    m_iconFiles.Remove();
}

QString SniStatusItem::IconThemePath() const {
    return m_iconFiles.Folder();
}

QString SniStatusItem::IconName() const {
    return m_iconFiles.Name();
}
