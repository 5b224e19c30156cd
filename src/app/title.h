#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The status item's title and icon, from the cycle state (mode as
// CycleModes::ModeWork or CycleModes::ModeBreak).
namespace Title {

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

} // namespace Title
