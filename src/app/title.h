#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The status item's title and icon, from the cycle state (mode as
// CycleModes::ModeWork or CycleModes::ModeBreak).
namespace Globals {

// The icon for a state: its picture clipped to a disc 16 pixels across, and
// to larger discs at each of the status item's other sizes.
QIcon IconFor(bool running, int mode);
// The picture clipped to a disc of this size, transparent around it.
QImage DiscIcon(const QImage& picture, int size);
// The status title for the given state.
QString MenuTitle(bool running, int mode, int counter, int target);

} // namespace Globals
