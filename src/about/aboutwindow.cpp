#include "about/aboutwindow.h"

#include "about/version.h"
#include "base/resources.h"
#include "base/translation.h"
#include "platform/shell.h"
#include "platform/windowbuttons.h"
#include "widgets/captions.h"
#include "widgets/controlbuilder.h"
#include "widgets/labels.h"
#include "widgets/showwindow.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace {

constexpr const char* kEmailHelp =
    QT_TRANSLATE_NOOP("OrvantiDozel", "Open default email application to compose an email");
constexpr const char* kURLHelp =
    QT_TRANSLATE_NOOP("OrvantiDozel", "Open default web browser and go to applications' website");

using K = ControlKind;

// The window's controls, in creation order. Positions are from the top-left
// corner of the content area; a point size of 0 keeps the default. The
// texts are filled in by Event_Open.
// clang-format off
const ControlRow kAboutControls[] = {
    // name, kind, page, left, top, width, height, text, points, flags, help tag, range
    {"stProgramName", K::Label, 0, 20, 14, 295, 20, "ProgramName", 14, ControlFlag::Bold, nullptr, {}},
    {"stVersion", K::Label, 0, 20, 46, 295, 20, "Version", 12, 0, nullptr, {}},
    {"stCopyright", K::Label, 0, 20, 68, 361, 20, "Copyright", 12, 0, nullptr, {}},
    {"stEmail", K::Link, 0, 20, 100, 191, 20, "", 12, 0, kEmailHelp, {}},
    {"stURL", K::Link, 0, 20, 124, 271, 20, "", 12, 0, kURLHelp, {}},
    {"Canvas1", K::Canvas, 0, 333, 14, 48, 48, "", 0, ControlFlag::NoFocus, nullptr, {}},
    {"btnOk", K::PushButton, 0, 160, 188, 80, 20, QT_TRANSLATE_NOOP("OrvantiDozel", "OK"), 0, 0, nullptr, {}},
};
// clang-format on

// The link label's mouse events go to the window's handlers.
void ConnectLink(QLabel* label, AboutWindow* window, void (AboutWindow::*down)(),
                 void (AboutWindow::*enter)(), void (AboutWindow::*exit)()) {
    auto* link = static_cast<LinkLabel*>(label);
    QObject::connect(link, &LinkLabel::MouseDown, window, down);
    QObject::connect(link, &LinkLabel::MouseEnter, window, enter);
    QObject::connect(link, &LinkLabel::MouseExit, window, exit);
}

bool IsOrdinaryWindow(const QWidget* w) {
    if (!w || !w->isVisible())
        return false;
    const Qt::WindowType type = w->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet || type == Qt::Tool;
}

// The application's window in front: the modal one, else the active one,
// else any visible window of ours. Menus and tool tips do not count.
QWidget* FrontWindow() {
    if (QWidget* w = QApplication::activeModalWidget(); IsOrdinaryWindow(w))
        return w;
    if (QWidget* w = QApplication::activeWindow(); IsOrdinaryWindow(w))
        return w;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (IsOrdinaryWindow(w))
            return w;
    }
    return nullptr;
}

} // namespace

AboutWindow::AboutWindow() : NoCancelDialog(nullptr, Qt::Dialog) {
    WindowButtons::Set(this, TitleButtons::CloseOnly);
    Layout();
    CreateControls();
}

AboutWindow* AboutWindow::Create() {
    auto* window = new AboutWindow();
    window->Event_Open();
    return window;
}

AboutWindow* AboutWindow::ShowModal() {
    // While one is up, it is only brought forward.
    if (AboutWindow* shown = Current()) {
        ShowWindow(shown);
        return shown;
    }
    // The window has no parent, so nothing else can delete it while it is
    // up; it is only placed over the front window, and goes once closed.
    QWidget* front = FrontWindow();
    AboutWindow* window = Create();
    connect(window, &QDialog::finished, window, &QObject::deleteLater);
    window->PlaceOver(front);
    Keep(window);
    ShowWindow(window);
    return window;
}

void AboutWindow::Layout() {
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("OrvantiDozel", "About")));
    setFixedSize(401, 228);
    setSizeGripEnabled(false);
    // Modal to no window in particular: the call waits until it closes,
    // while the tray icon (on an XEmbed tray a window of ours) keeps
    // answering.
    setWindowModality(Qt::WindowModal);
}

void AboutWindow::CreateControls() {
    _CreateControls0();
}

void AboutWindow::_CreateControls0() {
    for (const ControlRow& row : kAboutControls)
        BuildControl(row, this, nullptr);
    ConnectLink(stEmail(), this, &AboutWindow::stEmail_MouseDown, &AboutWindow::stEmail_MouseEnter,
                &AboutWindow::stEmail_MouseExit);
    ConnectLink(stURL(), this, &AboutWindow::stURL_MouseDown, &AboutWindow::stURL_MouseEnter,
                &AboutWindow::stURL_MouseExit);
    connect(btnOk(), &QPushButton::clicked, this, &AboutWindow::btnOk_Action);
    // The links come first in the Tab order, but the window opens with the
    // focus on "OK", so that a Return or Space typed at once opens nothing.
    btnOk()->setFocus();
}

void AboutWindow::PlaceOver(QWidget* front) {
    QScreen* screen = front ? front->screen() : QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = front ? front->frameGeometry() : screen->availableGeometry();
    // Centre the whole window, frame included. Where the desktop does not
    // yet say how wide our frame is, take the front window's.
    winId();
    QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull() && front && front->windowHandle())
        frame = front->windowHandle()->frameMargins();
    QRect mine(QPoint(0, 0), size().grownBy(frame));
    mine.moveCenter(area.center());
    // Keep the window on the screen when the front window is partly off it.
    const QRect desk = screen->availableGeometry();
    if (mine.right() > desk.right())
        mine.moveRight(desk.right());
    if (mine.bottom() > desk.bottom())
        mine.moveBottom(desk.bottom());
    if (mine.left() < desk.left())
        mine.moveLeft(desk.left());
    if (mine.top() < desk.top())
        mine.moveTop(desk.top());
    move(mine.topLeft());
}

QLabel* AboutWindow::stProgramName() const {
    return findChild<QLabel*>(QStringLiteral("stProgramName"));
}
QLabel* AboutWindow::stVersion() const {
    return findChild<QLabel*>(QStringLiteral("stVersion"));
}
QLabel* AboutWindow::stCopyright() const {
    return findChild<QLabel*>(QStringLiteral("stCopyright"));
}
QLabel* AboutWindow::stEmail() const {
    return findChild<QLabel*>(QStringLiteral("stEmail"));
}
QLabel* AboutWindow::stURL() const {
    return findChild<QLabel*>(QStringLiteral("stURL"));
}
QLabel* AboutWindow::Canvas1() const {
    return findChild<QLabel*>(QStringLiteral("Canvas1"));
}
QPushButton* AboutWindow::btnOk() const {
    return findChild<QPushButton*>(QStringLiteral("btnOk"));
}

void AboutWindow::Event_Open() {
    const QImage picture = Pictures::App48();
    Canvas1()->setPixmap(
        Pictures::ForScreen(picture, Pictures::App48Dense(), 48, devicePixelRatioF()));
    Canvas1()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stCopyright()->setText(Version::CopyrightNotice());
    stProgramName()->setText(QStringLiteral("Orvanti Dozel"));
    //: The version number follows directly ("Version 1.02"): keep the trailing space.
    stVersion()->setText(Tr(QT_TRANSLATE_NOOP("OrvantiDozel", "Version ")) +
                         Version::GetVersionStr());
    stEmail()->setText(Version::SupportEmail());
    stURL()->setText(Version::WebsiteHost());
    for (QLabel* label : {stProgramName(), stVersion(), stCopyright(), stEmail(), stURL()})
        FitCaption(label);
}

void AboutWindow::stEmail_MouseDown() {
    // The label's text as it is now, so the link is what the user sees.
    SupShell::OpenUrl(QUrl(QStringLiteral("mailto:") + stEmail()->text()));
}

void AboutWindow::stEmail_MouseEnter() {
    stEmail()->setCursor(Qt::PointingHandCursor);
}

void AboutWindow::stEmail_MouseExit() {
    stEmail()->setCursor(Qt::ArrowCursor);
}

void AboutWindow::stURL_MouseDown() {
    Version::OpenWebsite();
}

void AboutWindow::stURL_MouseEnter() {
    stURL()->setCursor(Qt::PointingHandCursor);
}

void AboutWindow::stURL_MouseExit() {
    stURL()->setCursor(Qt::ArrowCursor);
}

void AboutWindow::btnOk_Action() {
    close();
}
