#pragma once

#include <QColor>
#include <QDialog>
#include <QPointer>

class QImage;
class QLabel;
class QPushButton;
class QTimer;
class SmartColorWell;

// The four small windows through which the program tells or asks the user
// something: the work/break message, two notices and a yes/no question.
// Each is 387 x 146, centred on the main screen, titled "Orvanti Dozel", with
// no close, minimise or zoom buttons; it closes only by its buttons or its
// dismiss timer. There is at most one window of each class at a time: Instance()
// returns the one on screen or builds a new one, and a closed window is gone.
// Every text is shown as plain text.

// How long an auto-dismissed window stays: 30 seconds. Tests shorten it;
// 0 or less restores 30 seconds.
namespace NotifyWindows {
int DismissMilliseconds();
void SetDismissMilliseconds(int milliseconds);
} // namespace NotifyWindows

class NotificationWindow : public QDialog {
    Q_OBJECT
public:
    // The message label.
    QLabel* stMsg() const { return m_stMsg; }
    void setMessage(const QString& text);
    QString message() const;

    // Shows the window modally and returns when it has closed. When it is
    // already on screen (an earlier call is still waiting for it), waits
    // for that same window to close.
    void showModally();
    // True once the window has closed; it is deleted soon after.
    bool isClosed() const { return m_closed; }

    void done(int result) override;

protected:
    // msgTop and msgHeight place the message label (left 80, width 287).
    NotificationWindow(int msgTop, int msgHeight);

    QLabel* addPicture(const QImage& picture);
    QPushButton* addButton(const char* name, const QString& text, int left, bool isDefault);
    // Stops the dismiss timer of the windows that have one.
    virtual void stopTimer() {}

    void keyPressEvent(QKeyEvent* event) override;

    QLabel* m_stMsg = nullptr;
    QLabel* m_canvas = nullptr;

private:
    bool m_closed = false;
};

// The work/break message. Its background takes the colour of the mode in
// force when it is built, when the settings ask for one.
class MsgWindow : public NotificationWindow {
    Q_OBJECT
public:
    static MsgWindow* Instance();
    // The window on screen, or nullptr.
    static MsgWindow* Current();

    // Closes the window by its OK button after the dismiss time.
    void StartTimer();

    QPushButton* btnOk() const { return m_btnOk; }
    QLabel* StaticText1() const { return m_heading; }
    QLabel* Canvas1() const { return m_canvas; }
    SmartColorWell* CW() const { return m_cw; }
    QTimer* DismissTimer() const { return m_timer; }
    // Whether the settings gave the window a background colour, and which.
    bool hasBackgroundColour() const { return m_hasColour; }
    QColor backgroundColour() const;

protected:
    void stopTimer() override;

private:
    MsgWindow();
    static QPointer<MsgWindow>& Slot();

    QPushButton* m_btnOk = nullptr;
    QLabel* m_heading = nullptr;
    SmartColorWell* m_cw = nullptr;
    QTimer* m_timer = nullptr;
    bool m_hasColour = false;
};

// A notice that can close itself after the dismiss time.
class NotifyWindow : public NotificationWindow {
    Q_OBJECT
public:
    static NotifyWindow* Instance();
    static NotifyWindow* Current();

    void StartTimer();

    QPushButton* btnOk() const { return m_btnOk; }
    QLabel* Canvas1() const { return m_canvas; }
    QTimer* DismissTimer() const { return m_timer; }

protected:
    void stopTimer() override;

private:
    NotifyWindow();
    static QPointer<NotifyWindow>& Slot();

    QPushButton* m_btnOk = nullptr;
    QTimer* m_timer = nullptr;
};

// A notice that stays until OK.
class NotifyBoxWindow : public NotificationWindow {
    Q_OBJECT
public:
    static NotifyBoxWindow* Instance();
    static NotifyBoxWindow* Current();

    QPushButton* btnOk() const { return m_btnOk; }
    QLabel* Canvas1() const { return m_canvas; }

private:
    NotifyBoxWindow();
    static QPointer<NotifyBoxWindow>& Slot();

    QPushButton* m_btnOk = nullptr;
};

// A yes/no question. "Yes" sets Globals::Yes; Return presses neither button.
class AskWindow : public NotificationWindow {
    Q_OBJECT
public:
    static AskWindow* Instance();
    static AskWindow* Current();

    QPushButton* btnYes() const { return m_btnYes; }
    QPushButton* btnNo() const { return m_btnNo; }
    QLabel* Canvas1() const { return m_canvas; }

private:
    AskWindow();
    static QPointer<AskWindow>& Slot();

    QPushButton* m_btnYes = nullptr;
    QPushButton* m_btnNo = nullptr;
};
