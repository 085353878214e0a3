// IMessagePort: what the user is told and asked — message boxes and questions, the output
// window (its lines come from IPlayerMessages, which the players share) and sounds.
// User-interface thread only.
#pragma once

#include <string>

#include "players/IPlayerMessages.h"

enum class CUiButtons { Ok, YesNo, YesNoCancel };
enum class CUiIcon { None, Information, Question, Warning, Error };
enum class CUiAnswer { Ok, Yes, No, Cancel };

class IMessagePort : public IPlayerMessages {
public:
    // A modal message box with the program's caption (the application title).
    virtual CUiAnswer Ask(const std::string& text, CUiButtons buttons, CUiIcon icon) = 0;
    // Shows the output window if it is hidden, and lets it paint at once.
    virtual void ShowOutputWindow() = 0;
    virtual void Beep() = 0;
    // Plays a wave file without waiting for it.
    virtual void PlaySoundFile(const std::string& path) = 0;
};
