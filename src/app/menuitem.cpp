#include "app/menuitem.h"

MyNSMenuItem::MyNSMenuItem(const MenuRow& row, App& app, QObject* parent)
    : QAction(QLatin1String(row.caption), parent), m_row(row), m_app(app) {
    connect(this, &QAction::triggered, this, &MyNSMenuItem::Event_Action);
}

void MyNSMenuItem::Event_Action() {
    m_row.command(m_app, *this);
}
