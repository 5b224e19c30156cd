#pragma once

#include <functional>

class QDBusConnection;

namespace StatusArea {

// Waits up to waitMs for found() to hold, at start-up, when the panel may
// start after us. The event loop runs meanwhile; found() is asked four
// times a second, and at once when a StatusNotifierWatcher registers on the
// bus (when one is given). True once found() holds; false at once for a
// wait of 0.
bool WaitFor(int waitMs, const std::function<bool()>& found, const QDBusConnection* bus = nullptr);

} // namespace StatusArea
