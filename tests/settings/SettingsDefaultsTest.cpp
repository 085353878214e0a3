// The default of every stored setting written out by hand, name, stored type and value, and
// checked against the settings table, a fresh CSettings, a load that finds none of them and the
// frame's values under the same key.
#include <gtest/gtest.h>

#include <QSettings>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "settings/CSettings.h"

namespace {

enum class CStoredType { Dword, Sz };

struct CDefaultRow {
    const char* name;
    CStoredType type;
    std::int32_t number;  // DWORD values (colours as red + 256 * green + 65536 * blue)
    const char* text;     // SZ values, UTF-8
};

constexpr CStoredType DWORD = CStoredType::Dword;
constexpr CStoredType SZ = CStoredType::Sz;

// Written from the documented list of values, not from the table under test: a changed default
// there must show here.
constexpr CDefaultRow kDefaults[] = {
    {"BlackPlayer", DWORD, 0, nullptr},
    {"WhitePlayer", DWORD, 1, nullptr},
    {"BlackComConnect", DWORD, 0, nullptr},
    {"WhiteComConnect", DWORD, 0, nullptr},
    {"BlackComName", SZ, 0, ""},
    {"WhiteComName", SZ, 0, ""},
    {"MultiThread", DWORD, 0, nullptr},
    {"ThinkDelay", DWORD, 0, nullptr},
    {"AutoPass", DWORD, 0, nullptr},
    {"AutoPut", DWORD, 0, nullptr},
    {"StartWarn", DWORD, 1, nullptr},
    {"Rule", DWORD, 1, nullptr},
    {"KeyCursor", DWORD, 0, nullptr},
    {"Animate", DWORD, 1, nullptr},
    {"AnimateDelay", DWORD, 50, nullptr},
    {"LikeBoobyAnimate", DWORD, 1, nullptr},
    {"Sound", DWORD, 1, nullptr},
    {"AnimateEffect", DWORD, 0, nullptr},
    {"UseSoundFile", DWORD, 0, nullptr},
    {"SoundFileName", SZ, 0, ""},
    {"FinishSound", DWORD, 0, nullptr},
    {"FinishSoundFile", SZ, 0, ""},
    {"PlayRecordDelay", DWORD, 1000, nullptr},
    {"CursorType", DWORD, 0, nullptr},
    {"ShowState", DWORD, 0, nullptr},
    {"ShowStatusSpace", DWORD, 1, nullptr},
    {"ShowPosStr", DWORD, 1, nullptr},
    {"ShowNextPos", DWORD, 1, nullptr},
    {"ShowLastMove", DWORD, 1, nullptr},
    {"ShowLegalMoves", DWORD, 0, nullptr},
    {"OldToolBar", DWORD, 0, nullptr},
    {"ShowSystemTray", DWORD, 0, nullptr},
    {"RememberWindowSize", DWORD, 1, nullptr},
    {"ShowMoveValues", DWORD, 0, nullptr},
    {"StudyThreads", DWORD, 0, nullptr},
    {"AskSaveRecord", DWORD, 1, nullptr},
    {"FirstColor", DWORD, 0, nullptr},          // RGB(0, 0, 0)
    {"AfterColor", DWORD, 16777215, nullptr},   // RGB(255, 255, 255)
    {"BoardColor", DWORD, 16760962, nullptr},   // RGB(130, 192, 255)
    {"OtherColor", DWORD, 8388608, nullptr},    // RGB(0, 0, 128)
    {"LastColor", DWORD, 255, nullptr},         // RGB(255, 0, 0)
    {"LineColor", DWORD, 0, nullptr},           // RGB(0, 0, 0)
    {"PosStrColor", DWORD, 16711680, nullptr},  // RGB(0, 0, 255)
    {"KeyCursorColor", DWORD, 0, nullptr},      // RGB(0, 0, 0)
    {"JosekiFileName", SZ, 0, ""},
    {"BestFileName", SZ, 0, ""},
    {"Language", SZ, 0, ""},
};

const CSettingField* FindField(const char* name) {
    for (const CSettingField& field : kSettingFields)
        if (std::string(field.name) == name) return &field;
    return nullptr;
}

// Every row's value in s, as the member the table names.
void ExpectDefaults(const CSettings& s, const char* where) {
    for (const CDefaultRow& row : kDefaults) {
        const CSettingField* field = FindField(row.name);
        ASSERT_NE(field, nullptr) << row.name;
        if (row.type == SZ)
            EXPECT_EQ((s.*field->text).toStdString(), row.text) << where << ": " << row.name;
        else
            EXPECT_EQ(s.*field->number, row.number) << where << ": " << row.name;
    }
}

class CRawStore : public QSettings {
public:
    CRawStore()
        : QSettings(QSettings::NativeFormat, QSettings::UserScope, kSettingsOrganisation,
                    kSettingsApplication) {}
};

class SettingsDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override { CRawStore().clear(); }
    void TearDown() override { CRawStore().clear(); }
};

}  // namespace

TEST(SettingsDefaults, TableHoldsEveryValueWithItsTypeAndDefault) {
    std::set<std::string> listed;
    for (const CDefaultRow& row : kDefaults) {
        listed.insert(row.name);
        const CSettingField* field = FindField(row.name);
        ASSERT_NE(field, nullptr) << row.name << " is not in the settings table";
        EXPECT_EQ(field->kind == CSettingKind::Text, row.type == SZ) << row.name;
        if (row.type == SZ) {
            ASSERT_NE(field->defaultText, nullptr) << row.name;
            EXPECT_STREQ(field->defaultText, row.text) << row.name;
        } else {
            EXPECT_EQ(field->defaultNumber, row.number) << row.name;
        }
    }
    for (const CSettingField& field : kSettingFields)
        EXPECT_TRUE(listed.count(field.name)) << field.name << " has no documented default";
    EXPECT_EQ(listed.size(), std::size(kDefaults)) << "a name is listed twice";
}

TEST(SettingsDefaults, FreshSettingsHoldTheDefaults) {
    ExpectDefaults(CSettings(), "fresh");
}

// A store that exists but holds none of the board window's values: every member, whatever it
// held before, comes back at its default.
TEST_F(SettingsDefaultsTest, LoadWithoutTheValuesGivesTheDefaults) {
    CRawStore().setValue(QStringLiteral("Version"), 132);
    CSettings s;
    for (const CSettingField& field : kSettingFields) {
        if (field.kind == CSettingKind::Text)
            s.*field.text = QStringLiteral("changed");
        else
            s.*field.number = field.defaultNumber + 7;
    }
    const CLoadResult loaded = s.Load(QString());
    EXPECT_FALSE(loaded.firstRun);
    ExpectDefaults(s, "loaded");
}

// The values the frame keeps under the same key: both bars shown, the window 540 by 400 pixels
// when no placement is used, and Version written as 132.
TEST_F(SettingsDefaultsTest, FrameValuesHaveTheirDefaults) {
    const CFrameSettings frame = LoadFrameSettings();
    EXPECT_EQ(frame.ToolBar, 1);
    EXPECT_EQ(frame.StatusBar, 1);
    EXPECT_TRUE(LoadSearchDirectories().isEmpty());

    const CWindowRect rect = WindowRectAtLoad(10, 20, 0, CStoredPlacement{});
    EXPECT_EQ(rect.Right - rect.Left, 540);
    EXPECT_EQ(rect.Bottom - rect.Top, 400);

    SaveFrameSettings(frame);
    EXPECT_EQ(CRawStore().value(QStringLiteral("Version")).toInt(), 132);
}

// The settings sheet's page and control text of every value it edits, written out from the
// sheet's documented controls; every other value belongs to no page.
TEST(SettingsDefaults, SheetPagesAndControlTexts) {
    using P = CSettingPage;
    struct CSheetRow {
        const char* name;
        CSettingPage page;
        const char* label;
    };
    const CSheetRow rows[] = {
        {"MultiThread", P::Standard, "マルチスレッド対応(&M)"},
        {"RememberWindowSize", P::Standard, "ウインドウサイズを記憶する(&R)"},
        {"KeyCursor", P::Standard, "キーボードカーソルを使用する(&K)"},
        {"AutoPass", P::Standard, "パスを自動化する(&P)"},
        {"AutoPut", P::Standard, "指定打ちを自動化する(&S)"},
        {"ShowState", P::Standard, "評価値を表示する(&T)"},
        {"ShowPosStr", P::Standard, "ボード座標を表示する(&Z)"},
        {"Animate", P::Standard, "アニメーションする(&N)"},
        {"AnimateDelay", P::Standard, "ミリ秒のディレイをかける(&D)"},
        {"LikeBoobyAnimate", P::Standard, "全ての石を同時にひっくり返す(&W)"},
        {"OldToolBar", P::Standard2, "旧式のツールバーを使用する(&O) <再起動後に有効>"},
        {"ShowSystemTray", P::Standard2, "システムトレイにアイコンを表示する(&I) <再起動後に有効>"},
        {"StudyThreads", P::Standard2, "研究に使うコア数 (0: 全コア - 1)(&C)"},
        {"AskSaveRecord", P::Standard2, "変更された棋譜を保存するか確認する(&K)"},
        {"StartWarn", P::Standard2, "コンピュータ同士の対局開始時に警告を表示する(&W)"},
        {"ShowNextPos", P::Standard2, "次に置いた手を表示する(&F)"},
        {"ShowLastMove", P::Standard2, "直前の手を表示する(&A)"},
        {"ShowLegalMoves", P::Standard2, "打てる場所を常に表示する(&H)"},
        {"ThinkDelay", P::Standard2, "ミリ秒のディレイをかける(&T)"},
        {"ShowStatusSpace", P::Standard2, "ステータスバー"},
        {"Sound", P::Sound, "効果音を鳴らす(&E)"},
        {"AnimateEffect", P::Sound, "アニメーション中も効果音を鳴らす(&W)"},
        {"UseSoundFile", P::Sound, "サウンドファイルを使う(&S)"},
        {"SoundFileName", P::Sound, ""},
        {"FinishSound", P::Sound, "終局時に効果音を鳴らす(&F)"},
        {"FinishSoundFile", P::Sound, ""},
        {"CursorType", P::Cursor, ""},
        {"Rule", P::Rule, ""},
        {"FirstColor", P::Color, "先手の石"},
        {"AfterColor", P::Color, "後手の石"},
        {"BoardColor", P::Color, "ボード"},
        {"OtherColor", P::Color, "石が置ける位置"},
        {"LineColor", P::Color, "マス目"},
        {"LastColor", P::Color, "最後に置いた位置"},
        {"KeyCursorColor", P::Color, "キーボードカーソル"},
        {"PosStrColor", P::Color, "ボード座標"},
        {"JosekiFileName", P::Joseki, "定石探索に使用する定石ファイル(&S):"},
        {"BestFileName", P::Joseki, "最善手探索に使用する外部リバーシルーチン(&B):"},
        {"Language", P::Standard2, "表示言語 / Language(&L):"},
    };
    for (const CSettingField& field : kSettingFields) {
        SCOPED_TRACE(field.name);
        const CSheetRow* row = nullptr;
        for (const CSheetRow& r : rows)
            if (std::string(r.name) == field.name) row = &r;
        if (row == nullptr) {
            EXPECT_EQ(field.page, P::None);
            EXPECT_STREQ(field.label, "");
        } else {
            EXPECT_EQ(field.page, row->page);
            EXPECT_STREQ(field.label, row->label);
        }
    }
    std::set<std::string> names;
    for (const CSettingField& field : kSettingFields) names.insert(field.name);
    for (const CSheetRow& r : rows) EXPECT_EQ(names.count(r.name), 1u) << r.name;
}

// The range of every value that is not a flag, written out from the documented checks of the
// settings sheet and the playback dialog: loading clamps into them and the pages check them.
// Every other number is a flag, 0 or 1; colours and texts have no range.
TEST(SettingsDefaults, RangesOfTheNumbersAndChoices) {
    const struct {
        const char* name;
        CSettingKind kind;
        std::int32_t minimum, maximum;
    } rows[] = {
        {"ThinkDelay", CSettingKind::Number, 0, 60000},
        {"AnimateDelay", CSettingKind::Number, 0, 1000},
        {"StudyThreads", CSettingKind::Number, 0, 256},
        {"PlayRecordDelay", CSettingKind::Number, 0, 2147483647},
        {"Rule", CSettingKind::Choice, 0, 2},
        {"CursorType", CSettingKind::Choice, 0, 1},
    };
    for (const CSettingField& field : kSettingFields) {
        SCOPED_TRACE(field.name);
        const auto* row = std::find_if(std::begin(rows), std::end(rows), [&](const auto& r) {
            return std::string(r.name) == field.name;
        });
        if (row != std::end(rows)) {
            EXPECT_EQ(field.kind, row->kind);
            EXPECT_EQ(field.minimum, row->minimum);
            EXPECT_EQ(field.maximum, row->maximum);
        } else if (field.kind == CSettingKind::Flag) {
            EXPECT_EQ(field.minimum, 0);
            EXPECT_EQ(field.maximum, 1);
        } else {
            EXPECT_TRUE(field.kind == CSettingKind::Color || field.kind == CSettingKind::Text);
        }
    }
}
