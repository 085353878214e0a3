// The command table (each command's id, owner, check mark, label, keys, prompt and tooltip), the
// menu bar, the toolbars and the board's context menu: the frame builds its actions from them.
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
    const char* prompt;  // the status-bar prompt
    const char* tooltip;
};

// Every command, in the order of the menu bar.
const QList<CCommandInfo>& CommandTable();
// The accelerator keys of a command.
QList<QKeySequence> CommandKeys(const CCommandInfo& info);
// A text of these tables (label, prompt, tooltip, title) in the user's language.
QString CommandText(const char* text);
// "label\tshown" as a menu shows it.
QString MenuText(const CCommandInfo& info);

// Stands between the commands of a menu or toolbar for a separator line.
inline constexpr CommandId kSeparator = CommandId{0};

// An entry of a menu-bar popup: a command, a separator, or a submenu of that title holding the
// one command.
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
};
const QList<CMenuPopup>& MenuBar();
// The toolbars' buttons in order.
const QList<CommandId>& MainToolbarButtons();
const QList<CommandId>& SetupToolbarButtons();
// The board's right-click menu outside a game: its own labels, the command's action otherwise.
struct CContextItem {
    CommandId id;
    const char* text = nullptr;
};
const QList<CContextItem>& BoardContextMenuItems();
