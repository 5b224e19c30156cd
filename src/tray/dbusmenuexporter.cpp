/*
 * Publishes a QMenu tree as a menu object on the bus. Actions get integer ids, menus are watched
 * through an event filter, and changes are batched into one flush per event-loop turn. A flush
 * either sends LayoutUpdated with a new revision, when entries were added or removed or the menu
 * was replaced, or compares each entry's current properties with its copy in m_sent and sends only
 * the differences. The call handlers read the same id tables and m_sent.
 */
#include "tray/dbusmenuexporter.h"

#include "tray/dbustypes.h"

#include <QAction>
#include <QActionEvent>
#include <QActionGroup>
#include <QDBusMessage>
#include <QMenu>
#include <QTimer>

#include <functional>

DBusMenuExporter::DBusMenuExporter(const QDBusConnection& bus, const QString& path, QObject* parent)
    : QDBusVirtualObject(parent), m_bus(bus), m_path(path) {
    RegisterStatusBarDBusTypes();
}

DBusMenuExporter::~DBusMenuExporter() {
    if (m_registered)
        m_bus.unregisterObject(m_path);
}

bool DBusMenuExporter::Register() {
    // Registration is tried again on each call until it succeeds once; after that the call just
    // returns true.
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
    // Replacing the menu counts as a layout change, even when the new menu is null.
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
    // Ids come out in first-seen order from a counter that only grows, so they are not reused
    // within this object.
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

// Turns toolkit mnemonics into the bus menu form: "&Open" becomes "_Open", "R&&D" becomes "R&D",
// "a_b" becomes "a__b", and a lone '&' at the end is dropped.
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
            // Checkable actions in an exclusive group show as radio items and the others as check
            // marks; toggle-state is 1 or 0.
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
    // Enabled and visible are sent only when false, matching the defaults that DefaultOf answers.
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
    // A changed action needs only a property comparison, not a new layout.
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
    // A layout change takes precedence: SendLayout resets m_sent to the current properties, so
    // property changes from the same turn travel with the new layout.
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
    // Entries that have left the menu but still exist keep their ids and get a sent copy too.
    for (auto it = m_actions.constBegin(); it != m_actions.constEnd(); ++it) {
        if (it.value())
            m_sent.insert(it.key(), PropertiesOf(it.value()));
    }
    QDBusMessage signal = QDBusMessage::createSignal(m_path, QLatin1String(Interface),
                                                     QStringLiteral("LayoutUpdated"));
    // Parent 0 tells the panel that the whole tree changed.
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
        // operator[] creates an empty copy for an entry never sent, so all of its properties count
        // as changed.
        QVariantMap& before = m_sent[it.key()];
        if (now == before)
            continue;
        DBusMenuItem changed{it.key(), {}};
        DBusMenuItemKeys gone{it.key(), {}};
        for (auto p = now.constBegin(); p != now.constEnd(); ++p) {
            // A key missing from the earlier copy reads as an invalid QVariant, which differs from
            // any real value, so new keys land in updated.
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
    // No signal is sent when nothing differs, for example after a change that left every property
    // as it was.
    if (updated.isEmpty() && removed.isEmpty())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(m_path, QLatin1String(Interface),
                                                     QStringLiteral("ItemsPropertiesUpdated"));
    signal << QVariant::fromValue(updated) << QVariant::fromValue(removed);
    m_bus.send(signal);
}
