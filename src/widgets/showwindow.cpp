#include "widgets/showandwait.h"

#include "platform/activationtoken.h"
#include "platform/unaskedwindow.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace {

// Ends the wait when the window is hidden. A minimised window gets a hide
// event too, but is not hidden: that does not end it.
class HiddenWatch : public QObject {
public:
    HiddenWatch(QWidget* window, QEventLoop* wait) : m_window(window), m_wait(wait) {
        window->installEventFilter(this);
    }
    ~HiddenWatch() override {
        if (m_window)
            m_window->removeEventFilter(this);
    }
    HiddenWatch(const HiddenWatch&) = delete;
    HiddenWatch& operator=(const HiddenWatch&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched == m_window && m_window->isHidden())
            m_wait->quit();
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QEventLoop* m_wait;
};

} // namespace

void ShowAndWait(QWidget* window, WindowOpening opening) {
    const bool asked = opening == WindowOpening::Asked;
    if (window->isVisible()) {
        window->raise();
        if (asked) {
            ActivationToken::HandOver();
            window->activateWindow();
        }
        return;
    }
    QEventLoop wait;
    QObject::connect(window, &QObject::destroyed, &wait, &QEventLoop::quit);
    const HiddenWatch watch(window, &wait);
    const QPointer<QWidget> shown(window);
    if (asked) {
        ActivationToken::HandOver();
        window->show();
        window->raise();
        window->activateWindow();
    } else {
        window->setWindowModality(Qt::NonModal);
        UnaskedWindow::Show(window);
    }
    if (shown && !shown->isHidden())
        wait.exec(QEventLoop::DialogExec);
}
