#include "notices/desktopnotifications.h"

#include "base/resources.h"
#include "notices/audiohelper.h"
#include "notices/notifywindows.h"
#include "platform/activationtoken.h"

#include "base/delay.h"
#include "base/translation.h"
#include "platform/unaskedwindow.h"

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
    // A period's switch: nobody asked for it just now.
    window->showModally(NotificationWindow::Opening::Unasked);
}

void DesktopNotificationServices::NotifyUser(const QString& text, bool autoDismiss, Closed closed) {
    // Notices and questions are the program's own texts, shown in the
    // user's language (a work or break message is chosen before it comes).
    // A notice that no click brought up (a save that failed at a period's
    // switch, say) leaves the user the keyboard.
    const auto opening = UnaskedWindow::UserAsked() ? NotificationWindow::Opening::Asked
                                                    : NotificationWindow::Opening::Unasked;
    const QString shown = Tr(text);
    // A notice already up with other words keeps them: this one comes once
    // it has closed, so that neither is lost.
    if (NotifyWindow* up = NotifyWindow::Current(); up && !up->shows(shown)) {
        // From the event loop once its close is done (the window counts as
        // gone from then on), not from inside the close.
        QObject::connect(
            up, &QDialog::finished, QCoreApplication::instance(),
            [this, text, autoDismiss, closed](int) { NotifyUser(text, autoDismiss, closed); },
            Qt::QueuedConnection);
        return;
    }
    NotifyWindow* window = NotifyWindow::Instance();
    window->setMessage(shown);
    if (autoDismiss)
        window->StartTimer();
    if (closed)
        QObject::connect(window, &QDialog::finished, QCoreApplication::instance(),
                         [closed](int) { closed(); });
    window->showModally(opening);
}

void DesktopNotificationServices::NotifyBox(const QString& text) {
    NotifyBoxWindow* window = NotifyBoxWindow::Instance();
    window->setMessage(Tr(text));
    window->showModally();
}

void DesktopNotificationServices::AskUser(const QString& question, Answered answered) {
    AskWindow::Instance()->Ask(Tr(question), std::move(answered));
}

void DesktopNotificationServices::PlaySound(const QString& name, int volume) {
    if (AudioHelper* audio = AudioHelper::Instance())
        audio->PlayFrom(ResourcesFolder(), name, volume);
    else
        QApplication::beep();
}

void DesktopNotificationServices::Speak(const QString& text) {
    if (AudioHelper* audio = AudioHelper::Instance())
        audio->Speak(text, Translation::Language());
}

void DesktopNotificationServices::BringToFront() {
    // Open menus, tool tips and the tray icon's own window (an XEmbed tray
    // shows the icon in a window that bypasses the window manager) are not
    // windows to bring forward. A modal window comes last so that it keeps
    // the focus.
    QWidget* modal = QApplication::activeModalWidget();
    ActivationToken::HandOver();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (!window->isVisible() || window == modal || type == Qt::Popup || type == Qt::ToolTip ||
            window->windowFlags().testFlag(Qt::BypassWindowManagerHint))
            continue;
        window->raise();
        // A message nobody asked for comes forward with the others but does
        // not take the focus from the window the user asked for.
        if (!window->testAttribute(Qt::WA_ShowWithoutActivating))
            window->activateWindow();
    }
    if (modal && modal->isVisible()) {
        modal->raise();
        modal->activateWindow();
    }
}

void DesktopNotificationServices::Delay(double seconds, std::function<void()> then) {
    DelayMBS(seconds, std::move(then));
}
