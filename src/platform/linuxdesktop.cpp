/*
 * Implements the desktop's own services with Qt's URL handling and colour dialog, and keeps the
 * one installed replacement that Current returns instead.
 */
#include "platform/linuxdesktop.h"

#include <QColorDialog>
#include <QDesktopServices>

#include <utility>

bool LinuxDesktop::OpenUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

bool LinuxDesktop::PickColour(QColor& colour, const QString& prompt, QWidget* parent) {
    // Modal to the asking window only, so that the tray keeps answering.
    QColorDialog dialog(colour, parent);
    dialog.setWindowTitle(prompt);
    dialog.setWindowModality(Qt::WindowModal);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QColor chosen = dialog.selectedColor();
    // An accepted dialog without a valid colour counts as no choice: colour changes only on
    // success.
    if (!chosen.isValid())
        return false;
    colour = chosen;
    return true;
}

namespace Desktop {
namespace {
DesktopServices* g_installed = nullptr;
} // namespace

DesktopServices& Current() {
    static LinuxDesktop desktop;
    return g_installed ? *g_installed : desktop;
}

DesktopServices* Install(DesktopServices* services) {
    // Hands back the previous set, so a test can restore it.
    return std::exchange(g_installed, services);
}

} // namespace Desktop
