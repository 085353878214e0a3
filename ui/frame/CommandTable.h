// The program's command vocabulary: every menu item and toolbar button with its id, label,
// shortcut, prompt and tooltip, declared once; menus, toolbars and the status prompts are
// built from it.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

struct CCommandInfo {
    int id;
    const char* label;     // with its "&" mnemonic
    const char* shown;     // the shortcut text shown in the menu ("" for none)
    const char* keys;      // accelerator keys for QKeySequence, ";"-separated ("" for none)
    const char* prompt;    // the status-bar prompt
    const char* tooltip;
};

// The frame's own commands besides the board window's (controller/CommandId.h).
enum FrameCommand : int {
    ID_APP_EXIT = 57665,
    ID_APP_ABOUT = 57664,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
    ID_VIEW_OUTPUT = 32841,
    ID_HELP_USING = 32846,
    ID_WEB_HOME = 32862,
    ID_JOSEKI_SEARCH = 32812,
    ID_BEST_MOVE = 32815,
    ID_LOOKAHEAD = 32847,
    ID_EVALUATE = 32851,
    ID_ENDGAME_ANALYSIS = 32845,
    ID_STATUS_SHOW_VALUE = 32860,
    ID_STATUS_EMPTY_SQUARES = 32856,
    ID_STATUS_MOVE_NUMBER = 32857,
    ID_STATUS_HIDE = 32861,
};

// Every command of the menu bar, in no particular order.
const QList<CCommandInfo>& CommandTable();
const CCommandInfo* FindCommand(int id);
// The accelerator keys of a command.
QList<QKeySequence> CommandKeys(const CCommandInfo& info);
// "label\tshown" as a menu shows it.
QString MenuText(const CCommandInfo& info);

// The menu bar: popups with their command ids in order; 0 is a separator, -1 opens the
// "Web の表示(&W)" submenu.
struct CMenuPopup {
    const char* title;
    QList<int> items;
};
const QList<CMenuPopup>& MenuBar();
// The toolbars' buttons in order; 0 is a separator.
const QList<int>& MainToolbarButtons();
const QList<int>& SetupToolbarButtons();
