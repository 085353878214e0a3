// IPlayerMessages: what the players need of the screen (UTF-8 texts). The game controller's
// UI port provides it; tests and command-line tools implement it themselves.
#pragma once

#include <string>

class IPlayerMessages {
public:
    virtual ~IPlayerMessages() = default;
    // An information box with an OK button, owned by the main window.
    virtual void ShowInformation(const std::string& text, const std::string& caption) = 0;
    // A plain message box (OK, no icon) with the program's caption.
    virtual void ShowMessage(const std::string& text) = 0;
    // One line to the output window.
    virtual void AppendOutput(const std::string& line) = 0;
};
