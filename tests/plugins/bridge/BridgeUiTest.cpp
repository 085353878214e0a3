// The bridge's settings dialog: it shows the settings, gives them back as edited, and its
// "テスト" button reports the engine's name and version or the exact failure.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "plugins/bridge/CBridgeSetupDialog.h"

using orvalis::bridge::CBridgeSettings;
using orvalis::bridge::CBridgeSetupDialog;

namespace {

// Drives the settings dialog without showing it and finds its widgets by object name, so a renamed
// widget fails the tests. The first test fills the dialog from a settings value, edits two widgets
// and reads the result through Chosen. The second clicks the button and reads the label it writes.
TEST(BridgeDialog, ShowsAndReturnsTheSettings) {
    CBridgeSettings settings;
    settings.m_command = "/usr/games/gtp-rhino -l 4";
    settings.m_protocol = 1;
    settings.m_depth = 9;
    settings.m_name = "サイ";
    CBridgeSetupDialog dialog(nullptr, "Rhino", settings);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("設定 - Rhino"));
    auto* command = dialog.findChild<QLineEdit*>(QStringLiteral("Command"));
    auto* protocol = dialog.findChild<QComboBox*>(QStringLiteral("Protocol"));
    auto* depth = dialog.findChild<QSpinBox*>(QStringLiteral("Depth"));
    ASSERT_TRUE(command && protocol && depth);
    EXPECT_EQ(command->text(), QStringLiteral("/usr/games/gtp-rhino -l 4"));
    EXPECT_EQ(protocol->currentText(), QStringLiteral("NBoard"));
    EXPECT_EQ(depth->value(), 9);
    command->setText(QStringLiteral("  engine --fast  "));
    protocol->setCurrentIndex(0);
    const CBridgeSettings chosen = dialog.Chosen();
    // The outer spaces are trimmed and the inner one stays. The depth, which was not edited, and
    // the name must come back as they were passed in.
    EXPECT_EQ(chosen.m_command, "engine --fast");
    EXPECT_EQ(chosen.m_protocol, 0);
    EXPECT_EQ(chosen.m_depth, 9);
    EXPECT_EQ(chosen.m_name, "サイ");
}

TEST(BridgeDialog, TestButtonReportsTheEngineOrTheFailure) {
    const struct {
        std::string command;
        const char* shown;
    } cases[] = {
        {std::string(FAKE_GTP_ENGINE) + " --name 'Test <b>Engine</b>'",
         "成功: Test <b>Engine</b> 1.0"},
        {"/nonexistent/engine",
         "失敗: エンジンを起動できません: /nonexistent/engine: No such file or directory"},
    };
    for (const auto& c : cases) {
        CBridgeSettings settings;
        settings.m_command = c.command;
        CBridgeSetupDialog dialog(nullptr, "Bridge", settings);
        auto* test = dialog.findChild<QPushButton*>(QStringLiteral("Test"));
        auto* result = dialog.findChild<QLabel*>(QStringLiteral("TestResult"));
        ASSERT_TRUE(test && result);
        EXPECT_EQ(test->text(), QStringLiteral("テスト"));
        // The label is read right after the click, so the engine must have answered or failed
        // before click returns.
        test->click();
        EXPECT_EQ(result->text(), QString::fromUtf8(c.shown));
        // With QLabel's automatic format the tags in the engine's name would be rendered as rich
        // text. text() returns the same string either way, so the format needs its own check.
        EXPECT_EQ(result->textFormat(), Qt::PlainText);
    }
}

}  // namespace
