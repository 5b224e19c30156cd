#pragma once

#include <QColor>
#include <QString>
#include <QUrl>

class QWidget;

// What the desktop does for the program at the user's request: opening an
// address or a document with the user's default application, and the
// colour picker. The program runs on the desktop's own (LinuxDesktop);
// tests install a fake of their own in its place.
class DesktopServices {
public:
    virtual ~DesktopServices() = default;
    // Asks the desktop to open the address with its default handler. True
    // when the desktop took it.
    virtual bool OpenUrl(const QUrl& url) = 0;
    // The colour picker, titled by the prompt, starting from the colour:
    // true, with the choice in colour, when the user confirmed one.
    virtual bool PickColour(QColor& colour, const QString& prompt, QWidget* parent) = 0;
};

namespace Desktop {

// The services in use: those installed, else the desktop's own.
DesktopServices& Current();
// Puts a set of services in use; nullptr puts the desktop's own back.
// Returns the set installed before, nullptr for the desktop's own. The
// caller keeps ownership.
DesktopServices* Install(DesktopServices* services);

} // namespace Desktop
