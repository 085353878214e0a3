// Shared set-up of the controller's tests: settings of a human-against-computer game, a
// controller on the fake port, and clicks on squares.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "controller/CGameController.h"
#include "model/BoardGeometry.h"
#include "model/SquareText.h"
#include "plugins/nimbo/core/CNimboEvaluator.h"
#include "records/MoveListText.h"
#include "tests/controller/FakePort.h"

class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_settings.BlackPlayer = 0;  // human
        m_settings.WhitePlayer = 1;  // the standard routine
        m_settings.StartWarn = 0;
        // The question before a record is replaced has tests of its own.
        m_settings.AskSaveRecord = 0;
        m_controller = std::make_unique<CGameController>(m_port, m_settings, m_evaluator);
        m_controller->Initialise();
    }
    CGameController& C() { return *m_controller; }
    CGameRecord& R() { return m_controller->Record(); }
    // A left click in the middle of the square.
    void Click(int x, int y, bool ctrl = false, bool shift = false) {
        C().OnLeftButtonDown(Px(x), Px(y), ctrl, shift);
        C().OnLeftButtonUp();
    }
    void RightClick(int x, int y, bool ctrl = false, bool shift = false) {
        C().OnRightButtonDown(Px(x), Px(y), ctrl, shift);
        C().OnRightButtonUp();
    }
    int Px(int square) const {
        return kBoardMargin + (square - 1) * m_port.squareSize + m_port.squareSize / 2;
    }
    // Loads a move list as the record, shown at its last move.
    void Load(const char* moves) { ASSERT_TRUE(ReadMoveListText(R(), moves)) << moves; }
    std::string Moves() const {
        std::string s;
        const CGameRecord& r = m_controller->Record();
        for (int i = 0; i < r.Length(); ++i) s += SquareText(r.Move(i).x, r.Move(i).y);
        return s;
    }

    CFakePort m_port;
    CSettings m_settings;
    orvalis::nimbo::CNimboEvaluator m_evaluator;
    std::unique_ptr<CGameController> m_controller;
};

// A controller test with a folder of its own for the files it saves and opens, removed after it.
class ControllerFileTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = std::filesystem::temp_directory_path() /
                ("orvalis-" + std::string(test->test_suite_name()) + "-" +
                 std::to_string(::getpid()) + "-" + test->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string Path(const char* name) { return (m_dir / name).string(); }
    void Write(const char* name, const std::string& text) {
        std::ofstream(Path(name), std::ios::binary) << text;
    }
    std::string Read(const char* name) {
        std::ifstream in(Path(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::filesystem::path m_dir;
};
