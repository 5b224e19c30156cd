/*
 * Answers the menu interface's method calls and the properties interface for the exported menu,
 * working from the exporter's id tables and the property maps PropertiesOf builds. handleMessage
 * first flushes any queued change so that pending signals go out before the answer, then
 * dispatches through a table of methods. The single-entry calls answer an unknown id with an
 * invalid-arguments error, while the group calls list such ids in an errors array and still answer
 * for the rest.
 */
#include "tray/dbusmenuexporter.h"

#include "tray/dbustypes.h"

#include <QAction>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QMenu>
#include <QTimer>

#include <functional>

// The calls a panel makes on the exported menu, each answered here.

namespace {

// What every entry is unless told otherwise; GetProperty answers these for
// properties an entry leaves out.
QVariant DefaultOf(const QString& name) {
    // Any other name gives an invalid QVariant, which GetProperty turns into an error.
    if (name == QLatin1String("type"))
        return QStringLiteral("standard");
    if (name == QLatin1String("label"))
        return QString();
    if (name == QLatin1String("enabled") || name == QLatin1String("visible"))
        return true;
    return QVariant();
}

// An empty name list keeps everything; otherwise only names actually present are kept, so asking a
// separator for "label" yields an empty map rather than the default.
QVariantMap Filtered(const QVariantMap& properties, const QStringList& names) {
    if (names.isEmpty())
        return properties;
    QVariantMap kept;
    for (const QString& name : names) {
        const auto found = properties.constFind(name);
        if (found != properties.constEnd())
            kept.insert(name, *found);
    }
    return kept;
}

// The entry's properties that were asked for, the menu itself (id 0) being
// a submenu.
QVariantMap RootProperties() {
    return {{QStringLiteral("children-display"), QStringLiteral("submenu")}};
}

bool UnknownId(const QDBusMessage& message, const QDBusConnection& connection, int id) {
    return AnswerInvalidArgs(message, connection,
                             QStringLiteral("Unknown menu entry id %1").arg(id));
}

} // namespace

QString DBusMenuExporter::introspect(const QString&) const {
    // Read on the first call and kept for every later one.
    static const QString xml = IntrospectionXml("com.canonical.dbusmenu.xml");
    return xml;
}

bool DBusMenuExporter::handleMessage(const QDBusMessage& message,
                                     const QDBusConnection& connection) {
    if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties")) {
        return AnswerPropertiesCall(message, connection, QLatin1String(Interface), [] {
            QVariantMap all;
            all.insert(QStringLiteral("Version"), 3u);
            all.insert(QStringLiteral("TextDirection"), QStringLiteral("ltr"));
            all.insert(QStringLiteral("Status"), QStringLiteral("normal"));
            all.insert(QStringLiteral("IconThemePath"), QStringList());
            return all;
        });
    }
    // Each row names a method, its D-Bus argument signature and the member that answers it.
    static const BusMethod<DBusMenuExporter> methods[] = {
        {"GetLayout", "iias", &DBusMenuExporter::GetLayout},
        {"GetGroupProperties", "aias", &DBusMenuExporter::GetGroupProperties},
        {"GetProperty", "is", &DBusMenuExporter::GetProperty},
        {"Event", "isvu", &DBusMenuExporter::EventCall},
        {"EventGroup", "a(isvu)", &DBusMenuExporter::EventGroup},
        {"AboutToShow", "i", &DBusMenuExporter::AboutToShow},
        {"AboutToShowGroup", "ai", &DBusMenuExporter::AboutToShowGroup},
    };
    // Each change that is still on its way reaches the panel before any
    // answer.
    if (m_flushScheduled)
        Flush();
    return AnswerMethodCall<DBusMenuExporter>(this, methods, message, connection,
                                              QLatin1String(Interface));
}

void DBusMenuExporter::RunEvent(int id, const QString& eventId, const QDBusMessage& message,
                                const QDBusConnection& connection, bool reply) {
    // Id 0 is the root menu and has no action, so a click on it, or on an entry with a submenu,
    // falls through to the opened/closed handling and only gets a reply.
    QAction* action = id == 0 ? nullptr : ActionOf(id);
    QMenu* menu = MenuOf(id);
    if (eventId == QLatin1String("clicked") && action && !action->menu()) {
        // Answer first: the command may hold a window open for a long time.
        if (reply)
            connection.send(message.createReply());
        // The trigger runs later from the event loop through a guarded pointer, so an action
        // deleted in the meantime is skipped.
        QPointer<QAction> target(action);
        QTimer::singleShot(0, this, [target] {
            if (target)
                target->trigger();
        });
        return;
    }
    // Re-emitting the menu's own signals lets code that fills the menu on aboutToShow run for the
    // panel too; any other event id only gets a reply.
    if (menu && eventId == QLatin1String("opened"))
        emit menu->aboutToShow();
    else if (menu && eventId == QLatin1String("closed"))
        emit menu->aboutToHide();
    if (reply)
        connection.send(message.createReply());
}

void DBusMenuExporter::GetLayout(const QDBusMessage& message, const QDBusConnection& connection) {
    const QVariantList args = message.arguments();
    const int parentId = args.at(0).toInt();
    const int depth = args.at(1).toInt();
    const QStringList names = args.at(2).toStringList();
    QAction* parentAction = parentId == 0 ? nullptr : ActionOf(parentId);
    if (parentId != 0 && !parentAction) {
        UnknownId(message, connection, parentId);
        return;
    }
    // Depth -1 is passed down unchanged and means no limit; a positive depth counts down. For
    // example, depth 1 gives the parent and its direct children but no grandchildren, and depth 0
    // gives the parent alone.
    const std::function<DBusMenuLayoutItem(int, QAction*, QMenu*, int)> build =
        [&](int id, QAction* action, QMenu* menu, int levels) {
            DBusMenuLayoutItem item;
            item.id = id;
            const QVariantMap properties = action ? PropertiesOf(action) : RootProperties();
            // What was sent is recorded so that SendChangedProperties later reports only what
            // differs from it. The root has no action and is not recorded.
            if (action)
                m_sent.insert(id, properties);
            item.properties = Filtered(properties, names);
            if (menu && levels != 0) {
                // Watching each submenu walked here makes later changes in it schedule a flush.
                Watch(menu);
                for (QAction* child : menu->actions())
                    item.children.append(
                        build(IdOf(child), child, child->menu(), levels < 0 ? -1 : levels - 1));
            }
            return item;
        };
    // The reply carries the current revision so the panel can match this layout against
    // LayoutUpdated signals.
    const DBusMenuLayoutItem layout = build(parentId, parentAction, MenuOf(parentId), depth);
    QDBusMessage reply = message.createReply();
    reply << m_revision << QVariant::fromValue(layout);
    connection.send(reply);
}

void DBusMenuExporter::GetGroupProperties(const QDBusMessage& message,
                                          const QDBusConnection& connection) {
    std::optional<QList<int>> ids = ReadArray<int>(message, connection, 0);
    if (!ids)
        return;
    const std::optional<QList<QString>> names = ReadArray<QString>(message, connection, 1);
    if (!names)
        return;
    // No ids means every entry.
    if (ids->isEmpty())
        ids = m_actions.keys();
    DBusMenuItemList items;
    // Unknown ids are left out of the reply without an error, unlike in GetProperty.
    for (int id : *ids) {
        if (id == 0)
            items.append({0, Filtered(RootProperties(), *names)});
        else if (QAction* action = ActionOf(id))
            items.append({id, Filtered(PropertiesOf(action), *names)});
    }
    connection.send(message.createReply(QVariant::fromValue(items)));
}

void DBusMenuExporter::GetProperty(const QDBusMessage& message, const QDBusConnection& connection) {
    const QVariantList args = message.arguments();
    const int id = args.at(0).toInt();
    const QString name = args.at(1).toString();
    QVariantMap properties;
    if (id == 0) {
        properties = RootProperties();
    } else if (QAction* action = ActionOf(id)) {
        properties = PropertiesOf(action);
    } else {
        UnknownId(message, connection, id);
        return;
    }
    // The entry's own value wins, then the default. For example, "enabled" is absent from an
    // enabled action's map and answers true, while a name with neither an own value nor a default
    // is an error.
    const QVariant value = properties.value(name, DefaultOf(name));
    if (!value.isValid()) {
        AnswerInvalidArgs(message, connection,
                          QStringLiteral("Entry %1 has no property %2").arg(id).arg(name));
        return;
    }
    connection.send(message.createReply(QVariant::fromValue(QDBusVariant(value))));
}

void DBusMenuExporter::EventCall(const QDBusMessage& message, const QDBusConnection& connection) {
    const QVariantList args = message.arguments();
    const int id = args.at(0).toInt();
    if (id != 0 && !ActionOf(id)) {
        UnknownId(message, connection, id);
        return;
    }
    // A call that wants no reply gets none, even for a clicked entry.
    RunEvent(id, args.at(1).toString(), message, connection, message.isReplyRequired());
}

void DBusMenuExporter::EventGroup(const QDBusMessage& message, const QDBusConnection& connection) {
    const std::optional<QList<DBusMenuEvent>> events =
        ReadArray<DBusMenuEvent>(message, connection, 0);
    if (!events)
        return;
    // Every id is checked before any event runs, so one unknown id does not stop the others; the
    // single reply at the end lists the unknown ones.
    QList<int> errors;
    QList<DBusMenuEvent> known;
    for (const DBusMenuEvent& event : *events) {
        if (event.id != 0 && !ActionOf(event.id))
            errors.append(event.id);
        else
            known.append(event);
    }
    for (const DBusMenuEvent& event : std::as_const(known))
        RunEvent(event.id, event.eventId, message, connection, false);
    connection.send(message.createReply(QVariant::fromValue(errors)));
}

void DBusMenuExporter::AboutToShow(const QDBusMessage& message, const QDBusConnection& connection) {
    const int id = message.arguments().at(0).toInt();
    if (id != 0 && !ActionOf(id)) {
        UnknownId(message, connection, id);
        return;
    }
    // The reply says whether showing the menu changed the layout revision, that is, whether the
    // panel should fetch the layout again.
    connection.send(message.createReply(Show(id)));
}

bool DBusMenuExporter::Show(int id) {
    // Comparing revisions detects a layout change made by aboutToShow handlers; the flush sends it
    // before the reply. A change that only touches properties goes out as a signal but leaves the
    // result false.
    const uint before = m_revision;
    if (QMenu* menu = MenuOf(id))
        emit menu->aboutToShow();
    if (m_flushScheduled)
        Flush();
    return m_revision != before;
}

void DBusMenuExporter::AboutToShowGroup(const QDBusMessage& message,
                                        const QDBusConnection& connection) {
    const std::optional<QList<int>> ids = ReadArray<int>(message, connection, 0);
    if (!ids)
        return;
    QList<int> updates, errors;
    for (int id : *ids) {
        if (id != 0 && !ActionOf(id)) {
            errors.append(id);
            continue;
        }
        if (Show(id))
            updates.append(id);
    }
    QDBusMessage reply = message.createReply();
    reply << QVariant::fromValue(updates) << QVariant::fromValue(errors);
    connection.send(reply);
}
