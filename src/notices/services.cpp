/*
 * Notifications() returns the installed services when there are any, else one desktop set built on
 * first use and kept.
 */
#include "notices/services.h"

#include "notices/desktopnotifications.h"

#include <utility>

namespace {
NotificationServices* g_installed = nullptr;
} // namespace

NotificationServices& Notifications() {
    if (g_installed)
        return *g_installed;
    static DesktopNotificationServices real;
    return real;
}

NotificationServices* SetNotificationServices(NotificationServices* services) {
    return std::exchange(g_installed, services);
}
