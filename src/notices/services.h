#pragma once

#include <QColor>
#include <QString>

#include <functional>

// The ways the program speaks to the user: messages, notices, a yes/no
// question, sounds, speech and bringing itself forward. No call waits for a
// window: each shows it and returns, and what comes after a window closes
// (an answer, the next step) is handed over as a function. So nothing the
// user leaves open, nor the order in which windows close, holds the cycle or
// another window.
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
    // Called once the window has closed.
    using Closed = std::function<void()>;
    // Called with true when the user answered "Yes", false for any other way
    // the question went.
    using Answered = std::function<void(bool)>;

    virtual ~NotificationServices() = default;
    virtual void MsgUser(const QString& text, bool autoDismiss, const MessageLook& look) = 0;
    virtual void NotifyUser(const QString& text, bool autoDismiss, Closed closed) = 0;
    virtual void NotifyBox(const QString& text) = 0;
    virtual void AskUser(const QString& question, Answered answered) = 0;
    // Plays "<name>.aiff" from the resources folder at volume 0 to 100 (-1
    // keeps the file's level), or the desktop's alert sound when there is no
    // such file. Returns while the sound plays on.
    virtual void PlaySound(const QString& name, int volume) = 0;
    // Speaks the text without cutting off speech in progress.
    virtual void Speak(const QString& text) = 0;
    virtual void BringToFront() = 0;
    // Runs then once the seconds have passed; returns at once.
    virtual void Delay(double seconds, std::function<void()> then) = 0;
};

// The services in use: those installed, else the desktop's own.
NotificationServices& Notifications();
// Puts services in use in place of the desktop's own (tests do, to record
// what the program asks for); nullptr puts the desktop's own back. Returns
// those installed before, nullptr for the desktop's own. The caller keeps
// ownership of what it installs.
NotificationServices* SetNotificationServices(NotificationServices* services);

namespace Notices {
inline void MsgUser(const QString& text, bool autoDismiss, const MessageLook& look = {}) {
    Notifications().MsgUser(text, autoDismiss, look);
}
inline void NotifyUser(const QString& text, bool autoDismiss,
                       NotificationServices::Closed closed = {}) {
    Notifications().NotifyUser(text, autoDismiss, std::move(closed));
}
inline void NotifyBox(const QString& text) {
    Notifications().NotifyBox(text);
}
inline void AskUser(const QString& question, NotificationServices::Answered answered) {
    Notifications().AskUser(question, std::move(answered));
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
