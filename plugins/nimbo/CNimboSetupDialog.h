// Nimbo's windows: the settings dialog "設定 - Nimbo", the checks its OK button makes, the
// message boxes of the settings and of the joseki file, and the look of its progress strip.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "plugins/common/CPluginProgressStrip.h"
#include "plugins/nimbo/CNimboSettings.h"

class QCheckBox;
class QLineEdit;
class QWidget;

// The progress strip is 24 pixels high and its edit fills it.
inline constexpr CProgressStripShape kNimboProgressStrip{24, 0, "NimboProgress"};

// A number as the dialog reads an edit: optional blanks, an optional sign and decimal digits;
// anything else, or a number beyond 32 bits, reads as 0.
int ReadDialogNumber(const QString& text);

// Which check of the OK button failed.
enum class CNimboNumbersCheck { Passed, Depth, KansakiDepth, HisshoDepth };

// Checks the three numbers in order and applies each to `settings` as soon as it passes, so
// the values before a failed check stay applied: Depth >= 3, KansakiDepth >= 0,
// HisshoDepth >= KansakiDepth.
CNimboNumbersCheck ApplyNimboNumbers(int depth, int kansakiDepth, int hisshoDepth,
                                     CNimboSettings& settings);
// The message of a failed check (UTF-8); empty for Passed.
const char* NimboCheckMessage(CNimboNumbersCheck check);

// Shows an error message box titled `title` owned by `parent`.
using NimboErrorBox =
    std::function<void(QWidget* parent, const QString& title, const QString& text)>;
void ShowNimboError(QWidget* parent, const QString& title, const QString& text);

// The settings dialog. It works on the loaded library's settings themselves: the numbers
// that pass OK's checks are applied at once, the switches and the file name when all pass.
class CNimboSetupDialog : public QDialog {
public:
    CNimboSetupDialog(QWidget* parent, CNimboSettings& settings,
                      NimboErrorBox error = ShowNimboError);

    // The three strength buttons: fill the number edits only.
    void FillStrength(int depth);

    void accept() override;

private:
    CNimboSettings& m_settings;
    NimboErrorBox m_error;
    QLineEdit* m_depth;
    QLineEdit* m_kansakiDepth;
    QLineEdit* m_hisshoDepth;
    QCheckBox* m_showProgress;
    QCheckBox* m_maemukiCut;
    QCheckBox* m_useJoseki;
    QCheckBox* m_clientJoseki;
    QLineEdit* m_josekiFile;
};

// RvsSetup: runs the dialog modally over `window`; after OK writes the settings (a failure
// shows "レジストリへの登録に失敗しました"). 0 after Cancel, else 1.
int RunNimboSetup(QWidget* window, CNimboSettings& settings,
                  const std::function<bool(const CNimboSettings&)>& write = WriteNimboSettings,
                  NimboErrorBox error = ShowNimboError);

// The box of a joseki file that could not be loaded: `line` 0 when the file was not found,
// else the rejected line.
void ShowJosekiError(QWidget* window, int line, const NimboErrorBox& error = ShowNimboError);
