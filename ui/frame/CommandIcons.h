// The command icons of the menus and toolbars, and the program's own icons: SVG drawings that
// stay crisp at 16 pixels and on high-density screens.
#pragma once

#include <QIcon>

#include "controller/CommandId.h"

// The icon the command table names for a command; a null icon for commands without one.
QIcon CommandIcon(CommandId id);
// The program's icon: a board corner with a black and a white disc.
QIcon ApplicationIcon();
// The first status pane's icons: idle and busy (a computer is thinking).
QIcon IdleIcon();
QIcon BusyIcon();
