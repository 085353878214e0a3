// CNewGameDialog: a game against the computer in one step — the user's colour and the opponent
// among the players found (the standard routine and every plug-in of the search directories),
// with the opponent's own settings (where the engines keep their strength presets) a button
// away; OK starts the game.
#pragma once

#include <QDialog>
#include <string>

#include "players/CPluginCatalog.h"
#include "players/IPlayerMessages.h"

class QListWidget;
class QPushButton;
class QRadioButton;

class CNewGameDialog : public QDialog {
    Q_OBJECT
public:
    // programDir: the program's own directory, searched after the user's search directories.
    CNewGameDialog(std::string programDir, QWidget* parent = nullptr);

    // Fills the list and selects the members' choice (a plug-in no longer found falls back to
    // the standard routine).
    void OnInitDialog();
    // OK: the choice into the members, then closes.
    void accept() override;

    CPluginCatalog m_catalog;
    // The interface to the command: set before the dialog runs, read after OK.
    int m_humanColor = 0;        // BLACK or WHITE
    int m_opponentPlugin = 0;    // 0 the standard routine, 1 the plug-in at the path
    std::string m_opponentPath;  // the chosen plug-in file

    QListWidget* Opponents() const { return m_opponents; }
    QRadioButton* BlackButton() const { return m_black; }
    QRadioButton* WhiteButton() const { return m_white; }
    QPushButton* SettingsButton() const { return m_settings; }

private:
    class CSetupMessages : public IPlayerMessages {
    public:
        explicit CSetupMessages(CNewGameDialog& dialog) : m_dialog(dialog) {}
        void ShowInformation(const std::string& text, const std::string& caption) override;
        void ShowMessage(const std::string& text) override;
        void AppendOutput(const std::string&) override {}

    private:
        CNewGameDialog& m_dialog;
    };

    // The opponent's own settings dialog, for a plug-in.
    void OnSettings();
    void UpdateSettingsButton();

    std::string m_programDir;
    CSetupMessages m_setupMessages;
    QRadioButton* m_black;
    QRadioButton* m_white;
    QListWidget* m_opponents;
    QPushButton* m_settings;
};

// Runs the dialog on the members' values; false on cancel.
bool RunNewGameDialog(const std::string& programDir, QWidget* parent, int& humanColor,
                      int& opponentPlugin, std::string& opponentPath);
