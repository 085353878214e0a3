// CSettingsCommands: the settings sheet and what its OK brings about.
#include "controller/CSettingsCommands.h"

#include <cstdio>

#include "controller/CGameController.h"
#include "model/UiText.h"

void CSettingsCommands::OpenSheet() {
    // The game stays stopped whether the sheet ends with OK or not.
    m_state.m_playing = 0;
    CSettings values = m_settings;
    if (!m_dialogs.SettingsSheet(values)) return;
    // Only the sheet's own values are taken: the player choice and the other dialogs' values
    // are not the sheet's to change.
    for (const CSettingField& field : kSettingFields) {
        if (field.page == CSettingPage::None) continue;
        if (field.number)
            m_settings.*field.number = values.*field.number;
        else
            m_settings.*field.text = CutSettingText(values.*field.text);
    }
    m_board.RebuildBrushes();
    m_board.Redraw();
    // A new book every time, also when the file name stayed the same: the file may have been
    // edited meanwhile.
    m_book.Release();
    m_book.Create();
    m_game.LoadBook();
    char line[128];
    std::snprintf(line, sizeof line,
                  UiText("CSettingsCommands", "定石読み込み> %d 個の定石を読み込みました").c_str(),
                  m_book.CountLines());
    m_messages.AppendOutput(line);
}
