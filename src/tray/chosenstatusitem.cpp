#include "tray/chosenstatusitem.h"

#include "tray/snistatusitem.h"
#include "tray/traystatusitem.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

#include <cstdio>

ChosenStatusItem::ChosenStatusItem(int waitMs, const QDBusConnection& bus)
    : m_waitMs(waitMs), m_bus(bus), m_forcedIconTime(ForcedIconTime()) {}

ChosenStatusItem::~ChosenStatusItem() = default;

ChosenStatusItem::Kind ChosenStatusItem::Forced() {
    const QString wanted = qEnvironmentVariable("ORVANTI_DOZEL_TRAY").trimmed().toLower();
    if (wanted == QLatin1String("sni"))
        return Kind::Sni;
    if (wanted == QLatin1String("xembed"))
        return Kind::XEmbed;
    if (!wanted.isEmpty() && wanted != QLatin1String("auto"))
        std::fprintf(stderr,
                     "orvanti-dozel: ORVANTI_DOZEL_TRAY=%s is not one of sni, xembed, auto; "
                     "choosing by the desktop\n",
                     qPrintable(wanted));
    return Kind::Auto;
}

std::optional<bool> ChosenStatusItem::ForcedIconTime() {
    const QString wanted = qEnvironmentVariable("ORVANTI_DOZEL_ICON_TIME").trimmed().toLower();
    if (wanted == QLatin1String("on"))
        return true;
    if (wanted == QLatin1String("off"))
        return false;
    if (!wanted.isEmpty() && wanted != QLatin1String("auto"))
        std::fprintf(stderr,
                     "orvanti-dozel: ORVANTI_DOZEL_ICON_TIME=%s is not one of on, off, auto; "
                     "choosing by the panel\n",
                     qPrintable(wanted));
    return std::nullopt;
}

ChosenStatusItem::Kind ChosenStatusItem::Wait(Kind wanted) {
    const QDBusConnection& bus = m_bus;
    const auto sni = [&] {
        return bus.isConnected() && SniStatusItem::WatcherPresent(bus);
    };
    const auto xembed = [] {
        return QSystemTrayIcon::isSystemTrayAvailable();
    };
    const auto found = [&]() -> Kind {
        if (wanted != Kind::XEmbed && sni())
            return Kind::Sni;
        // Looked at only without a watcher: the toolkit remembers its first
        // answer about the bus.
        if (wanted == Kind::Auto && xembed())
            return Kind::XEmbed;
        return Kind::Auto;
    };
    Kind kind = found();
    if (kind != Kind::Auto || m_waitMs <= 0)
        return kind;

    // A watcher's arrival wakes us through the bus; the XEmbed tray has no
    // such signal and is looked for four times a second, only while we wait.
    QEventLoop loop;
    QDeadlineTimer deadline(m_waitMs);
    std::unique_ptr<QDBusServiceWatcher> watcher;
    if (bus.isConnected()) {
        watcher =
            std::make_unique<QDBusServiceWatcher>(QStringLiteral("org.kde.StatusNotifierWatcher"),
                                                  bus, QDBusServiceWatcher::WatchForRegistration);
        QObject::connect(watcher.get(), &QDBusServiceWatcher::serviceRegistered, &loop,
                         &QEventLoop::quit);
    }
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (deadline.hasExpired() || found() != Kind::Auto)
            loop.quit();
    });
    look.start(250);
    QTimer::singleShot(m_waitMs, &loop, &QEventLoop::quit);
    kind = found();
    if (kind == Kind::Auto) {
        loop.exec();
        kind = found();
    }
    return kind;
}

bool ChosenStatusItem::CreateMenu() {
    if (m_item)
        return true;
    const Kind forced = Forced();
    const Kind kind = forced == Kind::XEmbed ? Kind::XEmbed : Wait(forced);
    if (kind == Kind::Sni)
        m_item = std::make_unique<SniStatusItem>(m_bus, 0);
    else if (kind == Kind::XEmbed)
        m_item = std::make_unique<TrayStatusItem>(forced == Kind::XEmbed ? m_waitMs : 0);
    if (!m_item || !m_item->CreateMenu()) {
        m_item.reset();
        return false;
    }
    m_chosen = kind;
    if (m_iconCarriesTimeChanged && !m_forcedIconTime)
        m_item->OnIconCarriesTimeChanged(m_iconCarriesTimeChanged);
    m_item->SendActionOn(m_eventMask);
    m_item->SetHighlightMode(m_highlight);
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

void ChosenStatusItem::SetHighlightMode(bool on) {
    m_highlight = on;
    if (m_item)
        m_item->SetHighlightMode(on);
}

void ChosenStatusItem::SetMenu(QMenu* menu) {
    m_menu = menu;
    if (m_item)
        m_item->SetMenu(menu);
}

bool ChosenStatusItem::IconCarriesTime() const {
    if (m_forcedIconTime)
        return *m_forcedIconTime;
    return !m_item || m_item->IconCarriesTime();
}

void ChosenStatusItem::OnIconCarriesTimeChanged(std::function<void()> changed) {
    m_iconCarriesTimeChanged = std::move(changed);
    // A forced choice never changes.
    if (m_item && !m_forcedIconTime)
        m_item->OnIconCarriesTimeChanged(m_iconCarriesTimeChanged);
}
