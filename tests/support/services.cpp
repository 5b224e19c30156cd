/*
 * Swaps the notification and desktop services as one set and returns the set it replaced, which
 * ServicesScope keeps and puts back when it is destroyed.
 */
#include "support/services.h"

#include "notices/services.h"
#include "platform/desktopservices.h"

Services Services::Install(const Services& services) {
    Services previous;
    previous.notifications = SetNotificationServices(services.notifications);
    previous.desktop = Desktop::Install(services.desktop);
    return previous;
}

ServicesScope::ServicesScope(const Services& services) : m_previous(Services::Install(services)) {}

// Installs an empty set only to learn the current one, then installs an edited copy of it.
ServicesScope::ServicesScope(const std::function<void(Services&)>& change)
    : m_previous(Services::Install({})) {
    Services changed = m_previous;
    change(changed);
    Services::Install(changed);
}

ServicesScope::~ServicesScope() {
    Services::Install(m_previous);
}
