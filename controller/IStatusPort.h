// IStatusPort: the status bar (first pane, busy icon, progress bar) and the mouse cursor, which
// tell the user what the program is busy with. User-interface thread only.
#pragma once

#include <string>

class IStatusPort {
public:
    virtual ~IStatusPort() = default;
    // First status pane: the text, and the busy icon (thinking) or the idle icon.
    virtual void SetStatusText(const std::string& text) = 0;
    virtual void SetBusyIcon(bool busy) = 0;
    // The progress bar of the status bar; a total of 0 hides it.
    virtual void SetProgress(int /*done*/, int /*total*/) {}
    virtual void SetWaitCursor(bool wait) = 0;
    // Sets the mouse cursor where it is, so that its shape follows the game state.
    virtual void RefreshCursor() = 0;
};
