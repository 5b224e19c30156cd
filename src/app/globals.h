#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The shared state of the work/break cycle and the routines that change it.
// Everything runs on the main thread; nothing here is locked.
namespace Globals {

inline constexpr int ModeWork = 1;
inline constexpr int ModeBreak = 2;

// -1 until start-up begins the first period.
inline int Mode = -1;
// Seconds counted in the current period.
inline int Counter = -1;
// Length of the current period in seconds (60 to 36000 once running).
inline int Target = -1;
// Loaded and saved, but nothing acts on them: there is no idle detection.
inline int IdleMinutes = -1;
inline bool DoIdle = false;
// The answer to the last yes/no question.
inline bool Yes = false;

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
// How many of the coming ticks would leave the status item as it is (the
// timer need not wake for them).
int QuietTicks();
// Announces the period that has just begun in Mode.
void AnnouncePeriod();
// Ends the program through the normal quit path.
void DoQuit();

// Minutes as "1h 30m", "59m", "2h " (note the blank) or "?" when not above 0.
QString MinsToHM(int minutes);
// Sets the status item's icon from the cycle state.
void SetIcon();
// The icon for a state: its picture clipped to a disc 16 pixels across, and
// to larger discs at each of the status item's other sizes.
QIcon IconFor(bool running, int mode);
// The picture clipped to a disc of this size, transparent around it.
QImage DiscIcon(const QImage& picture, int size);
// The status title for the given state.
QString MenuTitle(bool running, int mode, int counter, int target);

} // namespace Globals
