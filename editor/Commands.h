#pragma once
// The document window's commands: one table of rows keyed by handler name. Menus, palette pages,
// toolbar and short-cuts name a row and are bound to it once, when they are built; a name
// without a row stops the program at that moment with a message that names it.
//
// Adding a command: write its function (a TEditForm member, or a `void F(TagWriter&)` beside its
// dialog) and add one row to kCommands in Commands.cpp, e.g.
//     {"ItemTable1Click", element<ItemTable1Click>},
//     {"Redo1Click", own<&TEditForm::Redo1Click>},
// then name the handler in the menu, palette or toolbar table of CommandSurface.cpp.

#include <QLatin1StringView>
#include <QStringList>

#include <span>

class QAction;

namespace vek
{

class TEditForm;

struct Command {
    const char* handler; // "ItemTable1Click", "Save1Click", "StructBtnClick" ...
    // Runs the command in a window; item is the menu item that asked, or nullptr.
    void (*run)(TEditForm& window, QAction* item);
    bool checkable = false; // its menu items carry a check mark
};

// Every row.
std::span<const Command> commands();

// The row of a handler name. A name without a row is a fault of the program's own tables: it
// ends the program with a message naming it.
const Command& command(QLatin1StringView handler);

// The status-bar text of each palette page.
const QStringList& PageNames();

} // namespace vek
