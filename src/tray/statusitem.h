#pragma once

#include <QIcon>
#include <QString>

#include <functional>

class QMenu;

// The sizes, in pixels, at which the status icon is drawn.
inline constexpr int kStatusIconSizes[] = {16, 22, 24, 32, 48, 64};

// Panels that read the icon from a file look it up in a theme folder of one
// size and draw it at another: at 22 pixels from the 24-pixel folder, and at
// twice both on a 2x screen. The file holds the icon drawn at `drawn`,
// centred on `canvas`.
struct PanelIconFile {
    int drawn;
    int canvas;
};
inline constexpr PanelIconFile kPanelIconFiles[] = {{22, 24}, {2 * 22, 2 * 24}};

// The program's item in the panel's status area: a title, a small icon and a
// menu. The tray is only a view: it shows what it is given and holds no
// cycle state.
class StatusItem {
public:
    // The mouse events that SendActionOn takes, or-ed together.
    static constexpr int LeftMouseDown = 2;
    static constexpr int LeftMouseUp = 4;

    virtual ~StatusItem() = default;

    // Puts the item into the status area. False when the desktop has none.
    virtual bool CreateMenu() = 0;
    // Which mouse events open the menu (LeftMouseDown, LeftMouseUp).
    virtual void SendActionOn(int eventMask) = 0;
    virtual void SetTitle(const QString& title) = 0;
    // The widest title the item will be given: a panel that keeps the
    // title's room by it keeps its width as the minutes go by.
    virtual void SetTitleGuide(const QString& guide) { (void)guide; }
    virtual QString Title() const = 0;
    // The icon holds one picture per size of kStatusIconSizes; the smallest is
    // the logical size, the others serve denser screens and larger panels.
    virtual void SetImage(const QIcon& image) = 0;
    // Whether the item is highlighted while its menu is open. Panels do that
    // by themselves, so the items here leave it to them.
    virtual void SetHighlightMode(bool on) { (void)on; }
    virtual void SetMenu(QMenu* menu) = 0;

    // Whether the icon should carry the time left: true where the panel
    // shows the title only on hovering (or where it is not known to draw
    // it beside the icon).
    virtual bool IconCarriesTime() const { return true; }
    // Called whenever IconCarriesTime changes (the panel became known, or a
    // different one took over); the icon is then to be set again.
    virtual void OnIconCarriesTimeChanged(std::function<void()> changed) { (void)changed; }

    // Whether the desktop is GNOME Shell, which shows status items only
    // through its AppIndicator extension: asked when CreateMenu found no
    // status area, to tell the user what to do.
    virtual bool DesktopIsGnomeShell() const { return false; }
};
