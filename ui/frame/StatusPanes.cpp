// Status pane texts.
#include "StatusPanes.h"

#include <cstdio>

#include "CGameController.h"

namespace {
// Fractions of a second are cut off and minutes never roll over into hours: 3725.9 gives "62:05".
QString Clock(double seconds) {
    const int whole = static_cast<int>(seconds);
    return QString::asprintf("%02d:%02d", whole / 60, whole % 60);
}
}  // namespace

std::array<QString, 5> StatusPaneTexts(CGameController& c, const CSettings& s) {
    CGameRecord& r = c.Record();
    const bool over = r.IsGameOver() != 0;
    const int black = r.Count(BLACK);
    const int white = r.Count(WHITE);
    std::array<QString, 5> texts;
    // Setup mode outranks a finished game, which outranks the side to move; a turn value other
    // than WHITE reads as black.
    texts[0] = c.m_setupMode ? "設定" : over ? "終局" : c.m_turn == WHITE ? "白番" : "黒番";
    texts[1] = QString::asprintf("●%02d ○%02d", black, white);
    // The empty-square count is shown even in setup or after the end, while the move number gives
    // way to "--" there. Current() of 0 reads "01".
    if (s.ShowStatusSpace)
        texts[2] = QString::asprintf("%02d", 64 - black - white);
    else if (c.m_setupMode || over)
        texts[2] = "--";
    else
        texts[2] = QString::asprintf("%02d", r.Current() + 1);
    texts[3] = "●" + Clock(c.m_blackTime) + " ○" + Clock(c.m_whiteTime);
    texts[4] = s.ShowState ? QString::asprintf("%+02.2f", static_cast<double>(c.m_evalValue))
                           : QString("+?.??");
    return texts;
}

std::array<QString, 5> StatusPaneSizingTexts() {
    return {"黒番", "●02 ○02", "60", "●00:00 ○00:00", "+00.00"};
}
