#pragma once

// The D-Bus structures of the status item and its menu, with their
// marshalling. RegisterStatusBarDBusTypes() must run before any of them
// crosses the bus.

#include <QByteArray>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <span>

// (iiay): width, height and ARGB32 pixels in network byte order.
struct SniPixmap {
    int width = 0;
    int height = 0;
    QByteArray argb;

    static SniPixmap FromImage(const QImage& image);
    QImage ToImage() const;
};
using SniPixmapList = QList<SniPixmap>;

// (sa(iiay)ss): icon name, icon pixmaps, title, description.
struct SniToolTip {
    QString iconName;
    SniPixmapList pixmaps;
    QString title;
    QString description;
};

// (ia{sv}): a menu entry's id and properties.
struct DBusMenuItem {
    int id = 0;
    QVariantMap properties;
};
using DBusMenuItemList = QList<DBusMenuItem>;

// (ias): a menu entry's id and the names of properties back to default.
struct DBusMenuItemKeys {
    int id = 0;
    QStringList properties;
};
using DBusMenuItemKeysList = QList<DBusMenuItemKeys>;

// (isvu): one event of a group: the entry's id, the event's name, its data
// and when it happened.
struct DBusMenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};
using DBusMenuEventList = QList<DBusMenuEvent>;

// (ia{sv}av): a menu entry with its children, each wrapped in a variant.
struct DBusMenuLayoutItem {
    int id = 0;
    QVariantMap properties;
    QList<DBusMenuLayoutItem> children;
};

Q_DECLARE_METATYPE(SniPixmap)
Q_DECLARE_METATYPE(SniToolTip)
Q_DECLARE_METATYPE(DBusMenuItem)
Q_DECLARE_METATYPE(DBusMenuItemKeys)
Q_DECLARE_METATYPE(DBusMenuLayoutItem)
Q_DECLARE_METATYPE(DBusMenuEvent)

QDBusArgument& operator<<(QDBusArgument& arg, const SniPixmap& pixmap);
const QDBusArgument& operator>>(const QDBusArgument& arg, SniPixmap& pixmap);
QDBusArgument& operator<<(QDBusArgument& arg, const SniToolTip& tip);
const QDBusArgument& operator>>(const QDBusArgument& arg, SniToolTip& tip);
QDBusArgument& operator<<(QDBusArgument& arg, const DBusMenuItem& item);
const QDBusArgument& operator>>(const QDBusArgument& arg, DBusMenuItem& item);
QDBusArgument& operator<<(QDBusArgument& arg, const DBusMenuItemKeys& item);
const QDBusArgument& operator>>(const QDBusArgument& arg, DBusMenuItemKeys& item);
QDBusArgument& operator<<(QDBusArgument& arg, const DBusMenuLayoutItem& item);
const QDBusArgument& operator>>(const QDBusArgument& arg, DBusMenuLayoutItem& item);
QDBusArgument& operator<<(QDBusArgument& arg, const DBusMenuEvent& event);
const QDBusArgument& operator>>(const QDBusArgument& arg, DBusMenuEvent& event);

void RegisterStatusBarDBusTypes();

// What an exported object tells of itself when introspected: the named file
// of the program's D-Bus resources (empty when it is missing).
QString IntrospectionXml(const char* name);

// Any program of the user may call our objects with any arguments, and
// reading an argument as a type it does not have aborts the program inside
// the D-Bus library. So every argument's type is checked before it is read:
// a call whose arguments do not have the method's signature gets an
// org.freedesktop.DBus.Error.InvalidArgs error and changes nothing.

// Whether the call's arguments have exactly the signature "expected" (say
// "is"). When not, answers the call with InvalidArgs.
bool CheckArguments(const QDBusMessage& message, const QDBusConnection& connection,
                    const char* expected);

// Answers the call with InvalidArgs; true, the call is handled.
bool AnswerInvalidArgs(const QDBusMessage& message, const QDBusConnection& connection,
                       const QString& text);

// The D-Bus signature of an array of T, say "ai" or "a(isvu)".
template <class T> QByteArray ArraySignature() {
    return QByteArray("a") + QDBusMetaType::typeToSignature(QMetaType::fromType<T>());
}

// Argument "index" of the call read as an array of T, when it is one
// (checked before anything is read). Otherwise answers the call with
// InvalidArgs and gives nothing.
template <class T>
std::optional<QList<T>> ReadArray(const QDBusMessage& message, const QDBusConnection& connection,
                                  int index) {
    const QVariantList args = message.arguments();
    if (index < args.size()) {
        const QVariant& value = args.at(index);
        // Arrays of strings and of bytes arrive as Qt's own lists; every
        // other array as a QDBusArgument, still to be read.
        if (value.metaType() == QMetaType::fromType<QList<T>>())
            return value.value<QList<T>>();
        if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
            const QDBusArgument argument = value.value<QDBusArgument>();
            if (argument.currentSignature().toLatin1() == ArraySignature<T>()) {
                QList<T> list;
                argument >> list;
                return list;
            }
        }
    }
    AnswerInvalidArgs(message, connection,
                      QStringLiteral("Argument %1 must be of type %2")
                          .arg(index)
                          .arg(QLatin1String(ArraySignature<T>())));
    return std::nullopt;
}

// Answers org.freedesktop.DBus.Properties calls for one interface whose
// properties are all read-only: GetAll, Get (an unknown name is an
// UnknownProperty error) and Set (refused). The properties are asked for only
// when a call needs them. False when the message is not such a call for this
// interface, so the caller goes on with it.
bool AnswerPropertiesCall(const QDBusMessage& message, const QDBusConnection& connection,
                          const QString& interface, const std::function<QVariantMap()>& properties);

// One method of an exported interface: its name, its arguments' signature
// and the member function that answers it.
template <class Object> struct BusMethod {
    const char* name;
    const char* signature;
    void (Object::*answer)(const QDBusMessage&, const QDBusConnection&);
};

// Answers a call to one of the methods of `interface` on `object`: the
// method the call names runs once its arguments have the method's signature
// (otherwise the call gets InvalidArgs). False when the call is for another
// interface or names no such method, so the caller goes on with it.
template <class Object>
bool AnswerMethodCall(Object* object, std::span<const BusMethod<Object>> methods,
                      const QDBusMessage& message, const QDBusConnection& connection,
                      const QString& interface) {
    if (!message.interface().isEmpty() && message.interface() != interface)
        return false;
    for (const BusMethod<Object>& method : methods) {
        if (message.member() != QLatin1String(method.name))
            continue;
        if (CheckArguments(message, connection, method.signature))
            (object->*method.answer)(message, connection);
        return true;
    }
    return false;
}
