/*
 * Gathers the process-wide services into one value: notifications, URL opener, colour picker and
 * the message windows' dismissal time. It can install such a value, and ServicesScope swaps one in
 * for the length of a scope, putting back what was installed before when the scope ends.
 */
#include "app/services.h"

#include "notices/notifywindows.h"
#include "notices/services.h"

Services Services::Current() {
    Services current;
    current.notifications = InstalledNotificationServices();
    current.openUrl = SupShell::CurrentUrlOpener();
    current.pickColour = SmartColorWell::CurrentColorPicker();
    current.dismissMilliseconds = NotifyWindows::DismissMilliseconds();
    return current;
}

void Services::Install(const Services& services) {
    SetNotificationServices(services.notifications);
    SupShell::SetUrlOpener(services.openUrl);
    SmartColorWell::SetColorPicker(services.pickColour);
    NotifyWindows::SetDismissMilliseconds(services.dismissMilliseconds);
}

ServicesScope::ServicesScope(const Services& services) : m_previous(Services::Current()) {
    Services::Install(services);
}

// The change edits a copy of what is installed, so any service it leaves alone stays as it was.
ServicesScope::ServicesScope(const std::function<void(Services&)>& change)
    : m_previous(Services::Current()) {
    Services changed = m_previous;
    change(changed);
    Services::Install(changed);
}

ServicesScope::~ServicesScope() {
    Services::Install(m_previous);
}
