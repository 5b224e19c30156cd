#pragma once

#include "tray/dbustypes.h"
#include "tray/iconthemefiles.h"
#include "tray/statusitem.h"

#include <QDBusConnection>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class DBusMenuExporter;
class QDBusServiceWatcher;
class QDBusVirtualObject;

// The status item as our own StatusNotifierItem on the session bus, for
// panels with a StatusNotifierWatcher. Unlike the toolkit's tray icon it
// carries the title as a label that panels of the indicator family draw
// beside the icon (XAyatanaLabel), the icon at several sizes (and as a PNG
// file for the panels that read it), and the menu exported over dbusmenu so
// the panel draws it. It pops no windows of its own on Wayland.
class SniStatusItem : public QObject, public StatusItem {
    Q_OBJECT
public:
    // bus: where the item lives (the session bus; a private one in tests).
    explicit SniStatusItem(const QDBusConnection& bus = QDBusConnection::sessionBus(),
                           QObject* parent = nullptr);
    ~SniStatusItem() override;

    // Whether a StatusNotifierWatcher is on the bus now.
    static bool WatcherPresent(const QDBusConnection& bus);

    // Creates the item where a watcher is on the bus now; false without
    // one (waiting for a panel is the chooser's part).
    bool CreateMenu() override;
    void SendActionOn(int eventMask) override;
    void SetTitle(const QString& title) override;
    // Goes to the panel as XAyatanaLabelGuide.
    void SetTitleGuide(const QString& guide) override;
    QString Title() const override { return m_title; }
    void SetImage(const QIcon& image) override;
    void SetMenu(QMenu* menu) override;
    // The icon carries the time unless the panel is known to draw the
    // label: which one it is comes from the watcher's owner, looked up
    // without waiting whenever a watcher appears.
    bool IconCarriesTime() const override { return !m_hostDrawsLabel; }
    void OnIconCarriesTimeChanged(std::function<void()> changed) override;

private:
    friend class SniItemObject;
    void Register();
    // Finds the process that owns the watcher (its bus name; empty: ask the
    // bus first) and whether it draws the label, then registers with it.
    // Asynchronous.
    void LookUpHost(const QString& owner);
    void SetHostDrawsLabel(bool draws);
    void Emit(const char* signal, const QVariantList& args = {});
    void WriteIconFile();
    void RemoveIconFiles();
    // The theme folder (IconThemePath) and the name in it (IconName) of the
    // current icon: empty before the first icon, and where the panel is
    // known to read the pixmaps instead.
    QString IconThemePath() const;
    QString IconName() const;
    // Pops the menu where the panel was clicked, where the display allows.
    void PopMenu(int x, int y);

    QDBusConnection m_bus;
    QString m_service;
    std::unique_ptr<QDBusVirtualObject> m_object;
    std::unique_ptr<DBusMenuExporter> m_menuExporter;
    QDBusServiceWatcher* m_watcher = nullptr;
    QPointer<QMenu> m_menu;
    int m_eventMask = 0;
    QString m_title;
    QString m_titleGuide;
    QIcon m_icon;
    // The icon at each exported size, and as the panel receives it.
    QList<QImage> m_images;
    SniPixmapList m_pixmaps;
    // The icon's theme folders, for panels that read files; none where the
    // panel reads the pixmaps.
    IconThemeFiles m_iconFiles;
    bool m_iconFileWanted = true;
    int m_number = 0;
    bool m_created = false;
    bool m_hostDrawsLabel = false;
    // Each look-up's number: an answer about a watcher that has gone since
    // is dropped.
    quint64 m_hostLookup = 0;
    std::function<void()> m_iconCarriesTimeChanged;
};
