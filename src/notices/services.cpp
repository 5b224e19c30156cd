#include "notices/services.h"

#include "notices/desktopnotifications.h"

namespace {
NotificationServices* g_installed = nullptr;
} // namespace

NotificationServices& Notifications() {
    if (g_installed)
        return *g_installed;
    static DesktopNotificationServices real;
    return real;
}

void SetNotificationServices(NotificationServices* services) {
    g_installed = services;
}

NotificationServices* InstalledNotificationServices() {
    return g_installed;
}
