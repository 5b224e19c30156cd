#include "tray/traystatusitem.h"

#include "tray/statusarea.h"

#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>

TrayStatusItem::TrayStatusItem(int waitForTrayMs, QObject* parent)
    : QObject(parent), m_waitForTrayMs(waitForTrayMs) {}

TrayStatusItem::~TrayStatusItem() {
    if (m_tray)
        m_tray->hide();
}

bool TrayStatusItem::CreateMenu() {
    // The panel may still be starting.
    if (!StatusArea::WaitFor(m_waitForTrayMs, &QSystemTrayIcon::isSystemTrayAvailable))
        return false;
    m_tray = new QSystemTrayIcon(this);
    connect(m_tray, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // A left click opens the menu, as the context click does.
                // Not on Wayland, where a menu placed by us is a loose window.
                if (reason == QSystemTrayIcon::Trigger &&
                    (m_eventMask & (LeftMouseDown | LeftMouseUp)) && m_menu &&
                    QGuiApplication::platformName() == QLatin1String("xcb"))
                    m_menu->popup(QCursor::pos());
            });
    // An empty icon until the first SetImage: Qt will not show an item
    // without one.
    QIcon icon = m_image;
    if (icon.isNull()) {
        QPixmap empty(16, 16);
        empty.fill(Qt::transparent);
        icon = QIcon(empty);
    }
    m_tray->setIcon(icon);
    m_tray->setToolTip(m_title);
    if (m_menu)
        m_tray->setContextMenu(m_menu);
    m_tray->show();
    return true;
}

void TrayStatusItem::SendActionOn(int eventMask) {
    m_eventMask = eventMask;
}

void TrayStatusItem::SetTitle(const QString& title) {
    // The title is refreshed every second; only a change reaches the desktop.
    if (title == m_title && m_tray)
        return;
    m_title = title;
    if (m_tray)
        m_tray->setToolTip(title);
}

void TrayStatusItem::SetImage(const QIcon& image) {
    if (image.cacheKey() == m_image.cacheKey() && m_tray)
        return;
    m_image = image;
    if (m_tray)
        m_tray->setIcon(image);
}

void TrayStatusItem::SetMenu(QMenu* menu) {
    m_menu = menu;
    if (m_tray)
        m_tray->setContextMenu(menu);
}
