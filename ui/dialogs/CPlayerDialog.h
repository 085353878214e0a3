// CPlayerDialog: who plays black and who plays white (a person, the standard routine or a
// plug-in), with each plug-in's own settings and the search directories.
#pragma once

#include <QDialog>
#include <string>

#include "players/CPluginCatalog.h"
#include "players/IPlayerMessages.h"
#include "ui/dialogs/DialogMessageBox.h"

class QListWidget;
class QShowEvent;

class CPlayerDialog : public QDialog {
    Q_OBJECT
public:
    // programDir: the program's own directory, searched after the user's search directories.
    explicit CPlayerDialog(std::string programDir, QWidget* parent = nullptr);

    // Scans the plug-ins, fills both lists and selects each colour's row from the members
    // (a saved plug-in that is no longer found falls back to "入門用" and its plug-in flag to 0).
    // Runs each time the dialog is shown and again after the directory dialog's OK.
    void OnInitDialog();
    // OK: copies the two selections into the members, then closes.
    void accept() override;

    // Filled from the last OnInitDialog; owned for the dialog's lifetime.
    CPluginCatalog m_catalog;
    // The interface to the player-settings command: set before the dialog runs, read after OK.
    int m_blackComputer = 0;  // 0 a person, 1 a computer
    int m_whiteComputer = 0;
    std::string m_blackPath;  // the chosen plug-in file
    std::string m_whitePath;
    int m_blackPlugin = 0;  // 0 the standard routine, 1 the plug-in at the path
    int m_whitePlugin = 0;

    // Every message box of the dialog and of the plug-in settings goes through this.
    CMessageBoxFunction m_messageBox = ShowMessageBox;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // What a temporary player needs of the screen while it opens a plug-in's settings: its
    // boxes are owned by this dialog.
    class CSetupMessages : public IPlayerMessages {
    public:
        explicit CSetupMessages(CPlayerDialog& dialog) : m_dialog(dialog) {}
        void ShowInformation(const std::string& text, const std::string& caption) override;
        void ShowMessage(const std::string& text) override;
        // The dialog has no output window; opening the settings logs nothing anyway.
        void AppendOutput(const std::string&) override {}

    private:
        CPlayerDialog& m_dialog;
    };

    // One colour's members and list.
    struct CSide {
        int& computer;
        std::string& path;
        int& plugin;
        QListWidget* list;
    };
    CSide Black() { return {m_blackComputer, m_blackPath, m_blackPlugin, m_blackList}; }
    CSide White() { return {m_whiteComputer, m_whitePath, m_whitePlugin, m_whiteList}; }

    // The row the side's members stand for; clears the plug-in flag when falling back to the
    // standard routine.
    int InitialRow(const CSide& side);
    // OK for one side: the members from the list's selection.
    void ApplySelection(const CSide& side);
    void OnSettings(const CSide& side);
    void OnSwap();
    void OnDirectory();

    std::string m_programDir;
    CSetupMessages m_setupMessages;
    QListWidget* m_whiteList;
    QListWidget* m_blackList;
};

// Runs the dialog modally on the six player settings (as the settings store keeps them: the
// names are plug-in paths); true and the settings updated on OK, untouched on cancel.
bool RunPlayerDialog(const std::string& programDir, QWidget* parent, int& blackPlayer,
                     int& whitePlayer, int& blackConnect, int& whiteConnect, std::string& blackName,
                     std::string& whiteName);
