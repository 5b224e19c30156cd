/*
 * Starts, on the first check, a private dbus-daemon carrying a status item with a menu shaped like
 * the program's, a watcher that answers its registration, and a separate client connection.
 * Reader, Value and Decode turn each input into one method call. Surface sends it from the client
 * while pumping the event loop so the item can answer, and CheckBusCall requires an answer and,
 * after an error, unchanged menu counters and activation token.
 */
#include "bussurface.h"
#include "oddshapes.h"

#include "platform/activationtoken.h"
#include "tray/dbustypes.h"
#include "tray/snistatusitem.h"

#include <QAction>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusSignature>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace {

// Makes the custom argument types known to D-Bus before any is marshalled or given a signature;
// DescribeBusCall calls it too, since it can run without the surface.
void RegisterTypes() {
    RegisterStatusBarDBusTypes();
    RegisterOddShapes();
}

// The item and its menu sit at these two paths; Decode picks one by the first byte's low bit.
constexpr const char* kItemPath = "/StatusNotifierItem";
constexpr const char* kMenuPath = "/MenuBar";
constexpr const char* kItemInterface = "org.kde.StatusNotifierItem";
constexpr const char* kMenuInterface = "com.canonical.dbusmenu";
constexpr const char* kProperties = "org.freedesktop.DBus.Properties";

// Names worth trying more often than random letters.
const char* const kMembers[] = {
    "GetLayout",
    "GetGroupProperties",
    "GetProperty",
    "Event",
    "EventGroup",
    "AboutToShow",
    "AboutToShowGroup",
    "ContextMenu",
    "Activate",
    "SecondaryActivate",
    "Scroll",
    "ProvideXdgActivationToken",
    "Get",
    "GetAll",
    "Set",
    "Introspect",
    "Ping",
};
// Strings the handlers may act on: interface names, menu event kinds and property names.
const char* const kWords[] = {
    kItemInterface, kMenuInterface, "clicked", "opened", "closed",
    "label",        "enabled",      "visible", "type",   "XAyatanaLabel",
    "ToolTip",      "IconPixmap",   "Version", "Status", "children-display",
    "vertical",     "horizontal",   "",
};
const char* const kSignatures[] = {"i", "s", "a(isvu)", "ai", "v", "(ii)", "a{sv}", "ay"};

// Reads the input byte by byte; past its end every byte is 0.
class Reader {
public:
    // Keeps a reference, so the input must outlive the reader, as it does in Decode.
    explicit Reader(const QByteArray& input) : m_in(input) {}
    uchar Byte() { return m_pos < m_in.size() ? uchar(m_in.at(m_pos++)) : 0; }
    // A first byte below 0xC0 gives 0 to 23; any other takes the next four bytes big-endian, so C0
    // 00 00 01 00 gives 256, and the result may be negative. Shifting as unsigned keeps the top
    // byte from overflowing a signed int.
    int Int() {
        const uchar kind = Byte();
        // Mostly the small numbers that menu ids are.
        if (kind < 0xC0)
            return kind % 24;
        int value = 0;
        for (int i = 0; i < 4; ++i)
            value = int(uint(value) << 8 | Byte());
        return value;
    }
    // A first byte below 0x80 picks a word by its remainder; otherwise up to 39 characters follow,
    // lowercase letters for bytes below 0x80 and U+0180 to U+01FF for the rest.
    QString String() {
        const uchar kind = Byte();
        if (kind < 0x80)
            return QLatin1String(kWords[kind % std::size(kWords)]);
        // Letters only: a bus string may hold no NUL and must be valid text.
        QString text;
        const int length = Byte() % 40;
        for (int i = 0; i < length; ++i) {
            const uchar c = Byte();
            text += c < 0x80 ? QChar(u'a' + c % 26) : QChar(0x100 + c);
        }
        return text;
    }
    // Seven in eight first bytes (below 0xE0) pick a known member; the rest make X plus up to 19
    // letters, a name that begins with a letter as bus member names must.
    QString Member() {
        const uchar kind = Byte();
        if (kind < 0xE0)
            return QLatin1String(kMembers[kind % std::size(kMembers)]);
        QString name = QStringLiteral("X");
        const int length = Byte() % 20;
        for (int i = 0; i < length; ++i)
            name += QChar(u'a' + Byte() % 26);
        return name;
    }
    bool AtEnd() const { return m_pos >= m_in.size(); }

private:
    const QByteArray& m_in;
    qsizetype m_pos = 0;
};

// Zero to four elements, made in order, each reading its bytes after the count.
template <class T> QList<T> ListOf(Reader& in, const std::function<T()>& element) {
    QList<T> list;
    const int count = in.Byte() % 5;
    for (int i = 0; i < count; ++i)
        list.append(element());
    return list;
}

// One value of one of the argument types, nested up to a few levels.
QVariant Value(Reader& in, int depth) {
    // At depth 3 a nested value is a plain int, which bounds the recursion through Value.
    const auto value = [&] {
        return depth < 3 ? Value(in, depth + 1) : QVariant(in.Int());
    };
    const auto variant = [&] {
        return QDBusVariant(value());
    };
    const auto pair = [&] {
        return IntPair{in.Int(), in.Int()};
    };
    const auto intString = [&] {
        return IntString{in.Int(), in.String()};
    };
    const auto three = [&] {
        return ThreeStrings{in.String(), in.String(), in.String(), 0u};
    };
    const auto ints = [&] {
        return ListOf<int>(in, [&] { return in.Int(); });
    };
    const auto strings = [&] {
        return QStringList(ListOf<QString>(in, [&] { return in.String(); }));
    };
    const auto event = [&] {
        return DBusMenuEvent{in.Int(), in.String(), variant(), uint(in.Int())};
    };
    const auto map = [&] {
        QVariantMap m;
        const int count = in.Byte() % 4;
        for (int i = 0; i < count; ++i)
            m.insert(in.String(), value());
        return m;
    };
    // The remainder by 34 picks the type, 33 falling to the layout item; a byte of 36 gives 2, a
    // string.
    switch (in.Byte() % 34) {
    case 0:
        return in.Int();
    case 1:
        return uint(in.Int());
    case 2:
        return in.String();
    case 3:
        return bool(in.Byte() & 1);
    case 4:
        return QVariant::fromValue(uchar(in.Byte()));
    case 5:
        // Divided by 3 so doubles can carry a fraction, as 7 gives 2.33.
        return double(in.Int()) / 3;
    case 6:
        return qlonglong(in.Int());
    case 7:
        return qulonglong(uint(in.Int()));
    case 8:
        return QVariant::fromValue(short(in.Int()));
    case 9:
        return QVariant::fromValue(ushort(in.Int()));
    case 10:
        return QVariant::fromValue(
            QDBusObjectPath(QStringLiteral("/") + QChar(u'a' + in.Byte() % 26)));
    case 11:
        return QVariant::fromValue(
            QDBusSignature(QLatin1String(kSignatures[in.Byte() % std::size(kSignatures)])));
    case 12:
        return QVariant::fromValue(variant());
    case 13:
        return QVariant::fromValue(ints());
    case 14:
        return strings();
    case 15:
        return in.String().toUtf8();
    case 16:
        return QVariant::fromValue(QVariantList(ListOf<QVariant>(in, value)));
    case 17:
        return map();
    case 18:
        return QVariant::fromValue(pair());
    case 19:
        return QVariant::fromValue(ListOf<IntPair>(in, pair));
    case 20:
        return QVariant::fromValue(intString());
    case 21:
        return QVariant::fromValue(ListOf<IntString>(in, intString));
    case 22:
        return QVariant::fromValue(three());
    case 23:
        return QVariant::fromValue(ListOf<ThreeStrings>(in, three));
    case 24:
        return QVariant::fromValue(ListOf<QList<int>>(in, ints));
    case 25:
        return QVariant::fromValue(ListOf<QStringList>(in, strings));
    case 26:
        return QVariant::fromValue(event());
    case 27:
        return QVariant::fromValue(ListOf<DBusMenuEvent>(in, event));
    case 28:
        return QVariant::fromValue(ListOf<DBusMenuItem>(in, [&] {
            return DBusMenuItem{in.Int(), map()};
        }));
    case 29:
        return QVariant::fromValue(ListOf<uint>(in, [&] { return uint(in.Int()); }));
    case 30:
        return QVariant::fromValue(ListOf<bool>(in, [&] { return bool(in.Byte() & 1); }));
    case 31: {
        QMap<int, QString> m;
        m.insert(in.Int(), in.String());
        return QVariant::fromValue(m);
    }
    case 32:
        return QVariant::fromValue(ListOf<SniPixmap>(in, [&] {
            // Width and height come out from -3 to 3, and the data is a string's bytes of any
            // length, unrelated to them.
            return SniPixmap{in.Int() % 4, in.Int() % 4, in.String().toUtf8()};
        }));
    default: {
        DBusMenuLayoutItem item{in.Int(), map(), {}};
        return QVariant::fromValue(item);
    }
    }
}

struct Call {
    QString path;
    QString interface;
    QString member;
    QVariantList args;
};

// An empty input reads as all zero bytes and gives GetLayout on /MenuBar with the menu interface
// and no arguments.
Call Decode(const QByteArray& input) {
    Reader in(input);
    const uchar where = in.Byte();
    Call call;
    // Even first byte: the menu, odd: the item. The next bits modulo 5 choose its own interface,
    // Properties, none, the other object's interface or Introspectable.
    const bool menu = (where & 1) == 0;
    call.path = QLatin1String(menu ? kMenuPath : kItemPath);
    switch ((where >> 1) % 5) {
    case 0:
        call.interface = QLatin1String(menu ? kMenuInterface : kItemInterface);
        break;
    case 1:
        call.interface = QLatin1String(kProperties);
        break;
    case 2:
        break; // no interface: the member alone says what is meant
    case 3:
        call.interface = QLatin1String(menu ? kItemInterface : kMenuInterface);
        break;
    default:
        call.interface = QStringLiteral("org.freedesktop.DBus.Introspectable");
        break;
    }
    call.member = in.Member();
    const int count = in.Byte() % 5;
    for (int i = 0; i < count; ++i)
        call.args.append(Value(in, 0));
    return call;
}

// Concatenates each argument's D-Bus signature, so an int and a string give "is".
QString Signature(const QVariantList& args) {
    QString signature;
    for (const QVariant& arg : args)
        signature += QLatin1String(QDBusMetaType::typeToSignature(arg.metaType()));
    return signature;
}

// Answers the item's registration, as a panel's watcher does.
class Watcher : public QDBusVirtualObject {
public:
    // No introspection data; every message gets an empty reply, so a registration call succeeds.
    QString introspect(const QString&) const override { return QString(); }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        connection.send(message.createReply());
        return true;
    }
};

// A private bus with the status item and its menu on it, and a client.
class Surface {
public:
    // Built on the first call and kept until the process exits, so the daemon starts once for all
    // inputs.
    static Surface& Get() {
        static Surface surface;
        return surface;
    }
    // Set when setup fails; then every check returns it.
    std::string error;

    // What the objects did that a call answered with an error must not do.
    struct Effects {
        int triggered = 0;
        int shown = 0;
        int hidden = 0;
        QString token;
        bool operator==(const Effects&) const = default;
    };
    // Counters of entries run, menus told they open and told they close, with
    // ActivationToken::Latest, compared before and after a call.
    Effects Now() const { return {m_triggered, m_shown, m_hidden, ActivationToken::Latest()}; }

    // The item answers from this thread's event loop, so the call goes out asynchronously and
    // events run until it ends or 10 s pass; past its 5 s timeout the bus library ends it with a
    // NoReply error.
    QDBusMessage Send(const Call& call, bool* answered) {
        QDBusMessage message =
            QDBusMessage::createMethodCall(m_service, call.path, call.interface, call.member);
        message.setArguments(call.args);
        QDBusPendingCall pending = m_client.asyncCall(message, 5000);
        const QDeadlineTimer deadline(10000);
        while (!pending.isFinished() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        *answered = pending.isFinished();
        // What the call started runs now (a clicked entry runs after the
        // answer).
        QCoreApplication::processEvents();
        return pending.reply();
    }

    // The item goes first, while the daemon still runs, not after the body as declaration order
    // would have it; then the daemon gets 5 s to end.
    ~Surface() {
        m_item.reset();
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }

private:
    // Every connection needs the daemon's address, and the watcher owns its name before the item
    // is made, so it is there to answer.
    Surface() {
        RegisterTypes();
        // --nofork keeps the daemon a child that kill reaches; --print-address=1 writes its
        // address as a line to standard output.
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted(10000)) {
            error = "dbus-daemon did not start";
            return;
        }
        // Waits until a whole line is readable or 10 s pass without data.
        while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(10000)) {
        }
        const QString address = QString::fromLatin1(m_daemon.readLine().trimmed());
        // The item writes its icon into the runtime folder.
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        // Three named connections, so the client reaches the item through the daemon as another
        // program would, and the watcher answers on its own.
        QDBusConnection watcherBus = QDBusConnection::connectToBus(address, QStringLiteral("w"));
        QDBusConnection itemBus = QDBusConnection::connectToBus(address, QStringLiteral("i"));
        m_client = QDBusConnection::connectToBus(address, QStringLiteral("c"));
        if (!watcherBus.isConnected() || !itemBus.isConnected() || !m_client.isConnected()) {
            error = "no connection to the private bus";
            return;
        }
        watcherBus.registerVirtualObject(QStringLiteral("/StatusNotifierWatcher"), &m_watcher);
        watcherBus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));

        // A menu like the program's: entries, a separator, a disabled entry,
        // a checkable one and a submenu.
        for (const char* text : {"Start/Pause", "", "Postpone 1 min", "Toggle", "About"}) {
            // Empty text makes a separator; every action, separators too, counts as triggered.
            QAction* action = *text ? m_menu.addAction(QLatin1String(text)) : m_menu.addSeparator();
            QObject::connect(action, &QAction::triggered, [this] { ++m_triggered; });
        }
        // Counting the separator at 1, index 3 is Toggle and 4 is About.
        m_menu.actions().at(3)->setCheckable(true);
        m_menu.actions().at(4)->setEnabled(false);
        QMenu* sub = m_menu.addMenu(QStringLiteral("More"));
        QObject::connect(sub->addAction(QStringLiteral("Inside")), &QAction::triggered,
                         [this] { ++m_triggered; });
        for (QMenu* each : {&m_menu, sub}) {
            QObject::connect(each, &QMenu::aboutToShow, [this] { ++m_shown; });
            QObject::connect(each, &QMenu::aboutToHide, [this] { ++m_hidden; });
        }

        m_item = std::make_unique<SniStatusItem>(itemBus);
        if (!m_item->CreateMenu()) {
            error = "the status item was not created";
            return;
        }
        m_item->SetMenu(&m_menu);
        m_item->SetTitle(QStringLiteral("Work 59m"));
        // The item's unique connection name; every call is addressed to it.
        m_service = itemBus.baseService();
    }

    QProcess m_daemon;
    QTemporaryDir m_runtime;
    QDBusConnection m_client{QString()};
    Watcher m_watcher;
    QMenu m_menu;
    std::unique_ptr<SniStatusItem> m_item;
    QString m_service;
    int m_triggered = 0;
    int m_shown = 0;
    int m_hidden = 0;
};

} // namespace

namespace FuzzProperties {

// Decodes the input again without the surface. An empty input gives "/MenuBar
// com.canonical.dbusmenu GetLayout " with an empty signature after the last space.
std::string DescribeBusCall(const QByteArray& input) {
    RegisterTypes();
    const Call call = Decode(input);
    return (call.path + QLatin1Char(' ') + call.interface + QLatin1Char(' ') + call.member +
            QLatin1Char(' ') + Signature(call.args))
        .toStdString();
}

// Only a call answered with an error must have no effect; a successful one may run an entry or
// open a menu.
std::string CheckBusCall(const QByteArray& input) {
    Surface& surface = Surface::Get();
    if (!surface.error.empty())
        return surface.error;
    const Call call = Decode(input);
    const Surface::Effects before = surface.Now();
    bool answered = false;
    const QDBusMessage reply = surface.Send(call, &answered);
    const std::string what = DescribeBusCall(input);
    // Nothing within 10 s, not even the timeout error.
    if (!answered)
        return "no answer to " + what;
    if (reply.type() == QDBusMessage::ErrorMessage) {
        // A well-formed call may still fail (say, an unknown entry id), but
        // a call that fails has done nothing.
        if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply"))
            return "no answer to " + what;
        // Send processed events after the answer, so an entry a failing call had queued would
        // already show in the counters.
        if (!(surface.Now() == before))
            return "an error answered " + what + ", and yet it had an effect";
    } else if (reply.type() != QDBusMessage::ReplyMessage) {
        return "no reply to " + what;
    }
    return std::string();
}

} // namespace FuzzProperties
