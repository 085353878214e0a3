// Pelko's windows: the settings dialog "Pelko RVS オプション設定", the checks its OK button
// makes, the error boxes titled "ｴﾗｰ", and the look of its progress strip.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "plugins/common/CPluginProgressStrip.h"
#include "plugins/pelko/CPelkoSettings.h"

class QCheckBox;
class QLineEdit;
class QWidget;

// The progress strip is 20 pixels high, its edit 2 pixels narrower and lower.
inline constexpr CProgressStripShape kPelkoProgressStrip{20, 2, "PelkoProgress"};

// A number as the dialog reads an edit: optional blanks, an optional sign and decimal digits;
// anything else, or a number beyond 32 bits, reads as 0.
int ReadPelkoNumber(const QString& text);

// Which check of the OK button failed.
enum class CPelkoNumbersCheck { Passed, Depth, Perfect };

// Depth must lie in 1..16 and is applied at once; then Perfect must lie in 1..24.
CPelkoNumbersCheck ApplyPelkoNumbers(int depth, int perfect, CPelkoSettings& settings);
// The message of a failed check (UTF-8); empty for Passed.
const char* PelkoCheckMessage(CPelkoNumbersCheck check);

// Shows an error box ("ｴﾗｰ", error icon) owned by `parent`.
using PelkoErrorBox = std::function<void(QWidget* parent, const QString& text)>;
void ShowPelkoError(QWidget* parent, const QString& text);

// The settings dialog on the loaded library's settings themselves: Depth is applied as soon
// as it passes, Perfect and the switches when both numbers pass.
class CPelkoSetupDialog : public QDialog {
public:
    CPelkoSetupDialog(QWidget* parent, CPelkoSettings& settings,
                      PelkoErrorBox error = ShowPelkoError);

    // A strength button: fills the two edits only.
    void FillStrength(int depth, int perfect);

    void accept() override;

private:
    CPelkoSettings& m_settings;
    PelkoErrorBox m_error;
    QLineEdit* m_depth;
    QLineEdit* m_perfect;
    QCheckBox* m_showProgress;
    QCheckBox* m_useJoseki;
};

// RvsSetup: runs the dialog modally over `window`; after OK writes the settings (a failure
// shows "レジストリへの登録に失敗しました"). 0 after Cancel, else 1.
int RunPelkoSetup(QWidget* window, CPelkoSettings& settings,
                  const std::function<bool(const CPelkoSettings&)>& write = WritePelkoSettings,
                  PelkoErrorBox error = ShowPelkoError);
