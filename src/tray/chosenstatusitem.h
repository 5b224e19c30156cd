#pragma once

#include "tray/statusitem.h"

#include <QDBusConnection>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

// The status item the desktop can show, chosen when the item is created: our
// own StatusNotifierItem when a StatusNotifierWatcher is on the session bus
// (or appears while we wait for a status area), else the toolkit's tray icon
// in an XEmbed tray. The environment variable ORVANTI_DOZEL_TRAY forces
// either: "sni" or "xembed". Whether the icon carries the time left is the
// chosen item's answer, unless ORVANTI_DOZEL_ICON_TIME says "on" or "off".
class ChosenStatusItem : public StatusItem {
public:
    enum class Kind { Auto, Sni, XEmbed };

    // waitMs: how long CreateMenu waits for a status area to appear; at login
    // the panel may start after us.
    // bus: the session bus (a private one in tests).
    explicit ChosenStatusItem(int waitMs = 10000,
                              const QDBusConnection& bus = QDBusConnection::sessionBus());
    ~ChosenStatusItem() override;

    // The choice ORVANTI_DOZEL_TRAY asks for (Auto when unset or unknown).
    static Kind Forced();
    // What ORVANTI_DOZEL_ICON_TIME asks for: true "on", false "off",
    // nothing when unset or unknown (the panel decides).
    static std::optional<bool> ForcedIconTime();

    // Chooses the item and creates it, handing it what it was told before.
    bool CreateMenu() override;

    // Kept, and handed to the item once there is one.
    void SendActionOn(int eventMask) override;
    void SetTitle(const QString& title) override;
    void SetTitleGuide(const QString& guide) override;
    void SetImage(const QIcon& image) override;
    void SetMenu(QMenu* menu) override;
    void OnIconCarriesTimeChanged(std::function<void()> changed) override;

    // Answered here.
    QString Title() const override { return m_title; }
    bool IconCarriesTime() const override;
    bool DesktopIsGnomeShell() const override;

private:
    Kind Wait(Kind wanted);

    int m_waitMs;
    QDBusConnection m_bus;
    std::unique_ptr<StatusItem> m_item;
    // What was set before the item existed, handed over once it does.
    int m_eventMask = 0;
    QString m_title;
    QString m_titleGuide;
    QIcon m_image;
    QPointer<QMenu> m_menu;
    std::optional<bool> m_forcedIconTime;
    std::function<void()> m_iconCarriesTimeChanged;
};
