// Kills at random moments find the old settings file or the new one,
// complete, never a torn, empty or partial one: a program saving in a loop,
// and the program's own first start. The suite kills each a few dozen times;
// ORVANTI_KILL_RUNS sets how many (scripts/killtest.sh runs a thousand). The
// kill moments come from a seed that is printed: ORVANTI_KILL_SEED replays the
// delays of a failed run. The figures are printed.

#include "base/safefile.h"
#include "saveloopvalues.h"
#include "settings/prefkeys.h"
#include "settings/prefstext.h"
#include "support/support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <random>
#include <thread>

using TestSupport::ReadFile;
using TestSupport::WriteFile;

namespace {

int Runs(int usual) {
    bool ok = false;
    const int runs = qEnvironmentVariableIntValue("ORVANTI_KILL_RUNS", &ok);
    return ok && runs > 0 ? runs : usual;
}

// The seed of the kill moments: ORVANTI_KILL_SEED when set, else a fresh
// one. Printed either way, so a failure can be replayed.
std::mt19937 SeededRandom(const char* what) {
    bool ok = false;
    const uint seed = qEnvironmentVariable("ORVANTI_KILL_SEED").toUInt(&ok);
    const std::uint32_t used = ok ? seed : std::random_device{}();
    std::printf("%s: ORVANTI_KILL_SEED=%u\n", what, unsigned(used));
    std::fflush(stdout);
    return std::mt19937(used);
}

// A process started with its own settings folder and no session bus.
QProcessEnvironment Environment(const QString& configHome) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=/nonexistent"));
    return env;
}

void KillNow(QProcess& process) {
    ::kill(pid_t(process.processId()), SIGKILL);
    process.waitForFinished(10000);
}

struct Tally {
    int kills = 0;
    int complete = 0;
    int none = 0; // no file at all (a first start killed before its save)
    int torn = 0;
    int leftovers = 0;
};

TEST(KillDuringSaves, LeavesTheOldFileOrTheNewOneComplete) {
    QTemporaryDir home;
    const QString file = home.path() + QStringLiteral("/Orvanti/saveloop.prefs");
    // The file as it stood, with a line of the user's that every save keeps.
    const QByteArray initial = PrefsText::Store("MyOwnNote=keep me\r\r\n", SaveLoopValues(0));
    std::mt19937 random = SeededRandom("save loop");
    std::uniform_int_distribution<int> delayUs(0, 15000);

    Tally tally;
    const int runs = Runs(40);
    for (int run = 0; run < runs; ++run) {
        ASSERT_TRUE(WriteFile(file, initial));
        QProcess loop;
        loop.setProcessEnvironment(Environment(home.path()));
        loop.start(QStringLiteral(SAVELOOP_EXE), {});
        ASSERT_TRUE(loop.waitForStarted(10000));
        // Saving has begun once it says so.
        QElapsedTimer waited;
        waited.start();
        while (!loop.canReadLine() && waited.elapsed() < 10000)
            loop.waitForReadyRead(100);
        ASSERT_TRUE(loop.canReadLine()) << "the save loop never began";
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        KillNow(loop);
        ++tally.kills;

        const QByteArray found = ReadFile(file);
        const std::optional<QString> generation =
            PrefsText::Find(found, QStringLiteral("Generation"));
        const QByteArray expected =
            PrefsText::Store(initial, SaveLoopValues(generation ? generation->toInt() : 0));
        if (generation && found == expected) {
            ++tally.complete;
        } else {
            ++tally.torn;
            ADD_FAILURE() << "torn file after kill " << run << ":\n" << found.toStdString();
        }
        tally.leftovers += SafeFile::RemoveLeftovers(file);
    }
    std::printf("save loop: %d kills, %d complete files, %d torn, %d leftovers removed\n",
                tally.kills, tally.complete, tally.torn, tally.leftovers);
    EXPECT_EQ(tally.torn, 0);
}

QByteArray Defaults(bool firstTime) {
    QList<std::pair<QString, QString>> values;
    for (const PrefKey& key : PrefKeys::All())
        values.append({QLatin1String(key.name), QLatin1String(key.firstRunDefault)});
    values.first().second = PrefKeys::FlagText(firstTime);
    return PrefsText::Store(QByteArray(), values);
}

TEST(KillDuringFirstStart, LeavesNoFileOrAllTheDefaults) {
    QTemporaryDir home;
    const QString file = home.path() + QStringLiteral("/Orvanti/orvanti-dozel.prefs");
    const auto start = [&](QProcess& program) {
        program.setProcessEnvironment(Environment(home.path()));
        program.start(QStringLiteral(ORVANTI_EXE), {});
        return program.waitForStarted(10000);
    };

    // How long a first start takes to store its defaults here; the kills
    // fall anywhere up to twice that.
    std::vector<qint64> times;
    for (int i = 0; i < 3; ++i) {
        QDir(home.path()).removeRecursively();
        QProcess program;
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(start(program));
        while (!QFileInfo::exists(file) && clock.elapsed() < 20000)
            QThread::msleep(1);
        times.push_back(clock.nsecsElapsed() / 1000);
        KillNow(program);
        ASSERT_TRUE(QFileInfo::exists(file)) << "the first start stored nothing";
    }
    std::sort(times.begin(), times.end());
    std::mt19937 random = SeededRandom("first start");
    std::uniform_int_distribution<qint64> delayUs(0, 2 * times[1]);

    Tally tally;
    const int runs = Runs(50);
    for (int run = 0; run < runs; ++run) {
        QDir(home.path()).removeRecursively();
        QProcess program;
        ASSERT_TRUE(start(program));
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        KillNow(program);
        ++tally.kills;
        const QByteArray found = ReadFile(file);
        if (!QFileInfo::exists(file)) {
            ++tally.none;
        } else if (found == Defaults(true) || found == Defaults(false)) {
            ++tally.complete;
        } else {
            ++tally.torn;
            ADD_FAILURE() << "partial first-run file after kill " << run << ":\n"
                          << found.toStdString();
        }
        tally.leftovers += SafeFile::RemoveLeftovers(file);
    }
    std::printf("first start: %d kills, %d without a file, %d complete files, %d torn, "
                "%d leftovers removed\n",
                tally.kills, tally.none, tally.complete, tally.torn, tally.leftovers);
    EXPECT_EQ(tally.torn, 0);
    // The random moments fell on both sides of the save.
    if (runs >= 50) {
        EXPECT_GT(tally.none, 0);
        EXPECT_GT(tally.complete, 0);
    }
}

TEST(KillDuringFirstStart, TheNextStartRemovesWhatAKilledSaveLeft) {
    QTemporaryDir home;
    const QString file = home.path() + QStringLiteral("/Orvanti/orvanti-dozel.prefs");
    ASSERT_TRUE(WriteFile(file, Defaults(false)));
    const QString leftover = file + QStringLiteral(".saving-Xy12Zw");
    ASSERT_TRUE(WriteFile(leftover, Defaults(false).left(40)));
    const QString entryLeftover =
        home.path() + QStringLiteral("/autostart/orvanti-dozel.desktop.saving-Ab34Cd");
    ASSERT_TRUE(WriteFile(entryLeftover, "[Desktop"));

    QProcess program;
    program.setProcessEnvironment(Environment(home.path()));
    program.start(QStringLiteral(ORVANTI_EXE), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    QElapsedTimer clock;
    clock.start();
    while ((QFileInfo::exists(leftover) || QFileInfo::exists(entryLeftover)) &&
           clock.elapsed() < 20000)
        QThread::msleep(10);
    EXPECT_FALSE(QFileInfo::exists(leftover));
    EXPECT_FALSE(QFileInfo::exists(entryLeftover));
    EXPECT_EQ(ReadFile(file), Defaults(false));
    KillNow(program);
}

} // namespace
