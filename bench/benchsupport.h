#pragma once

// What the benches share: what they read about a running process from
// /proc, their one way to let time pass, and the long texts they have the
// program announce.

#include <QList>
#include <QString>
#include <QtGlobal>

namespace BenchSupport {

struct Usage {
    qint64 cpuNs = 0;
    qint64 voluntarySwitches = 0;
};

// CPU time and voluntary context switches (each one a wake from sleep) over
// all threads of the process and of the processes it started.
Usage UsageOf(qint64 pid);

// A field of /proc/<pid>/status ("VmRSS:", "VmHWM:") in MiB; -1 when the
// process is gone.
double StatusMiB(qint64 pid, const char* field);

// The processes it started (the program's audio helper).
QList<qint64> ChildrenOf(qint64 pid);

// Runs the event loop for ms milliseconds (none when ms is not positive),
// so bus signals are taken as they come.
void Pause(int ms);

// A text of that many characters: break advice, sentence after sentence.
QString LongText(int chars);

} // namespace BenchSupport
