#include "notify/desktopservices.h"

#include "notify/audioplugin.h"
#include "notify/notifywindows.h"
#include "statusbar/resources.h"

#include "statusbar/delay.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

void DesktopNotificationServices::MsgUser(const QString& text, bool autoDismiss,
                                          const MessageLook& look) {
    // A message already on screen keeps the look it opened with.
    const bool opening = !MsgWindow::Current();
    MsgWindow* window = MsgWindow::Instance();
    if (opening)
        window->SetLook(look);
    window->setMessage(text);
    if (autoDismiss)
        window->StartTimer();
    window->showModally();
}

void DesktopNotificationServices::NotifyUser(const QString& text, bool autoDismiss) {
    NotifyWindow* window = NotifyWindow::Instance();
    window->setMessage(text);
    if (autoDismiss)
        window->StartTimer();
    window->showModally();
}

void DesktopNotificationServices::NotifyBox(const QString& text) {
    NotifyBoxWindow* window = NotifyBoxWindow::Instance();
    window->setMessage(text);
    window->showModally();
}

bool DesktopNotificationServices::AskUser(const QString& question) {
    return AskWindow::Instance()->Ask(question);
}

void DesktopNotificationServices::PlaySound(const QString& name, int volume) {
    if (const AudioFunctions* audio = AudioPlugin::Functions())
        audio->playFrom(ResourcesFolder(), name, volume);
    else
        QApplication::beep();
}

void DesktopNotificationServices::Speak(const QString& text) {
    if (const AudioFunctions* audio = AudioPlugin::Functions())
        audio->speak(text);
}

void DesktopNotificationServices::BringToFront() {
    // Open menus, tool tips and the tray icon's own window (an XEmbed tray
    // shows the icon in a window that bypasses the window manager) are not
    // windows to bring forward. A modal window comes last so that it keeps
    // the focus.
    QWidget* modal = QApplication::activeModalWidget();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (!window->isVisible() || window == modal || type == Qt::Popup || type == Qt::ToolTip ||
            window->windowFlags().testFlag(Qt::BypassWindowManagerHint))
            continue;
        window->raise();
        window->activateWindow();
    }
    if (modal && modal->isVisible()) {
        modal->raise();
        modal->activateWindow();
    }
}

void DesktopNotificationServices::Delay(double seconds) {
    DelayMBS(seconds);
}
