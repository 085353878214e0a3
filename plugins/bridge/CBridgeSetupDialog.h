// The bridge's settings dialog: the engine's command line, its protocol, its strength, the
// name shown for it, the time limit, and "テスト", which starts the engine with what the
// dialog shows and reports its name and version or the exact failure.
//
// Threads: a window: made, shown and destroyed on the GUI thread only.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <string>

#include "plugins/bridge/CBridgeSettings.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace orvalis::bridge {

class CBridgeSetupDialog : public QDialog {
public:
    // `group`: the settings group, shown in the title.
    CBridgeSetupDialog(QWidget* parent, const std::string& group, const CBridgeSettings& settings);

    // The settings as the dialog shows them.
    CBridgeSettings Chosen() const;
    // "テスト": runs the engine with Chosen() and shows the outcome (also returned, UTF-8).
    QString RunTest();

private:
    CBridgeSettings m_base;
    QLineEdit* m_command;
    QComboBox* m_protocol;
    QSpinBox* m_depth;
    QSpinBox* m_seconds;
    QLineEdit* m_name;
    QSpinBox* m_timeout;
    QLabel* m_result;
};

// RvsSetup: runs the dialog modally over `window`; after OK `settings` takes the dialog's
// values and `write` stores them (a failure shows "レジストリへの登録に失敗しました").
// 0 after Cancel, else 1.
int RunBridgeSetup(QWidget* window, const std::string& group, CBridgeSettings& settings,
                   const std::function<bool(const CBridgeSettings&)>& write);

}  // namespace orvalis::bridge
