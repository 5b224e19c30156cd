/*
 * Shows a window, or brings forward one already on screen, and gives it the keyboard only when the
 * user asked for it.
 */
#include "widgets/showwindow.h"

#include "platform/activationtoken.h"
#include "platform/unaskedwindow.h"

#include <QWidget>

void ShowWindow(QWidget* window, WindowOpening opening) {
    const bool asked = opening == WindowOpening::Asked;
    if (window->isVisible()) {
        window->raise();
        if (asked) {
            ActivationToken::HandOver();
            window->activateWindow();
        }
        return;
    }
    // The token is handed over before the window is shown and activated. An unasked window is made
    // non-modal first, then shown through UnaskedWindow.
    if (asked) {
        ActivationToken::HandOver();
        window->show();
        window->raise();
        window->activateWindow();
    } else {
        window->setWindowModality(Qt::NonModal);
        UnaskedWindow::Show(window);
    }
}
