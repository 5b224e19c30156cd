/*
 * Builds the menu bar from two tables. Each kMenus row becomes a menu. Each kItems row becomes an
 * action or separator in the menu its index names, and is appended to m_items, so m_items[i] is
 * the action of kItems[i]. Quit calls Quit::DoQuit. An Edit item applies its row's function to the
 * window's focused QLineEdit. UpdateEditItems enables each Edit item by CanRun; it runs when the
 * Edit menu is about to show, when focus moves, when the clipboard changes, and when the followed
 * field's text, selection or cursor changes.
 */
#include "settings/menubar.h"

#include "base/quit.h"
#include "base/translation.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>

namespace {

struct BarMenuRow {
    const char* name;
    const char* caption;
};

// What an item does: quit, or act on the focused text field.
enum class Command { None, Quit, Undo, Cut, Copy, Paste, Clear, SelectAll };

struct ItemRow {
    int menu; // index into kMenus
    const char* name;
    const char* caption; // "-" is a separator
    const char* shortcut;
    Command command;
    // nullptr for Quit and the separators; only Edit commands call it.
    void (*edit)(QLineEdit* field); // what an Edit command does to the field
};

// clang-format off
constexpr BarMenuRow kMenus[] = {
    {"FileMenu", QT_TRANSLATE_NOOP("OrvantiDozel", "&File")},
    {"EditMenu", QT_TRANSLATE_NOOP("OrvantiDozel", "&Edit")},
};

constexpr ItemRow kItems[] = {
    {0, "FileQuit",      QT_TRANSLATE_NOOP("OrvantiDozel", "&Quit"),       "Ctrl+Q", Command::Quit, nullptr},
    {1, "EditUndo",      QT_TRANSLATE_NOOP("OrvantiDozel", "&Undo"),       "Ctrl+Z", Command::Undo, [](QLineEdit* f) { f->undo(); }},
    {1, "UntitledMenu1", "-",           "",       Command::None, nullptr},
    {1, "EditCut",       QT_TRANSLATE_NOOP("OrvantiDozel", "Cu&t"),        "Ctrl+X", Command::Cut, [](QLineEdit* f) { f->cut(); }},
    {1, "EditCopy",      QT_TRANSLATE_NOOP("OrvantiDozel", "&Copy"),       "Ctrl+C", Command::Copy, [](QLineEdit* f) { f->copy(); }},
    {1, "EditPaste",     QT_TRANSLATE_NOOP("OrvantiDozel", "&Paste"),      "Ctrl+V", Command::Paste, [](QLineEdit* f) { f->paste(); }},
    {1, "EditClear",     QT_TRANSLATE_NOOP("OrvantiDozel", "&Delete"),     "",       Command::Clear, [](QLineEdit* f) { f->del(); }},
    {1, "UntitledMenu0", "-",           "",       Command::None, nullptr},
    {1, "EditSelectAll", QT_TRANSLATE_NOOP("OrvantiDozel", "Select &All"), "Ctrl+A", Command::SelectAll, [](QLineEdit* f) { f->selectAll(); }},
};
// clang-format on

// Whether an Edit command can act on the field (nullptr: no field).
bool CanRun(Command command, const QLineEdit* field) {
    const bool writable = field && !field->isReadOnly();
    const bool selected = field && field->hasSelectedText();
    // A field whose echo mode is not Normal, such as a masked one, never gives its text to the
    // clipboard through Cut or Copy.
    const bool revealed = field && field->echoMode() == QLineEdit::Normal;
    switch (command) {
    case Command::Undo:
        return writable && field->isUndoAvailable();
    case Command::Cut:
        return writable && selected && revealed;
    case Command::Copy:
        return selected && revealed;
    case Command::Paste:
        // Paste needs text on the clipboard; other clipboard data does not enable it.
        return writable && !QGuiApplication::clipboard()->text().isEmpty();
    case Command::Clear:
        return writable && selected;
    case Command::SelectAll:
        // Enabled only while part of a non-empty text is unselected. Example: text "abc" with "ab"
        // selected gives 2 != 3, so enabled; with all three selected, disabled.
        return field && !field->text().isEmpty() &&
               field->selectedText().size() != field->text().size();
    case Command::None:
    case Command::Quit:
        break;
    }
    return false;
}

bool IsEditCommand(Command command) {
    return command != Command::None && command != Command::Quit;
}

} // namespace

MenuBar1::MenuBar1(QWidget* parent) : QMenuBar(parent) {
    setObjectName(QStringLiteral("MenuBar1"));
    QList<QMenu*> menus;
    for (const BarMenuRow& row : kMenus) {
        QMenu* menu = addMenu(Tr(row.caption));
        menu->setObjectName(QString::fromLatin1(row.name));
        menus.append(menu);
    }
    for (const ItemRow& row : kItems) {
        QMenu* menu = menus[row.menu];
        QAction* item = nullptr;
        // A "-" caption makes a separator: it gets its object name and an m_items slot, but no
        // shortcut and no command.
        if (qstrcmp(row.caption, "-") == 0) {
            item = menu->addSeparator();
        } else {
            item = menu->addAction(Tr(row.caption));
            // An empty shortcut string gives an empty key sequence, so Delete has no shortcut.
            item->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        }
        item->setObjectName(QString::fromLatin1(row.name));
        m_items.append(item);
        if (row.command == Command::Quit) {
            // QuitRole lets Qt move the item into the platform's application menu where there is
            // one.
            item->setMenuRole(QAction::QuitRole);
            connect(item, &QAction::triggered, this, [] { Quit::DoQuit(); });
        } else if (IsEditCommand(row.command)) {
            // After the command, the items are refreshed, since undo, cut, paste and the other
            // commands change the field or the clipboard.
            connect(item, &QAction::triggered, this, [this, edit = row.edit] {
                if (QLineEdit* field = FocusedTextField())
                    edit(field);
                UpdateEditItems();
            });
        }
    }

    // The Edit items follow the focused field, its text and selection, and
    // the clipboard.
    connect(menus[1], &QMenu::aboutToShow, this, &MenuBar1::UpdateEditItems);
    // Focus moving to or from a text field changes which field the items act on.
    connect(qApp, &QApplication::focusChanged, this, &MenuBar1::UpdateEditItems);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &MenuBar1::UpdateEditItems);
    // Sets the items' starting state before any signal has fired.
    UpdateEditItems();
}

QLineEdit* MenuBar1::FocusedTextField() const {
    // The window's focus widget stays the field while one of our menus is
    // open, so a command chosen from the menu still reaches it.
    auto* field = qobject_cast<QLineEdit*>(window()->focusWidget());
    // A hidden or disabled field counts as no field, which disables every Edit item.
    if (!field || !field->isVisible() || !field->isEnabled())
        return nullptr;
    return field;
}

void MenuBar1::Follow(QLineEdit* field) {
    // The same field keeps its connections; without this check every update would drop and remake
    // them.
    if (field == m_followed)
        return;
    // The previous field's signals stop refreshing the menu once focus has left it.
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
    // Walks kItems by index, relying on m_items holding one action per row in the same order,
    // separators included.
    for (std::size_t i = 0; i < std::size(kItems); ++i) {
        if (IsEditCommand(kItems[i].command))
            m_items[qsizetype(i)]->setEnabled(CanRun(kItems[i].command, field));
    }
}
