/*
 * Reads figures about running processes from Linux /proc, lets time pass inside the Qt event loop,
 * and builds long filler texts. UsageOf sums each thread's CPU time and voluntary context
 * switches, then recurses through ChildrenOf so a process's whole tree is counted. StatusMiB turns
 * a status field's kB value into MiB.
 */
#include "benchsupport.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <iterator>

namespace BenchSupport {

QList<qint64> ChildrenOf(qint64 pid) {
    QList<qint64> children;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    // Each thread lists the children it started in its own file, so every task's file is read.
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks + QLatin1Char('/') + task + QStringLiteral("/children"));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& child : file.readAll().split(' ')) {
            if (!child.trimmed().isEmpty())
                children.append(child.trimmed().toLongLong());
        }
    }
    return children;
}

Usage UsageOf(qint64 pid) {
    Usage usage;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile sched(tasks + QLatin1Char('/') + task + QStringLiteral("/schedstat"));
        if (sched.open(QIODevice::ReadOnly))
            usage.cpuNs += sched.readAll().split(' ').value(0).toLongLong();
        QFile status(tasks + QLatin1Char('/') + task + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:"))
                usage.voluntarySwitches += line.mid(24).trimmed().toLongLong();
        }
    }
    // A child that has already exited gives no tasks and adds zero.
    for (const qint64 child : ChildrenOf(pid)) {
        const Usage more = UsageOf(child);
        usage.cpuNs += more.cpuNs;
        usage.voluntarySwitches += more.voluntarySwitches;
    }
    return usage;
}

double StatusMiB(qint64 pid, const char* field) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

void Pause(int ms) {
    QEventLoop loop;
    // A negative ms is clamped to 0, so the loop quits after pending events are handled.
    QTimer::singleShot(qMax(0, ms), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

QString LongText(int chars) {
    static const char* const pool[] = {
        "Time to take a break from this computer.",
        "Stand up, stretch your arms and roll your shoulders slowly.",
        "Look at something far away for twenty seconds, then blink a few times.",
        "Drink a glass of water before you sit down again!",
        "Walk to the window and back; your back will thank you.",
    };
    QString text;
    for (int i = 0; text.size() < chars; ++i)
        text += QLatin1String(pool[i % std::size(pool)]) + QLatin1Char(' ');
    // This cuts the last sentence off partway to give exactly chars characters.
    text.truncate(chars);
    return text;
}

} // namespace BenchSupport
