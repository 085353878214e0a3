// The texts of the status bar's panes 1 to 5, recomputed from the game state whenever the
// program is idle.
#pragma once

#include <QString>
#include <array>

class CGameController;
class CSettings;

// Pane 1 side to move, 2 disc counts, 3 empty squares or move number, 4 clocks, 5 value.
std::array<QString, 5> StatusPaneTexts(CGameController& controller, const CSettings& settings);
// The texts that size panes 1 to 5.
std::array<QString, 5> StatusPaneSizingTexts();
