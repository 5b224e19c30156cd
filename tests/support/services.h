#pragma once

#include <functional>

class DesktopServices;
class NotificationServices;

// The program's seams to the desktop, as the tests replace them: the
// notification windows with sound and speech, and the desktop's services
// (opening addresses, the colour picker). An empty member means the
// desktop's own. A test installs a set as a whole and gets the earlier set
// back when it is done.
struct Services {
    NotificationServices* notifications = nullptr;
    DesktopServices* desktop = nullptr;

    // Puts a set in use; returns the set in use before.
    static Services Install(const Services& services);
};

// Puts a set of services in use for as long as it lives; the set that was in
// use before comes back after it.
class ServicesScope {
public:
    explicit ServicesScope(const Services& services);
    // The set in use now, with the given changes.
    explicit ServicesScope(const std::function<void(Services&)>& change);
    ~ServicesScope();

    ServicesScope(const ServicesScope&) = delete;
    ServicesScope& operator=(const ServicesScope&) = delete;

private:
    Services m_previous;
};
