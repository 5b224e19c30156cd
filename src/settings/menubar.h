#pragma once

#include <QMenuBar>
#include <QPointer>

class QAction;
class QLineEdit;
class QMenu;

// The preferences window's menu bar: File with Quit, and Edit with the
// commands that act on the window's focused text field. Menus and items
// carry their names as object names ("FileMenu", "FileQuit", "EditMenu",
// "EditUndo", "UntitledMenu1" and "UntitledMenu0" the separators, ...). An Edit item is
// enabled exactly when it can act on that field.
class MenuBar1 : public QMenuBar {
    Q_OBJECT
public:
    explicit MenuBar1(QWidget* parent);

    // Brings the Edit items' enabled state in line with the focused field.
    void UpdateEditItems();

private:
    QLineEdit* FocusedTextField() const;
    void Follow(QLineEdit* field);

    // The items, one for each row of the item table.
    QList<QAction*> m_items;
    QPointer<QLineEdit> m_followed;
    QList<QMetaObject::Connection> m_followConnections;
};
