#include "settings/menubar.h"

#include "desktop/quit.h"
#include "desktop/translation.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>

namespace {

struct MenuRow {
    const char* name;
    const char* caption;
};

struct ItemRow {
    int menu; // index into kMenus
    const char* name;
    const char* caption; // "-" is a separator
    const char* shortcut;
};

// clang-format off
constexpr MenuRow kMenus[] = {
    {"FileMenu", "&File"},
    {"EditMenu", "&Edit"},
};

constexpr ItemRow kItems[] = {
    {0, "FileQuit",      "&Quit",      "Ctrl+Q"},
    {1, "EditUndo",      "&Undo",      "Ctrl+Z"},
    {1, "UntitledMenu1", "-",          ""},
    {1, "EditCut",       "Cu&t",       "Ctrl+X"},
    {1, "EditCopy",      "&Copy",      "Ctrl+C"},
    {1, "EditPaste",     "&Paste",     "Ctrl+V"},
    {1, "EditClear",     "&Delete",    ""},
    {1, "UntitledMenu0", "-",          ""},
    {1, "EditSelectAll", "Select &All", "Ctrl+A"},
};
// clang-format on

bool IsEditCommand(const QString& name) {
    return name.startsWith(QLatin1String("Edit")) && name != QLatin1String("EditMenu");
}

} // namespace

MenuBar1::MenuBar1(QWidget* parent) : QMenuBar(parent) {
    setObjectName(QStringLiteral("MenuBar1"));
    QList<QMenu*> menus;
    for (const MenuRow& row : kMenus) {
        QMenu* menu = addMenu(Tr(row.caption));
        menu->setObjectName(QString::fromLatin1(row.name));
        menus.append(menu);
    }
    for (const ItemRow& row : kItems) {
        QMenu* menu = menus[row.menu];
        const QString name = QString::fromLatin1(row.name);
        QAction* item = nullptr;
        if (qstrcmp(row.caption, "-") == 0) {
            item = menu->addSeparator();
        } else {
            item = menu->addAction(Tr(row.caption));
            item->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        }
        item->setObjectName(name);
        if (name == QLatin1String("FileQuit")) {
            item->setMenuRole(QAction::QuitRole);
            connect(item, &QAction::triggered, this, [] { Quit::DoQuit(); });
        } else if (IsEditCommand(name) && !item->isSeparator()) {
            connect(item, &QAction::triggered, this, [this, name] { RunEditCommand(name); });
        }
    }

    // The Edit items follow the focused field, its text and selection, and
    // the clipboard.
    connect(menus[1], &QMenu::aboutToShow, this, &MenuBar1::UpdateEditItems);
    connect(qApp, &QApplication::focusChanged, this, &MenuBar1::UpdateEditItems);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &MenuBar1::UpdateEditItems);
    UpdateEditItems();
}

QAction* MenuBar1::Item(const char* name) const {
    return findChild<QAction*>(QString::fromLatin1(name));
}

QLineEdit* MenuBar1::FocusedTextField() const {
    // The window's focus widget stays the field while one of our menus is
    // open, so a command chosen from the menu still reaches it.
    auto* field = qobject_cast<QLineEdit*>(window()->focusWidget());
    if (!field || !field->isVisible() || !field->isEnabled())
        return nullptr;
    return field;
}

void MenuBar1::Follow(QLineEdit* field) {
    if (field == m_followed)
        return;
    for (const QMetaObject::Connection& connection : m_followConnections)
        disconnect(connection);
    m_followConnections.clear();
    m_followed = field;
    if (!field)
        return;
    m_followConnections << connect(field, &QLineEdit::textChanged, this, &MenuBar1::UpdateEditItems)
                        << connect(field, &QLineEdit::selectionChanged, this,
                                   &MenuBar1::UpdateEditItems)
                        << connect(field, &QLineEdit::cursorPositionChanged, this,
                                   &MenuBar1::UpdateEditItems);
}

void MenuBar1::UpdateEditItems() {
    QLineEdit* field = FocusedTextField();
    Follow(field);
    const bool writable = field && !field->isReadOnly();
    const bool selected = field && field->hasSelectedText();
    const bool revealed = field && field->echoMode() == QLineEdit::Normal;
    const QString clip = QGuiApplication::clipboard()->text();
    const struct {
        const char* name;
        bool enabled;
    } states[] = {
        {"EditUndo", writable && field->isUndoAvailable()},
        {"EditCut", writable && selected && revealed},
        {"EditCopy", selected && revealed},
        {"EditPaste", writable && !clip.isEmpty()},
        {"EditClear", writable && selected},
        {"EditSelectAll",
         field && !field->text().isEmpty() && field->selectedText().size() != field->text().size()},
    };
    for (const auto& state : states) {
        if (QAction* item = Item(state.name))
            item->setEnabled(state.enabled);
    }
}

void MenuBar1::RunEditCommand(const QString& name) {
    QLineEdit* field = FocusedTextField();
    if (!field)
        return;
    if (name == QLatin1String("EditUndo"))
        field->undo();
    else if (name == QLatin1String("EditCut"))
        field->cut();
    else if (name == QLatin1String("EditCopy"))
        field->copy();
    else if (name == QLatin1String("EditPaste"))
        field->paste();
    else if (name == QLatin1String("EditClear"))
        field->del();
    else if (name == QLatin1String("EditSelectAll"))
        field->selectAll();
    UpdateEditItems();
}
