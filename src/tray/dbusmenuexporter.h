#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QHash>
#include <QMap>
#include <QPointer>
#include <QVariantMap>

class QAction;
class QMenu;

// Exports a QMenu as com.canonical.dbusmenu, the menu interface that panels
// read to draw a status item's menu themselves. The panel asks for the
// layout, draws it, and sends back "clicked" events, which trigger the
// entry's action. Each action keeps its id for the whole run; changes of an
// entry (its text, enabled state, visibility) reach the panel as
// ItemsPropertiesUpdated, added or removed entries as LayoutUpdated.
class DBusMenuExporter : public QDBusVirtualObject {
    Q_OBJECT
public:
    // The menu interface's name on the bus.
    static constexpr const char* Interface = "com.canonical.dbusmenu";

    DBusMenuExporter(const QDBusConnection& bus, const QString& path, QObject* parent = nullptr);
    ~DBusMenuExporter() override;

    // Registers the object on the bus. False when the path is taken.
    bool Register();
    void SetMenu(QMenu* menu);

    // The id the panel knows this action by (0 is the menu itself).
    int IdOf(QAction* action);

    // The properties the panel is told for an entry, defaults left out.
    static QVariantMap PropertiesOf(const QAction* action);
    // A Qt caption as a dbusmenu label: "&" marks the mnemonic, which dbusmenu
    // writes "_"; "&&" is one ampersand; a literal "_" is doubled.
    static QString Label(const QString& caption);

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QMenu* menu);
    QAction* ActionOf(int id) const;
    QMenu* MenuOf(int id) const;
    void ScheduleFlush();
    void Flush();
    // The whole layout anew, once entries came or went.
    void SendLayout();
    // Only the properties that changed since the panel last heard.
    void SendChangedProperties();
    void RunEvent(int id, const QString& eventId, const QDBusMessage& message,
                  const QDBusConnection& connection, bool reply);
    // The entry's menu is about to show: it may change its entries first.
    // Whether the layout changed.
    bool Show(int id);

    // One function per method of the menu interface. Each is called with
    // arguments already checked against the method's signature, and answers
    // the call itself.
    void GetLayout(const QDBusMessage& message, const QDBusConnection& connection);
    void GetGroupProperties(const QDBusMessage& message, const QDBusConnection& connection);
    void GetProperty(const QDBusMessage& message, const QDBusConnection& connection);
    void EventCall(const QDBusMessage& message, const QDBusConnection& connection);
    void EventGroup(const QDBusMessage& message, const QDBusConnection& connection);
    void AboutToShow(const QDBusMessage& message, const QDBusConnection& connection);
    void AboutToShowGroup(const QDBusMessage& message, const QDBusConnection& connection);

    QDBusConnection m_bus;
    QString m_path;
    QPointer<QMenu> m_menu;
    QHash<QAction*, int> m_ids;
    QMap<int, QPointer<QAction>> m_actions;
    // What the panel was last told of each entry.
    QHash<int, QVariantMap> m_sent;
    int m_nextId = 1;
    uint m_revision = 1;
    bool m_layoutChanged = false;
    bool m_flushScheduled = false;
    bool m_registered = false;
};
