#pragma once

#include <QColor>
#include <QDialog>
#include <QPointer>

#include "notices/services.h"
#include "widgets/controlbuilder.h"
#include "widgets/nocanceldialog.h"
#include "widgets/oneatatime.h"
#include "widgets/showwindow.h"

#include <functional>
#include <span>

class QImage;
class QLabel;
class QPushButton;
class QTimer;
class SmartColorWell;

// The four small windows through which the program tells or asks the user
// something: the work/break message, two notices and a yes/no question.
// Each is 387 x 146, centred on the main screen, titled "Orvanti Dozel", with
// no close, minimise or zoom buttons; it closes only by its buttons or its
// dismiss timer (no cancel button: Escape leaves it up). There is at most one window of each class
// at a time: Instance() returns the one on screen or builds a new one, and a closed window is gone.
// Every text is shown as plain text.

class NotificationWindow : public NoCancelDialog {
    Q_OBJECT
public:
    void setMessage(const QString& text);
    QString message() const;
    // Whether the window shows the text as its message.
    bool shows(const QString& text) const;

    // Whether the user's own action opens the window, or the program of its
    // own accord (see WindowOpening).
    using Opening = WindowOpening;

    // Shows the window and returns at once (see ShowWindow); QDialog's
    // finished() tells when it closes. Asked, it is modal, to no window in
    // particular, and takes the focus; unasked, it is not modal, shows
    // above the user's window and leaves them the keyboard. When it is
    // already on screen, it is only brought forward.
    void showModally(Opening opening = Opening::Asked);
    // True once the window has closed; it is deleted soon after.
    bool isClosed() const { return m_closed; }

    void done(int result) override;

protected:
    // Builds the window's controls from its table, which holds the message
    // label "stMsg" and the picture "Canvas1".
    explicit NotificationWindow(std::span<const ControlRow> controls);

    // Shows the picture (48 x 48) in the window's canvas, with its drawing
    // for denser screens when there is one.
    void setPicture(const QImage& picture, const QImage& dense = QImage());
    // The window's control of that name.
    template <class T> T* control(const char* name) const {
        return findChild<T*>(QLatin1String(name));
    }
    // Gives the window a dismiss timer that presses the button.
    void addDismissTimer(QPushButton* button);
    // Closes the window by its button after the dismiss time, 30 seconds
    // (again from now when it runs already).
    void startDismissTimer();

    void showEvent(QShowEvent* event) override;

    QLabel* m_stMsg = nullptr;
    QLabel* m_canvas = nullptr;
    QTimer* m_timer = nullptr; // the dismiss timer, for windows that have one

private:
    bool m_closed = false;
};

// The work/break message. It opens with the look it is given: the colour
// of the mode in force, when the settings ask for one.
class MsgWindow : public NotificationWindow, public OneAtATime<MsgWindow> {
    Q_OBJECT
public:
    // Closes the window by its OK button after the dismiss time.
    void StartTimer() { startDismissTimer(); }
    // Gives the window its background.
    void SetLook(const MessageLook& look);
    // Whether the window has a background colour, and which.
    bool hasBackgroundColour() const { return m_hasColour; }
    QColor backgroundColour() const;

private:
    MsgWindow();
    friend class OneAtATime<MsgWindow>;
    QPushButton* m_btnOk = nullptr;
    QLabel* m_heading = nullptr;
    bool m_hasColour = false;
};

// A notice that can close itself after the dismiss time.
class NotifyWindow : public NotificationWindow, public OneAtATime<NotifyWindow> {
    Q_OBJECT
public:
    void StartTimer() { startDismissTimer(); }

private:
    NotifyWindow();
    friend class OneAtATime<NotifyWindow>;
    QPushButton* m_btnOk = nullptr;
};

// A notice that stays until OK.
class NotifyBoxWindow : public NotificationWindow, public OneAtATime<NotifyBoxWindow> {
    Q_OBJECT
private:
    NotifyBoxWindow();
    friend class OneAtATime<NotifyBoxWindow>;
    QPushButton* m_btnOk = nullptr;
};

// A yes/no question; Return presses neither button.
class AskWindow : public NotificationWindow, public OneAtATime<AskWindow> {
    Q_OBJECT
public:
    // Shows the question and returns at once; answered gets true once the
    // user pressed "Yes", false for any other way out. While a question is
    // up, it is brought forward and keeps its own answer; this one gets a no
    // at once.
    void Ask(const QString& question, std::function<void(bool)> answered);

private:
    AskWindow();
    friend class OneAtATime<AskWindow>;
    QPushButton* m_btnYes = nullptr;
    QPushButton* m_btnNo = nullptr;
    bool m_yes = false;
};
