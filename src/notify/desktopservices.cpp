#include "notify/desktopservices.h"

#include "statusbar/delay.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

// Plain windows until the program's own notification windows take over.
namespace {
bool ShowPlain(const QString& text, bool autoDismiss, bool question)
{
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Orvanti Dozel"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(&dialog);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(text);
    layout->addWidget(label);
    auto* buttons = new QDialogButtonBox(&dialog);
    if (question) {
        buttons->addButton(QStringLiteral("Yes"), QDialogButtonBox::AcceptRole);
        buttons->addButton(QStringLiteral("No"), QDialogButtonBox::RejectRole);
    } else {
        buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    }
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (autoDismiss)
        QTimer::singleShot(30000, &dialog, &QDialog::accept);
    return dialog.exec() == QDialog::Accepted;
}
} // namespace

void DesktopNotificationServices::MsgUser(const QString& text, bool autoDismiss)
{
    ShowPlain(text, autoDismiss, false);
}

void DesktopNotificationServices::NotifyUser(const QString& text, bool autoDismiss)
{
    ShowPlain(text, autoDismiss, false);
}

void DesktopNotificationServices::NotifyBox(const QString& text)
{
    ShowPlain(text, false, false);
}

bool DesktopNotificationServices::AskUser(const QString& question)
{
    return ShowPlain(question, false, true);
}

void DesktopNotificationServices::PlaySound(const QString&, int)
{
    QApplication::beep();
}

void DesktopNotificationServices::Speak(const QString&) {}

void DesktopNotificationServices::BringToFront()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            window->raise();
            window->activateWindow();
        }
    }
}

void DesktopNotificationServices::Delay(double seconds)
{
    DelayMBS(seconds);
}
