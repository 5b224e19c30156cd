#pragma once

#include "notices/services.h"

// The real services: the program's own notification windows, sound through
// the audio server, the desktop's speech engine.
class DesktopNotificationServices : public NotificationServices {
public:
    void MsgUser(const QString& text, bool autoDismiss, const MessageLook& look) override;
    void NotifyUser(const QString& text, bool autoDismiss, Closed closed) override;
    void NotifyBox(const QString& text) override;
    void AskUser(const QString& question, Answered answered) override;
    void PlaySound(const QString& name, int volume) override;
    void Speak(const QString& text) override;
    void BringToFront() override;
    void Delay(double seconds, std::function<void()> then) override;
};
