// The check every plug-in makes before it shows a window: whether widgets exist at all and
// whether the host's window may own a dialog of the plug-in now.
#pragma once

#include "players/contract/PluginExport.h"

class QWidget;

// True when a QApplication exists (a QCoreApplication alone has no widgets).
bool PluginHasWidgets();

// The host's window when a dialog or message box may be shown over it now: the handle is not
// null, widgets exist and the call runs on the GUI thread. Null otherwise (a command-line
// host, a test, a move request on a worker thread), and the plug-in then shows nothing.
QWidget* PluginWindowOwner(OrvalisWindow window);
