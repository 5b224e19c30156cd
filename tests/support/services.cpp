#include "support/services.h"

#include "notices/services.h"
#include "platform/desktopservices.h"

Services Services::Current() {
    Services current;
    current.notifications = InstalledNotificationServices();
    current.desktop = Desktop::Installed();
    return current;
}

void Services::Install(const Services& services) {
    SetNotificationServices(services.notifications);
    Desktop::Install(services.desktop);
}

ServicesScope::ServicesScope(const Services& services) : m_previous(Services::Current()) {
    Services::Install(services);
}

ServicesScope::ServicesScope(const std::function<void(Services&)>& change)
    : m_previous(Services::Current()) {
    Services changed = m_previous;
    change(changed);
    Services::Install(changed);
}

ServicesScope::~ServicesScope() {
    Services::Install(m_previous);
}
