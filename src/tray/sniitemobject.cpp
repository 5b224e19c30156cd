/*
 * Exports the status item on D-Bus as an org.kde.StatusNotifierItem object: panels read its
 * properties and call its methods here. The properties are rebuilt from the item's current title,
 * pixmaps and icon-theme names on each request. Method calls are dispatched through a table to
 * handlers, and each handler replies to its caller. Clicks end in the item's PopMenu, which runs
 * later from the event loop.
 */
#include "tray/sniitemobject.h"

#include "platform/activationtoken.h"
#include "tray/dbustypes.h"
#include "tray/snistatusitem.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QTimer>

// The item's object on the bus: its properties and the methods a panel calls.
class SniItemObject : public QDBusVirtualObject {
public:
    explicit SniItemObject(SniStatusItem* item) : m_item(item) {}

    QString introspect(const QString&) const override {
        // Read from the resources once, on the first introspection, and reused for every later
        // one.
        static const QString xml = IntrospectionXml("org.kde.StatusNotifierItem.xml");
        return xml;
    }

    QVariantMap Properties() const {
        // The tooltip carries only the item's title; its icon name, pixmaps and description stay
        // empty.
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
            {QStringLiteral("Menu"), QVariant::fromValue(QDBusObjectPath(SniNames::MenuPath))},
            {QStringLiteral("XAyatanaLabel"), m_item->m_title},
            {QStringLiteral("XAyatanaLabelGuide"), m_item->m_titleGuide},
            {QStringLiteral("XAyatanaOrderingIndex"), 0u},
        };
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        // A Properties call never falls through to the method table: when AnswerPropertiesCall
        // declines it, handleMessage reports it as unhandled.
        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties")) {
            return AnswerPropertiesCall(message, connection, QLatin1String(SniNames::ItemInterface),
                                        [this] { return Properties(); });
        }
        // ContextMenu and Activate share one handler, which tells them apart by member name.
        // SecondaryActivate and Scroll are only acknowledged, so that the caller still gets a
        // reply.
        static const BusMethod<SniItemObject> methods[] = {
            {"ContextMenu", "ii", &SniItemObject::Activate},
            {"Activate", "ii", &SniItemObject::Activate},
            {"SecondaryActivate", "ii", &SniItemObject::Ignore},
            {"Scroll", "is", &SniItemObject::Ignore},
            {"ProvideXdgActivationToken", "s", &SniItemObject::ProvideXdgActivationToken},
        };
        return AnswerMethodCall<SniItemObject>(this, methods, message, connection,
                                               QLatin1String(SniNames::ItemInterface));
    }

private:
    // ContextMenu and Activate.
    void Activate(const QDBusMessage& message, const QDBusConnection& connection) {
        // Answer first: the menu runs its own event loop.
        if (message.isReplyRequired())
            connection.send(message.createReply());
        const QVariantList args = message.arguments();
        // The "ii" signature check has already ensured two int arguments, so these reads are in
        // range.
        const int x = args.at(0).toInt();
        const int y = args.at(1).toInt();
        // A left click opens the menu when the program asked for it.
        const int leftClick = StatusItem::LeftMouseDown | StatusItem::LeftMouseUp;
        // ContextMenu always opens the menu; Activate does so only when the event mask holds
        // either left-button bit. The zero-delay timer lets this call return first, and with
        // m_item as its context it drops the popup if the item is gone.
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

    // Not owned: the object reads this item's state and calls back into it, but never deletes it.
    SniStatusItem* m_item;
};

std::unique_ptr<QDBusVirtualObject> MakeSniItemObject(SniStatusItem* item) {
    // The class is visible only in this file; callers get it as a QDBusVirtualObject that they
    // own.
    return std::make_unique<SniItemObject>(item);
}
