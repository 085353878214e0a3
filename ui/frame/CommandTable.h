// The command table (each command's id, owner, check mark, label, keys, prompt, tooltip and
// icon), the menu bar, the status bar's menu, the toolbars and the board's context menu: the frame
// builds its actions from them. Adding a command is a row here, its place in a menu, and the
// function that carries it out (the controller's or the frame's binding list).
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include "controller/CommandId.h"

// Who carries a command out.
enum class CCommandOwner {
    Controller,  // the game controller: it also answers whether the command is enabled
    Frame,       // the main frame itself (bars, output window, help, About, exit)
    None,        // not part of this build yet: shown in the menus, always disabled
};

struct CCommandInfo {
    CommandId id;
    CCommandOwner owner;
    bool checkable;
    const char* label;   // with its "&" mnemonic
    const char* shown;   // the shortcut text shown in the menu ("" for none)
    const char* keys;    // accelerator keys for QKeySequence, ";"-separated ("" for none)
    const char* prompt;  // the status-bar prompt ("" for the status bar's own menu)
    const char* tooltip;
    const char* icon = nullptr;  // the SVG file of resources/icons, or none
    // Where the texts stand in the translation files: the status bar's menu keeps its texts
    // under the frame's name.
    const char* context = "CommandTable";
};

// Every command, in the order of the menu bar, then those of the status bar's menu.
const QList<CCommandInfo>& CommandTable();
// The row of a command; null for an id that is not in the table.
const CCommandInfo* CommandRow(CommandId id);
// The accelerator keys of a command.
QList<QKeySequence> CommandKeys(const CCommandInfo& info);
// A text of these tables (label, prompt, tooltip, title) in the user's language.
QString CommandText(const char* text, const char* context = "CommandTable");
// "label\tshown" as a menu shows it.
QString MenuText(const CCommandInfo& info);

// Stands between the commands of a menu or toolbar for a separator line.
inline constexpr CommandId kSeparator = CommandId{0};

// An entry of a menu-bar popup: a command, a separator, or a command of a submenu of that title
// (entries side by side with one title share the submenu).
struct CMenuEntry {
    // A command stands for its entry, so that a popup lists plain ids.
    CMenuEntry(CommandId command, const char* submenuTitle = nullptr)
        : id(command), submenu(submenuTitle) {}
    CommandId id;
    const char* submenu;
};
struct CMenuPopup {
    const char* title;
    QList<CMenuEntry> items;
    const char* context = "CommandTable";  // of the title and the submenus' titles
};
const QList<CMenuPopup>& MenuBar();
// The status bar's right-click menu (its title is not shown).
const CMenuPopup& StatusMenu();
// The toolbars' buttons in order.
const QList<CommandId>& MainToolbarButtons();
const QList<CommandId>& SetupToolbarButtons();
// The board's right-click menu outside a game: its own labels, the command's action otherwise.
struct CContextItem {
    CommandId id;
    const char* text = nullptr;
};
const QList<CContextItem>& BoardContextMenuItems();
