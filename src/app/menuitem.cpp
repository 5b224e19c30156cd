#include "app/menuitem.h"

#include "base/translation.h"

MyNSMenuItem::MyNSMenuItem(const MenuRow& row, App& app, QObject* parent)
    : QAction(Tr(row.caption), parent), m_row(row), m_app(app) {
    connect(this, &QAction::triggered, this, &MyNSMenuItem::Event_Action);
}

void MyNSMenuItem::Event_Action() {
    m_row.command(m_app, *this);
}
