/*
 * Builds the program's fixed-size notification dialogs, together with the time after which they
 * dismiss themselves, which all windows share. NotificationWindow lays out a message label, an
 * optional 48-pixel picture and buttons at fixed positions, and centres itself on the primary
 * screen. showModally returns only when the window closes. Closing goes through done, which stops
 * the dismiss timer and schedules the window's deletion, so each window serves a single showing.
 * The subclasses add their buttons and picture; the message window also takes its background
 * colour from the break or work preference.
 */
#include "notify/notifywindows.h"

#include "app/globals.h"
#include "app/resources.h"
#include "notify/smartcolorwell.h"
#include "settings/prefkeys.h"
#include "settings/prefs.h"
#include "statusbar/windowbuttons.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int WindowWidth = 387;
constexpr int WindowHeight = 146;
constexpr int StandardDismissMilliseconds = 30000;
// The dismiss time is shared by every window and is read each time a dismiss timer starts.
int g_dismissMilliseconds = StandardDismissMilliseconds;

const QString WindowTitle = QStringLiteral("Orvanti Dozel");

} // namespace

int NotifyWindows::DismissMilliseconds() {
    return g_dismissMilliseconds;
}

void NotifyWindows::SetDismissMilliseconds(int milliseconds) {
    // Zero or a negative value restores the standard time: 0 gives 30000, while 5000 stays 5000.
    g_dismissMilliseconds = milliseconds > 0 ? milliseconds : StandardDismissMilliseconds;
}

// ---------------------------------------------------------------------------

NotificationWindow::NotificationWindow(int msgTop, int msgHeight) : QDialog(nullptr, Qt::Dialog) {
    WindowButtons::Set(this, TitleButtons::None);
    // Shown modally, the call waiting until the window closes, but blocking
    // only the windows it belongs to, and it belongs to none: the tray icon
    // keeps answering, also where the tray is a window of ours (XEmbed).
    setWindowModality(Qt::WindowModal);
    setWindowTitle(QStringLiteral("Untitled"));
    setFixedSize(WindowWidth, WindowHeight);
    setSizeGripEnabled(false);

    m_stMsg = new QLabel(QStringLiteral("Message"), this);
    m_stMsg->setObjectName(QStringLiteral("stMsg"));
    // The label sits to the right of the 48-pixel picture (x 20 to 68); 80 plus 287 ends at 367,
    // which leaves a 20-pixel margin in the 387-pixel window.
    m_stMsg->setGeometry(80, msgTop, 287, msgHeight);
    m_stMsg->setTextFormat(Qt::PlainText);
    m_stMsg->setWordWrap(true);
    m_stMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_stMsg->setTextInteractionFlags(Qt::NoTextInteraction);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The window is centred in the available area: for a 1920 by 1040 area at 0,0 it goes to
        // (1920-387)/2 = 766 and (1040-146)/2 = 447.
        move(area.x() + (area.width() - WindowWidth) / 2,
             area.y() + (area.height() - WindowHeight) / 2);
    }
}

void NotificationWindow::setMessage(const QString& text) {
    m_stMsg->setText(text);
}

QString NotificationWindow::message() const {
    return m_stMsg->text();
}

QLabel* NotificationWindow::addPicture(const QImage& picture) {
    // The canvas is made once; later calls reuse it and replace its pixmap. A null image leaves
    // any existing picture as it is.
    if (!m_canvas) {
        m_canvas = new QLabel(this);
        m_canvas->setObjectName(QStringLiteral("Canvas1"));
        m_canvas->setGeometry(20, 14, 48, 48);
        m_canvas->setFocusPolicy(Qt::NoFocus);
    }
    if (!picture.isNull())
        m_canvas->setPixmap(QPixmap::fromImage(
            picture.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return m_canvas;
}

QPushButton* NotificationWindow::addButton(const char* name, const QString& text, int left,
                                           bool isDefault) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(name));
    // Every button is 80 by 20 in the row at y 106; left chooses its column.
    button->setGeometry(left, 106, 80, 20);
    // Only the default button answers Return; a focused button must not.
    button->setAutoDefault(false);
    button->setDefault(isDefault);
    return button;
}

void NotificationWindow::showModally() {
    // After done the window is already scheduled for deletion, so showing it again does nothing.
    if (m_closed)
        return;
    // exec runs its own event loop until done is called.
    if (!isVisible()) {
        exec();
        return;
    }
    // An earlier call is showing this window: wait with it.
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    // A second caller waits in a nested loop that finished ends, so both calls return when the
    // window closes.
    loop.exec(QEventLoop::DialogExec);
}

void NotificationWindow::addDismissTimer(QPushButton* button) {
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("DismissTimer"));
    // The interval is replaced by startDismissTimer. A timeout clicks the button, which closes the
    // window just as a user's click would.
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, button, &QPushButton::click);
}

void NotificationWindow::startDismissTimer() {
    // The shared interval is read at each start, so a SetDismissMilliseconds call applies from the
    // next window on. The first timeout closes the window, and done stops the timer.
    m_timer->setInterval(NotifyWindows::DismissMilliseconds());
    m_timer->setSingleShot(false);
    m_timer->start();
}

void NotificationWindow::done(int result) {
    if (m_timer)
        m_timer->stop();
    // m_closed keeps a second done from scheduling the deletion again and makes later showModally
    // calls return at once.
    if (!m_closed) {
        m_closed = true;
        // Closing ends this window; the next request builds a fresh one.
        deleteLater();
    }
    QDialog::done(result);
}

void NotificationWindow::keyPressEvent(QKeyEvent* event) {
    // These windows have no cancel button: Escape does not close them.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---------------------------------------------------------------------------

MsgWindow::MsgWindow() : NotificationWindow(44, 50) {
    // Floats above the windows of every application.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setObjectName(QStringLiteral("MsgWindow"));

    m_btnOk = addButton("btnOk", QStringLiteral("OK"), 153, true);
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
    addPicture(Pictures::App48());

    addDismissTimer(m_btnOk);
    m_heading = new QLabel(QStringLiteral("Untitled"), this);
    m_heading->setObjectName(QStringLiteral("StaticText1"));
    m_heading->setGeometry(80, 14, 287, 20);
    m_heading->setTextFormat(Qt::PlainText);
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);

    m_cw = new SmartColorWell(this);
    m_cw->setObjectName(QStringLiteral("CW"));
    m_cw->setGeometry(31, 104, 27, 22);
    m_cw->setMargin(0);
    m_cw->setEnableColorDrag(false);
    m_cw->setAlsoDimColor(false);
    m_cw->hide();

    // Opening.
    setWindowTitle(WindowTitle);
    m_heading->setText(QStringLiteral("Orvanti Dozel - Notification"));
    // The mode and colour preferences are read once, at construction, so an open window keeps its
    // colour when the mode changes.
    const bool isBreak = Globals::Mode == Globals::ModeBreak;
    m_hasColour = PrefKeys::Flag(isBreak ? "BreakMsgHasColour" : "WorkMsgHasColour");
    // The hidden colour well serves to turn the hex preference into a colour for the palette.
    if (m_hasColour) {
        m_cw->setColorFromHexString(
            GetPref(isBreak ? QStringLiteral("BreakMsgColour") : QStringLiteral("WorkMsgColour")));
        QPalette coloured = palette();
        coloured.setColor(QPalette::Window, m_cw->getColor());
        // The text keeps its black whatever the desktop's theme, so that it
        // reads on the light colours the message usually has.
        coloured.setColor(QPalette::WindowText, Qt::black);
        setPalette(coloured);
        // Without auto-fill the palette's Window colour would not be painted behind the child
        // widgets.
        setAutoFillBackground(true);
    }
}

QColor MsgWindow::backgroundColour() const {
    return palette().color(QPalette::Window);
}

// ---------------------------------------------------------------------------

NotifyWindow::NotifyWindow() : NotificationWindow(14, 80) {
    setObjectName(QStringLiteral("NotifyWindow"));
    m_btnOk = addButton("btnOk", QStringLiteral("OK"), 153, true);
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
    addPicture(Pictures::Notify48());

    addDismissTimer(m_btnOk);
    setWindowTitle(WindowTitle);
}

// ---------------------------------------------------------------------------

NotifyBoxWindow::NotifyBoxWindow() : NotificationWindow(14, 80) {
    setObjectName(QStringLiteral("NotifyBoxWindow"));
    m_btnOk = addButton("btnOk", QStringLiteral("OK"), 153, true);
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
    addPicture(QImage());

    setWindowTitle(WindowTitle);
    addPicture(Pictures::Notify48());
}

// ---------------------------------------------------------------------------

AskWindow::AskWindow() : NotificationWindow(14, 80) {
    setObjectName(QStringLiteral("AskWindow"));
    m_btnYes = addButton("btnYes", QStringLiteral("Yes"), 195, false);
    connect(m_btnYes, &QPushButton::clicked, this, [this] {
        // Globals::Yes turns true only through the Yes button; the constructor resets it to false,
        // so No leaves it false.
        Globals::Yes = true;
        accept();
    });
    addPicture(Pictures::QM48());
    m_btnNo = addButton("btnNo", QStringLiteral("No"), 287, false);
    connect(m_btnNo, &QPushButton::clicked, this, &QDialog::reject);

    setWindowTitle(WindowTitle);
    Globals::Yes = false;
}
