#include "app/menuitem.h"

#include "base/translation.h"
#include "platform/unaskedwindow.h"

MyNSMenuItem::MyNSMenuItem(const MenuRow& row, App& app, QObject* parent)
    : QAction(Tr(row.caption), parent), m_row(row), m_app(app) {
    connect(this, &QAction::triggered, this, &MyNSMenuItem::Event_Action);
}

void MyNSMenuItem::Event_Action() {
    // What the command shows, the user asked for: it takes the focus.
    const UnaskedWindow::UserAction chosen;
    m_row.command(m_app, *this);
}
