// What other programs on the session bus can do to the running program: calls
// with arguments of the wrong types, a flood of activation tokens, and a
// command clicked again and again while its notice is up. The program must
// answer, keep running, stay the same size and never stack one window on
// another.

#include "desktop.h"
#include "oddshapes.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QFile>
#include <gtest/gtest.h>

namespace {

constexpr int kWait = 20000;

// The program's resident memory in kB, and the size of its main thread's
// stack mapping (which grows with the deepest call so far).
qint64 StatusField(qint64 pid, const char* field) {
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}
qint64 StackKb(qint64 pid) {
    QFile file(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    bool inStack = false;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.contains(" [stack]"))
            inStack = true;
        else if (inStack && line.startsWith("Size:"))
            return line.mid(5).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

class Bus : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterOddShapes();
        QString error;
        ASSERT_TRUE(desktop.Start(&error)) << error.toStdString();
        desktop.WriteSettings({"FirstTime=False", "ShowPrefsOnStart=False", "WorkMins=30",
                               "BreakMins=10", "PlayWorkSound=False", "PlayBreakSound=False",
                               "WorkMsg=False", "BreakMsg=False"});
        // In a sanitizer build, freed memory would wait in quarantine and
        // look like growth; reused at once, it shows what the program keeps.
        QByteArray asan = qgetenv("ASAN_OPTIONS");
        if (!asan.isEmpty())
            asan += ':';
        desktop.SetEnvironment(QStringLiteral("ASAN_OPTIONS"),
                               QString::fromLatin1(asan + "quarantine_size_mb=0"));
        ASSERT_TRUE(desktop.Launch());
        ASSERT_TRUE(desktop.WaitForItem(kWait));
        ASSERT_TRUE(desktop.WaitForToolTip(QStringLiteral("Work 30m"), kWait));
        service = desktop.Item().section(QLatin1Char('/'), 0, 0);
    }

    QDBusMessage Message(const char* path, const char* interface, const char* member,
                         const QVariantList& args) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            service, QLatin1String(path), QLatin1String(interface), QLatin1String(member));
        call.setArguments(args);
        return call;
    }
    QDBusMessage Call(const QDBusMessage& message) {
        return desktop.Bus().call(message, QDBus::Block, kWait);
    }
    // Hands over tokens of 10 kB, in batches of ten, each answered before the
    // next: neither the bus nor the program ever holds many at once, however
    // busy the machine keeps the program, so its buffers' size does not
    // depend on the load and any growth is what it keeps.
    void TokenFlood(int count) {
        const QString token(10 * 1024, QLatin1Char('t'));
        for (int i = 0; i < count; ++i) {
            const QDBusMessage message =
                Message("/StatusNotifierItem", "org.kde.StatusNotifierItem",
                        "ProvideXdgActivationToken", {token + QString::number(i)});
            if (i % 10 == 9)
                ASSERT_EQ(Call(message).type(), QDBusMessage::ReplyMessage);
            else
                desktop.Bus().send(message);
        }
    }

    PrivateDesktop desktop;
    QString service;
};

struct Malformed {
    const char* path;
    const char* interface;
    const char* member;
    std::function<QVariantList()> args;
};

QVariant Ints(QList<int> list) {
    return QVariant::fromValue(list);
}

// Arguments of other types than the methods take: the menu's group calls
// with the element types that once crashed the program, and a few more.
const Malformed kMalformed[] = {
    {"/MenuBar", "com.canonical.dbusmenu", "EventGroup",
     [] {
         return QVariantList{Ints({1, 1})};
     }},
    {"/MenuBar", "com.canonical.dbusmenu", "EventGroup",
     [] {
         return QVariantList{QVariant::fromValue(QList<IntPair>{{1, 2}})};
     }},
    {"/MenuBar", "com.canonical.dbusmenu", "EventGroup",
     [] {
         return QVariantList{QVariant::fromValue(
             QList<ThreeStrings>{{QStringLiteral("a"), QStringLiteral("clicked"), {}, 0}})};
     }},
    {"/MenuBar", "com.canonical.dbusmenu", "EventGroup",
     [] {
         return QVariantList{QVariant::fromValue(QList<QList<int>>{{1}, {2}})};
     }},
    {"/MenuBar", "com.canonical.dbusmenu", "EventGroup",
     [] {
         return QVariantList{QVariant::fromValue(QList<IntString>{{1, QStringLiteral("clicked")}})};
     }},
    {"/MenuBar", "com.canonical.dbusmenu", "AboutToShowGroup",
     [] {
         return QVariantList{QVariant::fromValue(QList<IntPair>{{0, 0}})};
     }},
    {"/MenuBar", "com.canonical.dbusmenu", "AboutToShowGroup",
     [] {
         return QVariantList{QVariant::fromValue(QList<QStringList>{{QStringLiteral("0")}})};
     }},
    {"/MenuBar", "com.canonical.dbusmenu", "GetGroupProperties",
     [] {
         return QVariantList{QVariant::fromValue(QList<IntPair>{{1, 1}}),
                             QStringList{QStringLiteral("label")}};
     }},
    {"/MenuBar", "com.canonical.dbusmenu", "GetGroupProperties",
     [] {
         return QVariantList{QVariant::fromValue(QVariantList{1}),
                             QStringList{QStringLiteral("label")}};
     }},
    {"/MenuBar", "com.canonical.dbusmenu", "Event",
     [] {
         return QVariantList{QStringLiteral("1"), QStringLiteral("clicked")};
     }},
    {"/StatusNotifierItem", "org.kde.StatusNotifierItem", "ProvideXdgActivationToken",
     [] {
         return QVariantList{Ints({1})};
     }},
    {"/StatusNotifierItem", "org.freedesktop.DBus.Properties", "Get",
     [] {
         return QVariantList{Ints({1}), QStringLiteral("ToolTip")};
     }},
};

TEST_F(Bus, MalformedCallsAndATokenFloodAreAnsweredAndLeaveItAsItWas) {
    const qint64 pid = desktop.ProgramPid();
    // A first round settles what the program keeps anyway (buffers, caches).
    TokenFlood(3000);
    for (const Malformed& call : kMalformed)
        Call(Message(call.path, call.interface, call.member, call.args()));
    const qint64 before = StatusField(pid, "VmRSS:");
    ASSERT_GT(before, 0);

    for (const Malformed& call : kMalformed) {
        SCOPED_TRACE(call.member);
        const QDBusMessage reply =
            Call(Message(call.path, call.interface, call.member, call.args()));
        EXPECT_EQ(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"))
            << reply.errorMessage().toStdString();
        ASSERT_EQ(desktop.Program().state(), QProcess::Running);
    }
    TokenFlood(3000);
    TokenFlood(3000);
    const qint64 after = StatusField(pid, "VmRSS:");
    std::printf("resident memory: %lld kB before, %lld kB after 12 malformed calls and 6,000 "
                "tokens of 10 kB\n",
                static_cast<long long>(before), static_cast<long long>(after));
    // The sanitizers' allocator keeps more for itself; the growth this
    // guards against was 29 MB per 3,000 tokens.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    const bool sanitized = maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libasan");
    EXPECT_LE(after - before, sanitized ? 4096 : 1024);

    // Nothing changed, and the program still does what it is asked.
    EXPECT_EQ(desktop.ToolTip(), QStringLiteral("Work 30m"));
    ASSERT_TRUE(desktop.ChooseMenuEntry(QStringLiteral("Start/Pause")));
    EXPECT_TRUE(desktop.WaitForToolTip(QStringLiteral("Paused"), kWait));
}

TEST_F(Bus, PostponeClickedAgainAndAgainWhilePausedLeavesOneNotice) {
    const qint64 pid = desktop.ProgramPid();
    ASSERT_TRUE(desktop.ChooseMenuEntry(QStringLiteral("Start/Pause")));
    ASSERT_TRUE(desktop.WaitForToolTip(QStringLiteral("Paused"), kWait));
    const int postpone = desktop.MenuIdOf(QStringLiteral("Postpone 1 min"));
    ASSERT_GT(postpone, 0);
    const auto click = [&] {
        return Message(
            "/MenuBar", "com.canonical.dbusmenu", "Event",
            {postpone, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
    };
    ASSERT_EQ(Call(click()).type(), QDBusMessage::ReplyMessage);
    ASSERT_TRUE(desktop.WaitForWindow(QStringLiteral("Orvanti Dozel"), kWait));
    const qint64 stackBefore = StackKb(pid);

    for (int i = 0; i < 199; ++i)
        ASSERT_EQ(Call(click()).type(), QDBusMessage::ReplyMessage) << "click " << i + 2;
    // Every click has run once the program answers a call made after them.
    Call(Message("/MenuBar", "com.canonical.dbusmenu", "GetLayout", {0, 0, QStringList()}));
    Call(Message("/MenuBar", "com.canonical.dbusmenu", "GetLayout", {0, 0, QStringList()}));

    EXPECT_EQ(desktop.WindowsTitled(QStringLiteral("Orvanti Dozel")).size(), 1);
    const qint64 stackAfter = StackKb(pid);
    std::printf("main stack: %lld kB after the first click, %lld kB after 200\n",
                static_cast<long long>(stackBefore), static_cast<long long>(stackAfter));
    // Each notice waiting inside another took kilobytes of stack.
    EXPECT_LE(stackAfter - stackBefore, 64);
    EXPECT_EQ(desktop.Program().state(), QProcess::Running);
    EXPECT_EQ(desktop.ToolTip(), QStringLiteral("Paused"));
}

} // namespace
