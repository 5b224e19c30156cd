#pragma once

#include "tray/statusitem.h"

#include <QObject>
#include <QPointer>

class QSystemTrayIcon;

// The status item as the toolkit's system tray icon, for panels with an
// XEmbed tray and no StatusNotifierWatcher. The title becomes the tray tool
// tip.
class TrayStatusItem : public QObject, public StatusItem {
    Q_OBJECT
public:
    // How long CreateMenu waits for a tray to appear: at login the panel may
    // start after us.
    explicit TrayStatusItem(int waitForTrayMs = 10000, QObject* parent = nullptr);
    ~TrayStatusItem() override;

    bool CreateMenu() override;
    void SendActionOn(int eventMask) override;
    void SetTitle(const QString& title) override;
    QString Title() const override { return m_title; }
    void SetImage(const QIcon& image) override;
    void SetMenu(QMenu* menu) override;

private:
    int m_waitForTrayMs;
    int m_eventMask = 0;
    QSystemTrayIcon* m_tray = nullptr;
    QPointer<QMenu> m_menu;
    QString m_title;
    QIcon m_image;
};
