// IDialogPort: the modal dialogs of the commands — the game's result, record playback, the
// evaluation list, the players and the settings sheet. User-interface thread only.
#pragma once

#include <string>
#include <vector>

class CSettings;

class IDialogPort {
public:
    virtual ~IDialogPort() = default;
    // The result dialog; true when the user asks for a new game.
    virtual bool GameEndDialog(const std::string& caption, const std::string& text) = 0;
    // The playback dialog on the start choice (0 first move, 1 current position) and the
    // interval; false on cancel.
    virtual bool PlayRecordDialog(int& startChoice, int& interval) = 0;
    // The evaluation list: square numbers (column + 9 * row) and values in hundredths, at the
    // same index, in list order. True with the chosen square on 着手, false on cancel.
    virtual bool EvaluationDialog(const std::vector<int>& squares, const std::vector<int>& values,
                                  int& chosen) = 0;
    // The player dialog on copies of the six player settings; false on cancel.
    virtual bool PlayerSettingsDialog(int& blackPlayer, int& whitePlayer, int& blackConnect,
                                      int& whiteConnect, std::string& blackName,
                                      std::string& whiteName) = 0;
    // The new-game dialog on the user's colour (BLACK or WHITE) and the computer opponent
    // (plug-in flag and file, as the player settings hold them); false on cancel.
    virtual bool NewGameDialog(int& humanColor, int& opponentConnect,
                               std::string& opponentName) = 0;
    // The settings sheet on a copy of the settings; true on OK with the copy as the sheet left
    // it, false on cancel.
    virtual bool SettingsSheet(CSettings& settings) = 0;
};
