#pragma once

#include "platform/desktopservices.h"

#include <functional>

// The desktop's services as a test wants them: each call goes to a function
// the test sets. By default every address is taken and no colour is chosen.
class FakeDesktop final : public DesktopServices {
public:
    std::function<bool(const QUrl&)> openUrl = [](const QUrl&) {
        return true;
    };
    std::function<bool(QColor&, const QString&, QWidget*)> pickColour = [](QColor&, const QString&,
                                                                           QWidget*) {
        return false;
    };

    bool OpenUrl(const QUrl& url) override { return openUrl(url); }
    bool PickColour(QColor& colour, const QString& prompt, QWidget* parent) override {
        return pickColour(colour, prompt, parent);
    }
};
