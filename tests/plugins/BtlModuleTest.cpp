// A built think library loaded as the host loads it (dlopen, dlsym): its exports, its answers
// and texts in code page 932, and its about box. Built once per library, which is named by
// BTL_MODULE_NAME and found at BTL_MODULE_PATH.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "encoding/Cp932.h"
#include "players/contract/BtlInterface.h"
#include "tests/plugins/BtlBoardSupport.h"

namespace {

using btltest::Board;

using btltest::kBlack;
using btltest::kWhite;

using btltest::FromRows;

using btltest::kStart;

// Columns and rows from 0, as the libraries answer; anything off the board is not legal.
bool Legal(const Board& b, int column, int row, int own) {
    if (column < 0 || column > 7 || row < 0 || row > 7) return false;
    return btltest::Legal(b, column * 8 + row, own);
}

// What each library is expected to show and answer.
struct CThinkCase {
    const char* name;
    Board board;
    int own;
    int column, row;   // -1, -1: the host's values stay untouched
    const char* text;  // UTF-8; nullptr: any of the library's comments
};

struct CExpected {
    std::string_view name;
    const char* aboutTitle;
    std::vector<const char*> aboutTexts;  // texts the about box shows
    std::vector<std::string> comments;
    std::vector<CThinkCase> cases;
};

const CExpected& Expected() {
    // Black's a3 has no move; white a1 a2 flank nothing.
    const Board noMove = FromRows({
        "O.......",
        "O.......",
        "*.......",
        "........",
        "........",
        "........",
        "........",
        "........",
    });
    static const CExpected rilo{
        "Rilo",
        "ﾊﾞｰｼﾞｮﾝ情報 - Rilo",
        {"Orvalis Think Library - Rilo", "Copyright (C) Tindwell"},
        {"敗勢", "不利", "互角", "有利", "勝勢"},
        {
            // Ties among the four mirror-image replies go to the last square of the scan.
            {"start, black", kStart, kBlack, 5, 4, nullptr},
            {"start, white", kStart, kWhite, 5, 3, nullptr},
            // h8 takes g8 and fills the board with black: 64 + 9935.
            {"last square wins",
             FromRows({
                 "********",
                 "********",
                 "********",
                 "********",
                 "********",
                 "********",
                 "********",
                 "******O.",
             }),
             kBlack, 7, 7, "勝勢"},
            // White takes a3 with a4 in every line: 0 - 9999.
            {"no legal move", noMove, kBlack, -1, -1, "敗勢"},
        }};
    static const CExpected pipa{"Pipa",
                                "ﾊﾞｰｼﾞｮﾝ情報",
                                {"Pipa\nCopyright (C) Tindwell"},
                                {"やったあ！", "ここにしよう..."},
                                {
                                    {"start, black", kStart, kBlack, 2, 3, "ここにしよう..."},
                                    {"start, white", kStart, kWhite, 2, 4, "ここにしよう..."},
                                    {"a corner",
                                     FromRows({
                                         "........",
                                         ".O......",
                                         "..*.....",
                                         "........",
                                         "........",
                                         "........",
                                         "........",
                                         "........",
                                     }),
                                     kBlack, 0, 0, "やったあ！"},
                                    {"no legal move", noMove, kBlack, -1, -1, "ここにしよう..."},
                                }};
    return std::string_view(BTL_MODULE_NAME) == "Rilo" ? rilo : pipa;
}

class Module : public ::testing::Test {
protected:
    void SetUp() override {
        m_handle = dlopen(BTL_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_handle, nullptr) << dlerror();
        m_version = reinterpret_cast<BtlVersionProc>(dlsym(m_handle, "btl_version"));
        m_name = reinterpret_cast<BtlNameProc>(dlsym(m_handle, "btl_name"));
        m_about = reinterpret_cast<BtlAboutProc>(dlsym(m_handle, "btl_about"));
        m_think = reinterpret_cast<BtlThinkProc>(dlsym(m_handle, "btl_think"));
        ASSERT_TRUE(m_version && m_name && m_about && m_think);
    }
    void TearDown() override {
        if (m_handle) dlclose(m_handle);
    }

    void* m_handle = nullptr;
    BtlVersionProc m_version = nullptr;
    BtlNameProc m_name = nullptr;
    BtlAboutProc m_about = nullptr;
    BtlThinkProc m_think = nullptr;
};

TEST_F(Module, ExportsTheContract) {
    EXPECT_EQ(m_version(), 101);
    EXPECT_EQ(Cp932ToUtf8(m_name()), Expected().name);
    for (const char* absent : {"btl_catchdata", "btl_init", "btl_setup", "btl_finish"})
        EXPECT_EQ(dlsym(m_handle, absent), nullptr) << absent;
}

TEST_F(Module, Answers) {
    for (const CThinkCase& c : Expected().cases) {
        SCOPED_TRACE(c.name);
        const Board before = c.board;
        int column = -1, row = -1;
        const char* text = m_think(nullptr, c.board.data(), 3 - c.own, c.own, &column, &row);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(column, c.column);
        EXPECT_EQ(row, c.row);
        if (c.column >= 0) {
            EXPECT_TRUE(Legal(c.board, column, row, c.own));
        }
        const std::string comment = Cp932ToUtf8(text);
        if (c.text) {
            EXPECT_EQ(comment, c.text);
        } else {
            const auto& all = Expected().comments;
            EXPECT_NE(std::find(all.begin(), all.end(), comment), all.end()) << comment;
        }
        EXPECT_LT(std::string_view(text).size(), 256u);
        EXPECT_EQ(std::string_view(text).find('|'), std::string_view::npos);
        EXPECT_EQ(c.board, before);

        // Null pointers for the move are not written through.
        EXPECT_NE(m_think(nullptr, c.board.data(), 3 - c.own, c.own, nullptr, nullptr), nullptr);
    }
}

TEST_F(Module, AboutShowsNothingWithoutWindowOrApplication) {
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    EXPECT_EQ(m_about(nullptr), 0);
    // A window handle alone is not enough without a QApplication; it is not even looked at.
    int notAWindow = 0;
    EXPECT_EQ(m_about(&notAWindow), 0);
}

TEST_F(Module, AboutBoxBelongsToTheWindowAndClosesWithOk) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char arg0[] = "btl_module_tests";
    char* argv[] = {arg0, nullptr};
    QApplication app(argc, argv);
    QWidget window;
    window.show();

    EXPECT_EQ(m_about(nullptr), 0);  // no window: nothing, even with an application

    QString title;
    QStringList texts;
    bool ownedByWindow = false, closed = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr) {
            // Not modal: close whatever was opened so that the test ends and fails.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != &window) w->close();
            return;
        }
        title = box->windowTitle();
        for (const QLabel* label : box->findChildren<QLabel*>()) texts << label->text();
        ownedByWindow = box->parentWidget() == &window;
        if (auto* buttons = box->findChild<QDialogButtonBox*>()) {
            if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) {
                ok->click();
                closed = true;
                return;
            }
        }
        box->close();
    });
    EXPECT_EQ(m_about(&window), 1);
    EXPECT_EQ(title, QString::fromUtf8(Expected().aboutTitle));
    for (const char* text : Expected().aboutTexts)
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << texts.join("|").toStdString();
    EXPECT_TRUE(ownedByWindow);
    EXPECT_TRUE(closed);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
