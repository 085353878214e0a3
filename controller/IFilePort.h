// IFilePort: the file dialogs for records, the chooser of one game of several, and the
// clipboard's text. User-interface thread only.
#pragma once

#include <string>
#include <vector>

// One game of a file that holds several, as the chooser lists it (outside text, shown plain).
struct CUiGameRow {
    std::string black;
    std::string white;
    std::string result;
    std::string date;
    int moves = 0;
};

// What putting text on the clipboard did.
enum class CClipboardResult { Ok, NoMemory, CannotLock, CannotOpen, CannotEmpty, CannotSet };

class IFilePort {
public:
    virtual ~IFilePort() = default;
    virtual CClipboardResult SetClipboardText(const std::string& text) = 0;
    // false when the clipboard cannot be opened; `text` empty when it holds no text.
    virtual bool GetClipboardText(std::string& text, bool& hasText) = 0;
    virtual bool ClipboardHasText() = 0;

    // File dialogs for records ("*.kif", and "*.ggf" to open); false on cancel.
    virtual bool AskSavePath(const std::string& proposedName, std::string& path) = 0;
    virtual bool AskOpenPath(std::string& path) = 0;
    // The save dialog for "*.ggf"; false on cancel.
    virtual bool AskSaveGgfPath(const std::string& proposedName, std::string& path) = 0;
    // The chooser of one of the games of a file or text (besides the games listed, `refused`
    // could not be read and `notRead` were past the most that are read); true with the index
    // of the chosen row, false on cancel.
    virtual bool ChooseGame(const std::vector<CUiGameRow>& games, int refused, int notRead,
                            int& chosen) = 0;
};
