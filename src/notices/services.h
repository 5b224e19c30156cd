#pragma once

#include <QColor>
#include <QString>

// The ways the program speaks to the user: messages, notices, a yes/no
// question, sounds, speech and bringing itself forward. Every window call is
// modal: it returns when the window has closed.
//
// They go through one replaceable set of services, so tests can record what
// the program asked for instead of opening windows and making noise.
// How the work/break message looks: a background colour, or the window's
// usual background.
struct MessageLook {
    bool coloured = false;
    QColor colour;
};

class NotificationServices {
public:
    virtual ~NotificationServices() = default;
    virtual void MsgUser(const QString& text, bool autoDismiss, const MessageLook& look) = 0;
    virtual void NotifyUser(const QString& text, bool autoDismiss) = 0;
    virtual void NotifyBox(const QString& text) = 0;
    // True when the user answered "Yes".
    virtual bool AskUser(const QString& question) = 0;
    // Plays "<name>.aiff" from the resources folder at volume 0 to 100 (-1
    // keeps the file's level), or the desktop's alert sound when there is no
    // such file. Returns while the sound plays on.
    virtual void PlaySound(const QString& name, int volume) = 0;
    // Speaks the text without cutting off speech in progress.
    virtual void Speak(const QString& text) = 0;
    virtual void BringToFront() = 0;
    // Waits while the windows stay responsive.
    virtual void Delay(double seconds) = 0;
};

// The services in use. Tests install their own; nullptr restores the real
// ones. The caller keeps ownership of what it installs.
NotificationServices& Notifications();
void SetNotificationServices(NotificationServices* services);
// The services installed, or nullptr when the real ones are in use.
NotificationServices* InstalledNotificationServices();

namespace Notices {
inline void MsgUser(const QString& text, bool autoDismiss, const MessageLook& look = {}) {
    Notifications().MsgUser(text, autoDismiss, look);
}
inline void NotifyUser(const QString& text, bool autoDismiss) {
    Notifications().NotifyUser(text, autoDismiss);
}
inline void NotifyBox(const QString& text) {
    Notifications().NotifyBox(text);
}
// True when the user answered "Yes".
inline bool AskUser(const QString& question) {
    return Notifications().AskUser(question);
}
inline void PlaySound(const QString& name, int volume) {
    Notifications().PlaySound(name, volume);
}
inline void Speak(const QString& text) {
    Notifications().Speak(text);
}
inline void BringToFront() {
    Notifications().BringToFront();
}
} // namespace Notices
