#pragma once

#include "notify/services.h"
#include "settings/minutes.h"
#include "settings/prefkeys.h"
#include "statusbar/quit.h"

#include <QIcon>
#include <QImage>
#include <QString>

// The names under which the program's shared state is known: the cycle's
// Mode, Counter and Target and the routines that change it. The cycle itself
// is a Cycle object that the application object owns; these reach the
// running program's one. Everything runs on the main thread.
namespace Globals {

inline constexpr int ModeWork = 1;
inline constexpr int ModeBreak = 2;

// The running program's cycle state (-1 when there is none yet). Reading
// first runs any tick that is owed, so the count is the true one.
int Mode();
int Counter();
int Target();

// No period lasts longer than ten hours.
inline constexpr int MaxTargetSeconds = 36000;

inline constexpr const char* StandardBreakText = "Time to take a break from this computer!";
inline constexpr const char* StandardWorkText =
    "Break time is over, you can start using the computer again.";
inline constexpr const char* PostponePausedText =
    "Postpone can only be used in work or break mode.";

// Pauses the cycle.
void Stop();
// Lets a paused cycle go on where it stopped.
void Resume();
// Lengthens the running period by minutes (1, 5, or -1 for the stored
// custom amount). While paused it only tells the user so.
void DoPostpone(int minutes);
// The one-second tick: counts, and at a period's end switches and announces.
void TheTimerTick();

// How the message window of a mode looks, as the settings say now.
MessageLook MessageLookFor(int mode);

// Sets the status item's icon from the cycle state.
void SetIcon();
// The icon for a state: its picture clipped to a disc 16 pixels across, and
// to larger discs at each of the status item's other sizes. With a time
// (IconTime's text), and while running, the number is drawn on the disc.
QIcon IconFor(bool running, int mode, const QString& time = QString());
// What the icon carries of a title where the panel draws no title: the
// minutes ("59" for "Work 59m"), the hours ("1h" for "Work 1h 30m"), the
// seconds in the last minute ("59s"); empty for "Paused" and any other.
QString IconTime(const QString& title);
// The picture clipped to a disc of this size with the time drawn on it (no
// time: the disc alone).
QImage TimeIcon(const QImage& picture, const QString& time, int size);
// The picture clipped to a disc of this size, transparent around it.
QImage DiscIcon(const QImage& picture, int size);
// The status title for the given state.
QString MenuTitle(bool running, int mode, int counter, int target);

} // namespace Globals
