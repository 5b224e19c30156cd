/*
 * Converts the status item's and menu's structures between Qt values and their D-Bus wire form,
 * and holds the shared helpers that guard and answer incoming calls. Pixmaps go through FromImage
 * and ToImage, and every structure goes through a matching pair of << and >> operators, which must
 * list the fields in the same order as its signature. RegisterStatusBarDBusTypes makes those
 * operators known to QtDBus once, before any of these types is sent or received. CheckArguments,
 * AnswerInvalidArgs and AnswerPropertiesCall answer a call's error and property cases themselves,
 * so callers only go on with calls that passed.
 */
#include "tray/dbustypes.h"

#include <QDBusMetaType>
#include <QDBusVariant>
#include <QFile>
#include <QtEndian>

// Converting first makes every pixel a 32-bit unpremultiplied 0xAARRGGBB word. Big-endian storage
// then puts its bytes in A, R, G, B order on any host: 0x80FF0000 becomes the bytes 80 FF 00 00.
SniPixmap SniPixmap::FromImage(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    SniPixmap pixmap;
    pixmap.width = argb.width();
    pixmap.height = argb.height();
    // Four bytes per pixel, widened to qsizetype before multiplying so that a large image does not
    // overflow int.
    pixmap.argb.resize(qsizetype(argb.width()) * argb.height() * 4);
    auto* out = reinterpret_cast<quint32*>(pixmap.argb.data());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            *out++ = qToBigEndian<quint32>(line[x]);
    }
    return pixmap;
}

QImage SniPixmap::ToImage() const {
    // Width and height come from the bus. A non-positive size, or a byte array shorter than
    // width*height*4, gives a null image instead of reading past the data; a 2x2 pixmap needs at
    // least 16 bytes.
    if (width <= 0 || height <= 0 || argb.size() < qsizetype(width) * height * 4)
        return QImage();
    QImage image(width, height, QImage::Format_ARGB32);
    const auto* in = reinterpret_cast<const quint32*>(argb.constData());
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qFromBigEndian<quint32>(*in++);
    }
    return image;
}

QDBusArgument& operator<<(QDBusArgument& arg, const SniPixmap& pixmap) {
    arg.beginStructure();
    arg << pixmap.width << pixmap.height << pixmap.argb;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, SniPixmap& pixmap) {
    arg.beginStructure();
    arg >> pixmap.width >> pixmap.height >> pixmap.argb;
    arg.endStructure();
    return arg;
}

QDBusArgument& operator<<(QDBusArgument& arg, const SniToolTip& tip) {
    arg.beginStructure();
    arg << tip.iconName << tip.pixmaps << tip.title << tip.description;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, SniToolTip& tip) {
    arg.beginStructure();
    arg >> tip.iconName >> tip.pixmaps >> tip.title >> tip.description;
    arg.endStructure();
    return arg;
}

QDBusArgument& operator<<(QDBusArgument& arg, const DBusMenuItem& item) {
    arg.beginStructure();
    arg << item.id << item.properties;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, DBusMenuItem& item) {
    arg.beginStructure();
    arg >> item.id >> item.properties;
    arg.endStructure();
    return arg;
}

QDBusArgument& operator<<(QDBusArgument& arg, const DBusMenuItemKeys& item) {
    arg.beginStructure();
    arg << item.id << item.properties;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, DBusMenuItemKeys& item) {
    arg.beginStructure();
    arg >> item.id >> item.properties;
    arg.endStructure();
    return arg;
}

QDBusArgument& operator<<(QDBusArgument& arg, const DBusMenuLayoutItem& item) {
    arg.beginStructure();
    arg << item.id << item.properties;
    // Children go out as an av array: each child is wrapped in a QDBusVariant, which marshals it
    // recursively through this same operator because the type is registered.
    arg.beginArray(QMetaType::fromType<QDBusVariant>());
    for (const DBusMenuLayoutItem& child : item.children)
        arg << QDBusVariant(QVariant::fromValue(child));
    arg.endArray();
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, DBusMenuLayoutItem& item) {
    arg.beginStructure();
    arg >> item.id >> item.properties;
    // Cleared so that an item read into twice holds only the children of the last read.
    item.children.clear();
    arg.beginArray();
    while (!arg.atEnd()) {
        QDBusVariant wrapped;
        arg >> wrapped;
        DBusMenuLayoutItem child;
        // Inside a variant a child arrives as a still-unread QDBusArgument. It is read here by
        // this same operator, so nesting of any depth unfolds one level per call.
        wrapped.variant().value<QDBusArgument>() >> child;
        item.children.append(child);
    }
    arg.endArray();
    arg.endStructure();
    return arg;
}

QDBusArgument& operator<<(QDBusArgument& arg, const DBusMenuEvent& event) {
    arg.beginStructure();
    arg << event.id << event.eventId << event.data << event.timestamp;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, DBusMenuEvent& event) {
    arg.beginStructure();
    arg >> event.id >> event.eventId >> event.data >> event.timestamp;
    arg.endStructure();
    return arg;
}

QString IntrospectionXml(const char* name) {
    // Looks the file up under ":/dbus/" in the program's Qt resources; a missing file gives an
    // empty string rather than an error.
    QFile file(QStringLiteral(":/dbus/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void RegisterStatusBarDBusTypes() {
    // A function-local static runs its initializer once, so repeated calls register nothing twice.
    // Each list type is registered beside its element type so that arrays such as a(iiay) marshal
    // too.
    static const bool registered = [] {
        qDBusRegisterMetaType<SniPixmap>();
        qDBusRegisterMetaType<SniPixmapList>();
        qDBusRegisterMetaType<SniToolTip>();
        qDBusRegisterMetaType<DBusMenuItem>();
        qDBusRegisterMetaType<DBusMenuItemList>();
        qDBusRegisterMetaType<DBusMenuItemKeys>();
        qDBusRegisterMetaType<DBusMenuItemKeysList>();
        qDBusRegisterMetaType<DBusMenuLayoutItem>();
        qDBusRegisterMetaType<DBusMenuEvent>();
        qDBusRegisterMetaType<DBusMenuEventList>();
        return true;
    }();
    Q_UNUSED(registered);
}

bool CheckArguments(const QDBusMessage& message, const QDBusConnection& connection,
                    const char* expected) {
    // The whole signature must match exactly: "ii" passes only "ii", while "iu", "i" and "iis" all
    // fail.
    if (message.signature() == QLatin1String(expected))
        return true;
    AnswerInvalidArgs(message, connection,
                      QStringLiteral("%1 takes arguments of type \"%2\", not \"%3\"")
                          .arg(message.member(), QLatin1String(expected), message.signature()));
    return false;
}

bool AnswerInvalidArgs(const QDBusMessage& message, const QDBusConnection& connection,
                       const QString& text) {
    // A call flagged as needing no reply gets nothing sent, but it still counts as handled.
    if (message.isReplyRequired())
        connection.send(message.createErrorReply(QDBusError::InvalidArgs, text));
    return true;
}

bool AnswerPropertiesCall(const QDBusMessage& message, const QDBusConnection& connection,
                          const QString& interface,
                          const std::function<QVariantMap()>& properties) {
    // Calls to other interfaces return false untouched, so the caller can dispatch them as method
    // calls.
    if (message.interface() != QLatin1String("org.freedesktop.DBus.Properties"))
        return false;
    const QString member = message.member();
    const char* signature = member == QLatin1String("Get")      ? "ss"
                            : member == QLatin1String("GetAll") ? "s"
                            : member == QLatin1String("Set")    ? "ssv"
                                                                : nullptr;
    if (!signature)
        return false;
    // Passing the signature check guarantees that args.first() exists and is a string, and for Get
    // that args.at(1) is a string too.
    if (!CheckArguments(message, connection, signature))
        return true;
    const QVariantList args = message.arguments();
    // A call for another interface's properties is not answered here; false hands it back to the
    // caller.
    if (args.first().toString() != interface)
        return false;
    if (member == QLatin1String("GetAll")) {
        connection.send(message.createReply(QVariant::fromValue(properties())));
        return true;
    }
    if (member == QLatin1String("Get")) {
        // Builds the whole map and picks one name. Get for "Title" replies with that value wrapped
        // in a QDBusVariant, as the reply's "v" type requires.
        const QVariantMap all = properties();
        const QString name = args.at(1).toString();
        if (!all.contains(name)) {
            connection.send(message.createErrorReply(
                QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty"),
                QStringLiteral("No such property: ") + name));
            return true;
        }
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(all.value(name)))));
        return true;
    }
    // Only Set reaches this point, and it is always refused because every property is read-only.
    connection.send(message.createErrorReply(
        QStringLiteral("org.freedesktop.DBus.Error.PropertyReadOnly"),
        QStringLiteral("The properties of ") + interface + QStringLiteral(" are read-only")));
    return true;
}
