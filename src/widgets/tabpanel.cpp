/*
 * Builds a tab bar over a stack of full-size page widgets and lets the style lay out and paint the
 * tab frame. The constructor makes one page and one tab per title, and currentChanged shows the
 * page at the bar's index and hides the rest. PlaceTabBar sizes the bar from the style and
 * stretches each page over the whole panel. It runs on resize, show, and style or font changes,
 * since each can change the bar's size hint. paintEvent draws the frame in the pane rectangle the
 * style gives.
 */
#include "widgets/tabpanel.h"

#include <QEvent>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

TabPanel::TabPanel(const QStringList& titles, QWidget* parent) : QWidget(parent) {
    for (qsizetype i = 0; i < titles.size(); ++i) {
        auto* page = new QWidget(this);
        // Pages are named page1, page2 and so on, matching Page()'s one-based numbering.
        page->setObjectName(QStringLiteral("page%1").arg(i + 1));
        m_pages.append(page);
    }
    // Created after the pages, so the tabs are above them and take the clicks.
    m_bar = new QTabBar(this);
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    for (const QString& title : titles)
        m_bar->addTab(title);
    connect(m_bar, &QTabBar::currentChanged, this, &TabPanel::ShowSelectedPage);
    // The tabs were added before the connection, so this call shows the page of the tab already
    // current. With no titles the index is -1 and no page is shown.
    ShowSelectedPage();
}

int TabPanel::PageCount() const {
    return int(m_pages.size());
}

QWidget* TabPanel::Page(int page) const {
    // Numbers out of range, 0 included, give nullptr.
    return (page >= 1 && page <= m_pages.size()) ? m_pages[page - 1] : nullptr;
}

void TabPanel::SetValue(int index) {
    // Zero-based, unlike Page(): SetValue(0) selects the tab whose page is Page(1).
    m_bar->setCurrentIndex(index);
}

void TabPanel::ShowSelectedPage() {
    for (qsizetype i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setVisible(i == m_bar->currentIndex());
}

QRect TabPanel::PaneRect() const {
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    option.shape = QTabBar::RoundedNorth;
    // The bar's preferred size, capped at the panel's size, so the pane leaves room for the tabs.
    option.tabBarSize = m_bar->sizeHint().boundedTo(size());
    option.rect = rect();
    return style()->subElementRect(QStyle::SE_TabWidgetTabPane, &option, this);
}

void TabPanel::PlaceTabBar() {
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = m_bar->sizeHint().boundedTo(size());
    option.rect = rect();
    m_bar->setGeometry(style()->subElementRect(QStyle::SE_TabWidgetTabBar, &option, this));
    // The pages cover the whole panel (below the tabs in stacking order), so
    // that their controls keep window coordinates.
    for (QWidget* page : m_pages)
        page->setGeometry(rect());
}

void TabPanel::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = m_bar->sizeHint().boundedTo(size());
    option.tabBarRect = m_bar->geometry();
    // The bar reports tab rectangles in its own coordinates; shifting them by the bar's position
    // puts them in the panel's.
    option.selectedTabRect = m_bar->tabRect(m_bar->currentIndex()).translated(m_bar->pos());
    option.rect = PaneRect();
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}

void TabPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceTabBar();
}

void TabPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    PlaceTabBar();
}

void TabPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        PlaceTabBar();
}
