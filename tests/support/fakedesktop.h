#pragma once

#include "platform/desktopservices.h"

#include <QStringList>
#include <QUrl>
#include <functional>

// The desktop's services as a test wants them: each call goes to a function
// the test sets. By default every address is taken and no colour is chosen.
// It writes down every address it is asked to open, taken or not.
class FakeDesktop final : public DesktopServices {
public:
    std::function<bool(const QUrl&)> openUrl = [](const QUrl&) {
        return true;
    };
    std::function<bool(QColor&, const QString&, QWidget*)> pickColour = [](QColor&, const QString&,
                                                                           QWidget*) {
        return false;
    };
    // The addresses asked for, in order, as text.
    QStringList opened;

    bool OpenUrl(const QUrl& url) override {
        opened << url.toString();
        return openUrl(url);
    }
    bool PickColour(QColor& colour, const QString& prompt, QWidget* parent) override {
        return pickColour(colour, prompt, parent);
    }
};
