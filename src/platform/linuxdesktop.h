#pragma once

#include "platform/desktopservices.h"

// The desktop's own services: the handlers that xdg-open and the desktop's
// settings choose (QDesktopServices), and the toolkit's colour dialog.
class LinuxDesktop final : public DesktopServices {
public:
    bool OpenUrl(const QUrl& url) override;
    bool PickColour(QColor& colour, const QString& prompt, QWidget* parent) override;
};
