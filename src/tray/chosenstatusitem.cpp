/*
 * Picks between the bus-based status item and the toolkit's tray icon when the menu is first
 * created, then forwards each setting to whichever one was made. Every setter stores its value
 * first, so anything set before CreateMenu is replayed onto the new item, and later calls go
 * straight through. Two environment variables can force the kind of item and whether the icon
 * carries the time; both are read through EnvironmentChoice, which also reports unknown values on
 * standard error.
 */
#include "tray/chosenstatusitem.h"

#include "tray/panelhost.h"
#include "tray/snistatusitem.h"
#include "tray/statusarea.h"
#include "tray/traystatusitem.h"

#include <QDBusConnection>
#include <QMenu>
#include <QSystemTrayIcon>

#include <cstdio>
#include <initializer_list>

ChosenStatusItem::ChosenStatusItem(int waitMs, const QDBusConnection& bus)
    : m_waitMs(waitMs), m_bus(bus), m_forcedIconTime(ForcedIconTime()) {}

ChosenStatusItem::~ChosenStatusItem() = default;

namespace {

// Which of the choices the environment variable names (blanks and case
// aside): its index, or -1 when it is unset, "auto" or unknown. An unknown
// value is said on the standard error, with what is done instead.
int EnvironmentChoice(const char* variable, std::initializer_list<const char*> choices,
                      const char* instead) {
    // For example " SNI " becomes "sni" and matches index 0, while "Xembed" matches index 1.
    const QString wanted = qEnvironmentVariable(variable).trimmed().toLower();
    QStringList known;
    for (const char* choice : choices) {
        // known only ever holds the choices before a match, but it is printed only when nothing
        // matched, and by then it holds all of them.
        if (wanted == QLatin1String(choice))
            return int(known.size());
        known << QLatin1String(choice);
    }
    if (!wanted.isEmpty() && wanted != QLatin1String("auto"))
        std::fprintf(stderr, "orvanti-dozel: %s=%s is not one of %s, auto; %s\n", variable,
                     qPrintable(wanted), qPrintable(known.join(QStringLiteral(", "))), instead);
    return -1;
}

} // namespace

ChosenStatusItem::Kind ChosenStatusItem::Forced() {
    switch (EnvironmentChoice("ORVANTI_DOZEL_TRAY", {"sni", "xembed"}, "choosing by the desktop")) {
    case 0:
        return Kind::Sni;
    case 1:
        return Kind::XEmbed;
    default:
        return Kind::Auto;
    }
}

std::optional<bool> ChosenStatusItem::ForcedIconTime() {
    const int choice =
        EnvironmentChoice("ORVANTI_DOZEL_ICON_TIME", {"on", "off"}, "choosing by the panel");
    if (choice < 0)
        return std::nullopt;
    return choice == 0;
}

ChosenStatusItem::Kind ChosenStatusItem::Wait(Kind wanted) {
    const QDBusConnection& bus = m_bus;
    const auto sni = [&] {
        return bus.isConnected() && SniStatusItem::WatcherPresent(bus);
    };
    const auto xembed = [] {
        return QSystemTrayIcon::isSystemTrayAvailable();
    };
    // Kind::Auto also means "nothing found yet": with wanted Sni only the watcher counts, and with
    // Auto the watcher is preferred over the tray.
    const auto found = [&]() -> Kind {
        if (wanted != Kind::XEmbed && sni())
            return Kind::Sni;
        // Looked at only without a watcher: the toolkit remembers its first
        // answer about the bus.
        if (wanted == Kind::Auto && xembed())
            return Kind::XEmbed;
        return Kind::Auto;
    };
    // Waits up to m_waitMs until found() sees something, then asks once more, so a timeout still
    // yields a result (Auto when nothing appeared).
    StatusArea::WaitFor(
        m_waitMs, [&] { return found() != Kind::Auto; }, &bus);
    return found();
}

bool ChosenStatusItem::CreateMenu() {
    if (m_item)
        return true;
    const Kind forced = Forced();
    // A forced XEmbed skips this wait and gives the wait to the tray item instead; a tray item
    // chosen after Wait gets 0 because the waiting is already done.
    const Kind kind = forced == Kind::XEmbed ? Kind::XEmbed : Wait(forced);
    if (kind == Kind::Sni)
        m_item = std::make_unique<SniStatusItem>(m_bus);
    else if (kind == Kind::XEmbed)
        m_item = std::make_unique<TrayStatusItem>(forced == Kind::XEmbed ? m_waitMs : 0);
    // A failed creation drops the item, so a later CreateMenu call chooses again from scratch.
    if (!m_item || !m_item->CreateMenu()) {
        m_item.reset();
        return false;
    }
    // Null title, guide and image are not passed on. With a forced icon-time answer, the callback
    // is not handed over.
    if (m_iconCarriesTimeChanged && !m_forcedIconTime)
        m_item->OnIconCarriesTimeChanged(m_iconCarriesTimeChanged);
    m_item->SendActionOn(m_eventMask);
    if (!m_image.isNull())
        m_item->SetImage(m_image);
    if (!m_titleGuide.isNull())
        m_item->SetTitleGuide(m_titleGuide);
    if (!m_title.isNull())
        m_item->SetTitle(m_title);
    if (m_menu)
        m_item->SetMenu(m_menu);
    return true;
}

void ChosenStatusItem::SendActionOn(int eventMask) {
    m_eventMask = eventMask;
    if (m_item)
        m_item->SendActionOn(eventMask);
}

void ChosenStatusItem::SetTitle(const QString& title) {
    m_title = title;
    if (m_item)
        m_item->SetTitle(title);
}

void ChosenStatusItem::SetTitleGuide(const QString& guide) {
    m_titleGuide = guide;
    if (m_item)
        m_item->SetTitleGuide(guide);
}

void ChosenStatusItem::SetImage(const QIcon& image) {
    m_image = image;
    if (m_item)
        m_item->SetImage(image);
}

void ChosenStatusItem::SetMenu(QMenu* menu) {
    m_menu = menu;
    if (m_item)
        m_item->SetMenu(menu);
}

bool ChosenStatusItem::DesktopIsGnomeShell() const {
    return PanelHost::GnomeShellOnBus(m_bus);
}

bool ChosenStatusItem::IconCarriesTime() const {
    if (m_forcedIconTime)
        return *m_forcedIconTime;
    // Without an item the answer is true.
    return !m_item || m_item->IconCarriesTime();
}

void ChosenStatusItem::OnIconCarriesTimeChanged(std::function<void()> changed) {
    m_iconCarriesTimeChanged = std::move(changed);
    // A forced choice never changes.
    if (m_item && !m_forcedIconTime)
        m_item->OnIconCarriesTimeChanged(m_iconCarriesTimeChanged);
}
