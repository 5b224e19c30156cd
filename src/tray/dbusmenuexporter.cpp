#include "tray/dbusmenuexporter.h"

#include "tray/dbustypes.h"

#include <QAction>
#include <QActionEvent>
#include <QActionGroup>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QMenu>
#include <QTimer>

#include <functional>

namespace {

constexpr const char* kInterface = "com.canonical.dbusmenu";

// What every entry is unless told otherwise; GetProperty answers these for
// properties an entry leaves out.
QVariant DefaultOf(const QString& name) {
    if (name == QLatin1String("type"))
        return QStringLiteral("standard");
    if (name == QLatin1String("label"))
        return QString();
    if (name == QLatin1String("enabled") || name == QLatin1String("visible"))
        return true;
    return QVariant();
}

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

DBusMenuExporter::DBusMenuExporter(const QDBusConnection& bus, const QString& path, QObject* parent)
    : QDBusVirtualObject(parent), m_bus(bus), m_path(path) {
    RegisterStatusBarDBusTypes();
}

DBusMenuExporter::~DBusMenuExporter() {
    if (m_registered)
        m_bus.unregisterObject(m_path);
}

bool DBusMenuExporter::Register() {
    if (!m_registered)
        m_registered = m_bus.registerVirtualObject(m_path, this);
    return m_registered;
}

void DBusMenuExporter::SetMenu(QMenu* menu) {
    if (m_menu == menu)
        return;
    if (m_menu)
        m_menu->removeEventFilter(this);
    m_menu = menu;
    if (menu)
        Watch(menu);
    m_layoutChanged = true;
    ScheduleFlush();
}

void DBusMenuExporter::Watch(QMenu* menu) {
    // Installing twice would filter twice.
    menu->removeEventFilter(this);
    menu->installEventFilter(this);
}

int DBusMenuExporter::IdOf(QAction* action) {
    const auto known = m_ids.constFind(action);
    if (known != m_ids.constEnd())
        return *known;
    const int id = m_nextId++;
    m_ids.insert(action, id);
    m_actions.insert(id, action);
    // A later action at the same address must get an id of its own.
    connect(action, &QObject::destroyed, this, [this, action, id] {
        m_ids.remove(action);
        m_actions.remove(id);
        m_sent.remove(id);
    });
    return id;
}

QAction* DBusMenuExporter::ActionOf(int id) const {
    return m_actions.value(id);
}

QMenu* DBusMenuExporter::MenuOf(int id) const {
    if (id == 0)
        return m_menu;
    QAction* action = ActionOf(id);
    return action ? action->menu() : nullptr;
}

QString DBusMenuExporter::Label(const QString& caption) {
    QString label;
    label.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) {
                label += QLatin1Char('&');
                ++i;
            } else if (i + 1 < caption.size()) {
                label += QLatin1Char('_');
            }
        } else if (c == QLatin1Char('_')) {
            label += QStringLiteral("__");
        } else {
            label += c;
        }
    }
    return label;
}

QVariantMap DBusMenuExporter::PropertiesOf(const QAction* action) {
    QVariantMap properties;
    if (action->isSeparator()) {
        properties.insert(QStringLiteral("type"), QStringLiteral("separator"));
    } else {
        const QString label = Label(action->text());
        if (!label.isEmpty())
            properties.insert(QStringLiteral("label"), label);
        if (action->isCheckable()) {
            const bool radio = action->actionGroup() && action->actionGroup()->isExclusive();
            properties.insert(QStringLiteral("toggle-type"),
                              radio ? QStringLiteral("radio") : QStringLiteral("checkmark"));
            properties.insert(QStringLiteral("toggle-state"), action->isChecked() ? 1 : 0);
        }
        if (action->menu())
            properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
        if (!action->icon().isNull() && !action->icon().name().isEmpty())
            properties.insert(QStringLiteral("icon-name"), action->icon().name());
    }
    if (!action->isEnabled())
        properties.insert(QStringLiteral("enabled"), false);
    if (!action->isVisible())
        properties.insert(QStringLiteral("visible"), false);
    return properties;
}

bool DBusMenuExporter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ActionAdded:
    case QEvent::ActionRemoved:
        m_layoutChanged = true;
        ScheduleFlush();
        break;
    case QEvent::ActionChanged:
        ScheduleFlush();
        break;
    default:
        break;
    }
    return QDBusVirtualObject::eventFilter(watched, event);
}

void DBusMenuExporter::ScheduleFlush() {
    // Several changes in one go (a menu being built) reach the panel once.
    if (m_flushScheduled)
        return;
    m_flushScheduled = true;
    QTimer::singleShot(0, this, &DBusMenuExporter::Flush);
}

void DBusMenuExporter::Flush() {
    m_flushScheduled = false;
    if (m_layoutChanged)
        SendLayout();
    else
        SendChangedProperties();
}

void DBusMenuExporter::SendLayout() {
    m_layoutChanged = false;
    ++m_revision;
    // Ids are handed out top to bottom as entries first appear.
    if (m_menu) {
        const std::function<void(QMenu*)> number = [&](QMenu* menu) {
            Watch(menu);
            for (QAction* action : menu->actions()) {
                IdOf(action);
                if (action->menu())
                    number(action->menu());
            }
        };
        number(m_menu);
    }
    // The panel reads the whole layout again: what it knows is now this.
    m_sent.clear();
    for (auto it = m_actions.constBegin(); it != m_actions.constEnd(); ++it) {
        if (it.value())
            m_sent.insert(it.key(), PropertiesOf(it.value()));
    }
    QDBusMessage signal = QDBusMessage::createSignal(m_path, QLatin1String(kInterface),
                                                     QStringLiteral("LayoutUpdated"));
    signal << m_revision << 0;
    m_bus.send(signal);
}

void DBusMenuExporter::SendChangedProperties() {
    DBusMenuItemList updated;
    DBusMenuItemKeysList removed;
    for (auto it = m_actions.constBegin(); it != m_actions.constEnd(); ++it) {
        if (!it.value())
            continue;
        const QVariantMap now = PropertiesOf(it.value());
        QVariantMap& before = m_sent[it.key()];
        if (now == before)
            continue;
        DBusMenuItem changed{it.key(), {}};
        DBusMenuItemKeys gone{it.key(), {}};
        for (auto p = now.constBegin(); p != now.constEnd(); ++p) {
            if (before.value(p.key()) != p.value())
                changed.properties.insert(p.key(), p.value());
        }
        for (auto p = before.constBegin(); p != before.constEnd(); ++p) {
            if (!now.contains(p.key()))
                gone.properties.append(p.key());
        }
        if (!changed.properties.isEmpty())
            updated.append(changed);
        if (!gone.properties.isEmpty())
            removed.append(gone);
        before = now;
    }
    if (updated.isEmpty() && removed.isEmpty())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(m_path, QLatin1String(kInterface),
                                                     QStringLiteral("ItemsPropertiesUpdated"));
    signal << QVariant::fromValue(updated) << QVariant::fromValue(removed);
    m_bus.send(signal);
}

QString DBusMenuExporter::introspect(const QString&) const {
    static const QString xml = IntrospectionXml("com.canonical.dbusmenu.xml");
    return xml;
}

bool DBusMenuExporter::handleMessage(const QDBusMessage& message,
                                     const QDBusConnection& connection) {
    if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties")) {
        return AnswerPropertiesCall(message, connection, QLatin1String(kInterface), [] {
            QVariantMap all;
            all.insert(QStringLiteral("Version"), 3u);
            all.insert(QStringLiteral("TextDirection"), QStringLiteral("ltr"));
            all.insert(QStringLiteral("Status"), QStringLiteral("normal"));
            all.insert(QStringLiteral("IconThemePath"), QStringList());
            return all;
        });
    }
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
                                              QLatin1String(kInterface));
}

void DBusMenuExporter::RunEvent(int id, const QString& eventId, const QDBusMessage& message,
                                const QDBusConnection& connection, bool reply) {
    QAction* action = id == 0 ? nullptr : ActionOf(id);
    QMenu* menu = MenuOf(id);
    if (eventId == QLatin1String("clicked") && action && !action->menu()) {
        // Answer first: the command may hold a window open for a long time.
        if (reply)
            connection.send(message.createReply());
        QPointer<QAction> target(action);
        QTimer::singleShot(0, this, [target] {
            if (target)
                target->trigger();
        });
        return;
    }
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
    const std::function<DBusMenuLayoutItem(int, QAction*, QMenu*, int)> build =
        [&](int id, QAction* action, QMenu* menu, int levels) {
            DBusMenuLayoutItem item;
            item.id = id;
            const QVariantMap properties = action ? PropertiesOf(action) : RootProperties();
            if (action)
                m_sent.insert(id, properties);
            item.properties = Filtered(properties, names);
            if (menu && levels != 0) {
                Watch(menu);
                for (QAction* child : menu->actions())
                    item.children.append(
                        build(IdOf(child), child, child->menu(), levels < 0 ? -1 : levels - 1));
            }
            return item;
        };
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
    RunEvent(id, args.at(1).toString(), message, connection, message.isReplyRequired());
}

void DBusMenuExporter::EventGroup(const QDBusMessage& message, const QDBusConnection& connection) {
    const std::optional<QList<DBusMenuEvent>> events =
        ReadArray<DBusMenuEvent>(message, connection, 0);
    if (!events)
        return;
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
    connection.send(message.createReply(Show(id)));
}

bool DBusMenuExporter::Show(int id) {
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
