#pragma once

#include <QString>

namespace Minutes {

// Minutes as "1h 30m", "59m", "2h " (note the blank) or "?" when not above 0,
// for the status title and the preferences window; the units in the user's
// language.
QString MinsToHM(int minutes);

} // namespace Minutes
