#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QTabBar;

// A tab panel whose pages cover the whole panel, so that a control on a page
// keeps the position it has in the window: the page is simply shown or
// hidden with the selected tab, and each control keeps its own visibility.
class TabPanel : public QWidget {
    Q_OBJECT
public:
    TabPanel(const QStringList& titles, QWidget* parent);

    int PageCount() const;
    // Page 1 is the first tab.
    QWidget* Page(int page) const;
    void SetValue(int index);
    QTabBar* TabBar() const { return m_bar; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowSelectedPage();
    void PlaceTabBar();
    QRect PaneRect() const;

    QTabBar* m_bar = nullptr;
    QList<QWidget*> m_pages;
};
