#include "notices/notifywindows.h"

#include "base/resources.h"
#include "base/translation.h"
#include "platform/windowbuttons.h"
#include "widgets/captions.h"
#include "widgets/showwindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr int WindowWidth = 387;
constexpr int WindowHeight = 146;
// How long a window that closes itself stays.
constexpr int DismissMilliseconds = 30000;

const QString WindowTitle = QStringLiteral("Orvanti Dozel");

using K = ControlKind;

// Each window's controls in creation order: the message, the buttons along
// the bottom, the picture at the top left.
// clang-format off
const ControlRow kMsgControls[] = {
    // name, kind, page, left, top, width, height, text, points, flags, help tag, range
    {"stMsg", K::Label, 0, 80, 44, 287, 50, "Message", 0, ControlFlag::MultiLine, nullptr, {}},
    {"btnOk", K::PushButton, 0, 153, 106, 80, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "OK"), 0, ControlFlag::DefaultButton, nullptr, {}},
    {"Canvas1", K::Canvas, 0, 20, 14, 48, 48, "", 0, ControlFlag::NoFocus, nullptr, {}},
    {"StaticText1", K::Label, 0, 80, 14, 287, 20, "Untitled", 0, ControlFlag::Bold, nullptr, {}},
};
const ControlRow kNoticeControls[] = {
    {"stMsg", K::Label, 0, 80, 14, 287, 80, "Message", 0, ControlFlag::MultiLine, nullptr, {}},
    {"btnOk", K::PushButton, 0, 153, 106, 80, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "OK"), 0, ControlFlag::DefaultButton, nullptr, {}},
    {"Canvas1", K::Canvas, 0, 20, 14, 48, 48, "", 0, ControlFlag::NoFocus, nullptr, {}},
};
const ControlRow kAskControls[] = {
    {"stMsg", K::Label, 0, 80, 14, 287, 80, "Message", 0, ControlFlag::MultiLine, nullptr, {}},
    {"btnYes", K::PushButton, 0, 195, 106, 80, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "Yes"), 0, 0, nullptr, {}},
    {"Canvas1", K::Canvas, 0, 20, 14, 48, 48, "", 0, ControlFlag::NoFocus, nullptr, {}},
    {"btnNo", K::PushButton, 0, 287, 106, 80, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "No"), 0, 0, nullptr, {}},
};
// clang-format on

// Of a very long message the window keeps and shows the start, more than its
// label can show at any font size: laying out the whole of a text of a
// million characters takes long and much memory, for lines never seen.
constexpr qsizetype MostShownChars = 4096;

QString Shown(const QString& text) {
    if (text.size() <= MostShownChars)
        return text;
    QString shown = text.left(MostShownChars);
    if (shown.back().isHighSurrogate())
        shown.chop(1);
    return shown + QChar(0x2026); // an ellipsis
}

// Screen readers learn of these windows as alerts, and read the message
// when one opens and takes the focus. A window that opens without the focus
// is a notification instead: a screen reader speaks a notification as it
// comes into view, wherever the focus is. (Qt 6.4's AT-SPI bridge passes no
// Alert event on, so an alert that takes no focus would go unheard.)
constexpr const char* kAlert = "accessibleAlert";

class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QWidget* window) : QAccessibleWidget(window) {}
    QAccessible::Role role() const override {
        return widget()->testAttribute(Qt::WA_ShowWithoutActivating) ? QAccessible::Notification
                                                                     : QAccessible::AlertMessage;
    }
};

QAccessibleInterface* AlertAccessible(const QString& className, QObject* object) {
    Q_UNUSED(className);
    auto* window = qobject_cast<NotificationWindow*>(object);
    if (!window || !window->property(kAlert).toBool())
        return nullptr;
    return new NoticeAccessible(window);
}

} // namespace

// ---------------------------------------------------------------------------

NotificationWindow::NotificationWindow(std::span<const ControlRow> controls)
    : NoCancelDialog(nullptr, Qt::Dialog) {
    WindowButtons::Set(this, TitleButtons::None);
    // Modal, but blocking only the windows it belongs to, and it belongs to
    // none: the tray icon keeps answering, also where the tray is a window of
    // ours (XEmbed).
    setWindowModality(Qt::WindowModal);
    setWindowTitle(QStringLiteral("Untitled"));
    setFixedSize(WindowWidth, WindowHeight);
    setSizeGripEnabled(false);
    static const bool alertsKnown = [] {
        QAccessible::installFactory(AlertAccessible);
        return true;
    }();
    setProperty(kAlert, alertsKnown);

    for (const ControlRow& row : controls)
        BuildControl(row, this, nullptr);
    m_stMsg = control<QLabel>("stMsg");
    m_canvas = control<QLabel>("Canvas1");

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - WindowWidth) / 2,
             area.y() + (area.height() - WindowHeight) / 2);
    }
}

void NotificationWindow::setMessage(const QString& text) {
    const QString shown = Shown(text);
    m_stMsg->setText(shown);
    // The alert's description is its message, which a screen reader reads
    // as the window opens.
    setAccessibleDescription(shown);
}

void NotificationWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

QString NotificationWindow::message() const {
    return m_stMsg->text();
}

bool NotificationWindow::shows(const QString& text) const {
    return message() == Shown(text);
}

void NotificationWindow::setPicture(const QImage& picture, const QImage& dense) {
    if (!picture.isNull())
        m_canvas->setPixmap(Pictures::ForScreen(picture, dense, 48, devicePixelRatioF()));
}

void NotificationWindow::showModally(Opening opening) {
    if (!m_closed)
        ShowWindow(this, opening);
}

void NotificationWindow::addDismissTimer(QPushButton* button) {
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("DismissTimer"));
    m_timer->setInterval(DismissMilliseconds);
    connect(m_timer, &QTimer::timeout, button, &QPushButton::click);
}

void NotificationWindow::startDismissTimer() {
    m_timer->start();
}

void NotificationWindow::done(int result) {
    if (m_timer)
        m_timer->stop();
    if (!m_closed) {
        m_closed = true;
        // Closing ends this window; the next request builds a fresh one.
        deleteLater();
#ifdef __GLIBC__
        // Once it is gone, the memory it and the announcement used (a long
        // message's layout, the text handed to the audio helper) goes back
        // to the system rather than stay with the program between
        // announcements.
        connect(
            this, &QObject::destroyed, QCoreApplication::instance(), [] { malloc_trim(0); },
            Qt::QueuedConnection);
#endif
    }
    QDialog::done(result);
}

// ---------------------------------------------------------------------------

MsgWindow::MsgWindow() : NotificationWindow(kMsgControls) {
    // Floats above the windows of every application.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setObjectName(QStringLiteral("MsgWindow"));

    m_btnOk = control<QPushButton>("btnOk");
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
    setPicture(Pictures::App48(), Pictures::App48Dense());
    m_canvas->setAccessibleName(Tr("Orvanti Dozel"));
    addDismissTimer(m_btnOk);
    m_heading = control<QLabel>("StaticText1");

    // Opening.
    setWindowTitle(WindowTitle);
    m_heading->setText(Tr(QT_TRANSLATE_NOOP("OrvantiDozel", "Orvanti Dozel - Notification")));
    FitCaption(m_heading);
}

void MsgWindow::SetLook(const MessageLook& look) {
    m_hasColour = look.coloured;
    if (!m_hasColour)
        return;
    QPalette coloured = palette();
    coloured.setColor(QPalette::Window, look.colour);
    // The text keeps its black whatever the desktop's theme, so that it
    // reads on the light colours the message usually has.
    coloured.setColor(QPalette::WindowText, Qt::black);
    setPalette(coloured);
    setAutoFillBackground(true);
}

QColor MsgWindow::backgroundColour() const {
    return palette().color(QPalette::Window);
}

// ---------------------------------------------------------------------------

NotifyWindow::NotifyWindow() : NotificationWindow(kNoticeControls) {
    setObjectName(QStringLiteral("NotifyWindow"));
    m_btnOk = control<QPushButton>("btnOk");
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
    setPicture(Pictures::Notify48(), Pictures::Notify48Dense());
    m_canvas->setAccessibleName(Tr(QT_TRANSLATE_NOOP("OrvantiDozel", "Notice")));
    addDismissTimer(m_btnOk);
    setWindowTitle(WindowTitle);
}

// ---------------------------------------------------------------------------

NotifyBoxWindow::NotifyBoxWindow() : NotificationWindow(kNoticeControls) {
    setObjectName(QStringLiteral("NotifyBoxWindow"));
    m_btnOk = control<QPushButton>("btnOk");
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
    setWindowTitle(WindowTitle);
    setPicture(Pictures::Notify48(), Pictures::Notify48Dense());
    m_canvas->setAccessibleName(Tr(QT_TRANSLATE_NOOP("OrvantiDozel", "Notice")));
}

// ---------------------------------------------------------------------------

AskWindow::AskWindow() : NotificationWindow(kAskControls) {
    setObjectName(QStringLiteral("AskWindow"));
    m_btnYes = control<QPushButton>("btnYes");
    connect(m_btnYes, &QPushButton::clicked, this, [this] {
        m_yes = true;
        accept();
    });
    setPicture(Pictures::QM48(), Pictures::QM48Dense());
    m_canvas->setAccessibleName(Tr(QT_TRANSLATE_NOOP("OrvantiDozel", "Question")));
    m_btnNo = control<QPushButton>("btnNo");
    connect(m_btnNo, &QPushButton::clicked, this, &QDialog::reject);

    setWindowTitle(WindowTitle);
}

void AskWindow::Ask(const QString& question, std::function<void(bool)> answered) {
    if (isVisible()) {
        showModally();
        if (answered)
            answered(false);
        return;
    }
    m_yes = false;
    setMessage(question);
    if (answered)
        connect(this, &QDialog::finished, this, [this, answered](int) { answered(m_yes); });
    showModally();
}
