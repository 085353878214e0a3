// CSettings: the board window's settings as members named after their stored values, and the
// store operations for them and for the frame's other values under the same key. Each operation
// opens the store afresh and closes it again; nothing stays open. Plain values, not thread-safe.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "settings/SettingsTable.h"

// QSettings native format: HKEY_CURRENT_USER\Software\Tindwell\Qalvex on Windows,
// $XDG_CONFIG_HOME/Tindwell/Qalvex.conf on Linux.
inline constexpr char kSettingsOrganisation[] = "Tindwell";
inline constexpr char kSettingsApplication[] = "Qalvex";

// A stored text fills a 260-byte buffer with its terminating NUL at most.
inline constexpr int kMaxSettingTextBytes = 259;
// The smallest size of the main window when no placement is used (the window makes it larger
// where its toolbar or board need more).
inline constexpr std::int32_t kDefaultWindowWidth = 540;
inline constexpr std::int32_t kDefaultWindowHeight = 400;
// "Version" as the frame writes it when it closes.
inline constexpr std::int32_t kSettingsVersion = 132;

// A window rectangle as stored: Right and Bottom are exclusive, as Win32 keeps them.
struct CWindowRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    bool operator==(const CWindowRect&) const = default;
};

// What the caller gives Save: the main window's normal (restored) rectangle and its state.
struct CWindowPlacement {
    CWindowRect rect;
    bool zoomed = false;
    bool iconic = false;
};

// The placement values as found in the store; a value missing or unreadable is empty.
struct CStoredPlacement {
    std::optional<std::int32_t> RememberWindowSize;
    std::optional<std::int32_t> Left;
    std::optional<std::int32_t> Top;
    std::optional<std::int32_t> Right;
    std::optional<std::int32_t> Bottom;
    std::optional<std::int32_t> Zoomed;
    std::optional<std::int32_t> Iconic;
};

struct CLoadResult {
    // The store held no values at all; the window takes its default size.
    bool firstRun = false;
    // Empty on a first run.
    CStoredPlacement placement;
};

// The settings sheet's tabs, in their order; None for values edited elsewhere.
enum class CSettingPage { None, Standard, Standard2, Sound, Cursor, Rule, Color, Joseki };

// The board window's settings as members named after their stored values; their names, types,
// defaults, ranges, pages and labels are declared once, in kSettingFields below.
class CSettings {
public:
    // Every setting at its default.
    CSettings();

    std::int32_t BlackPlayer{};         // black is played by the computer (1) or a human (0)
    std::int32_t WhitePlayer{};         // white is played by the computer (1) or a human (0)
    std::int32_t BlackComConnect{};     // black's player uses the plug-in BlackComName
    std::int32_t WhiteComConnect{};     // white's player uses the plug-in WhiteComName
    std::int32_t MultiThread{};         // computer players think on a worker thread
    std::int32_t ThinkDelay{};          // milliseconds a computer move takes at least
    std::int32_t AutoPass{};            // passes are not announced
    std::int32_t AutoPut{};             // a single legal move after a computer move is played
    std::int32_t StartWarn{};           // ask before a game between two computers
    std::int32_t Rule{};                // empty squares at the end: 0 Japanese, 1 American, 2 IOS
    std::int32_t KeyCursor{};           // keyboard cursor enabled
    std::int32_t Animate{};             // turning discs are animated
    std::int32_t AnimateDelay{};        // milliseconds per animation step
    std::int32_t LikeBoobyAnimate{};    // all discs of a move turn together
    std::int32_t Sound{};               // sound effects on
    std::int32_t AnimateEffect{};       // the effect sound also plays for each turned disc
    std::int32_t UseSoundFile{};        // the effect sound is SoundFileName, not the beep
    std::int32_t FinishSound{};         // play FinishSoundFile when a game ends
    std::int32_t PlayRecordDelay{};     // milliseconds between moves of record playback
    std::int32_t CursorType{};          // mouse cursors: 0 standard, 1 old version
    std::int32_t ShowState{};           // the status bar shows the evaluation value
    std::int32_t ShowStatusSpace{};     // the status bar shows empty squares (1) or move number
    std::int32_t ShowPosStr{};          // board coordinates are drawn
    std::int32_t ShowNextPos{};         // the next stored move is marked
    std::int32_t ShowLastMove{};        // the last move's disc carries a dot in LastColor
    std::int32_t ShowLegalMoves{};      // the legal squares of the side to move are always dotted
    std::int32_t OldToolBar{};          // old-style tool bar, from the next start
    std::int32_t ShowSystemTray{};      // icon in the notification area, from the next start
    std::int32_t RememberWindowSize{};  // window placement is saved and restored
    std::int32_t ShowMoveValues{};      // the value of every legal move is drawn in its square
    std::int32_t StudyThreads{};    // cores the move values and the game review use; 0: all but one
    // A record changed since it was last saved or opened is offered for saving before a new
    // game, an opened or pasted record or the end of the program replaces it.
    std::int32_t AskSaveRecord{};
    std::int32_t FirstColor{};      // black's discs
    std::int32_t AfterColor{};      // white's discs
    std::int32_t BoardColor{};      // board background
    std::int32_t OtherColor{};      // marks of the legal squares
    std::int32_t LastColor{};       // mark of the last move
    std::int32_t LineColor{};       // grid lines
    std::int32_t PosStrColor{};     // board coordinates
    std::int32_t KeyCursorColor{};  // keyboard cursor
    QString BlackComName;           // plug-in file of black's computer player
    QString WhiteComName;           // plug-in file of white's computer player
    QString SoundFileName;          // wave file of the effect sound
    QString FinishSoundFile;        // wave file played at the end of a game
    QString JosekiFileName;         // joseki file of the joseki search
    QString BestFileName;           // reversi routine of the best-move search
    // language of the menus and messages, from the next start: "" Japanese, "en" English
    QString Language;

    // Sets every member from the store; a value that is missing or cannot be read as its kind
    // keeps its default, and a number is brought into its declared range (SettingFromStored).
    // On a first run only looks in programDir (the running program's directory, with or
    // without a trailing separator) for PUT.WAV, DEFAULT.JSK and NIMBO.RVS, in any letter case.
    // Never writes to the store.
    CLoadResult Load(const QString& programDir);
    // Writes every member with its kind (numbers as int, texts as QString); with
    // RememberWindowSize on also the six placement values from placement, which are otherwise
    // left as stored. false when the store could not be written whole (a full disk, a folder
    // that cannot be written): the stored settings are then as they were.
    bool Save(const CWindowPlacement& placement) const;
};

// One row of the table, for loops over every setting (loading, saving, the settings sheet).
using CSettingField = CSettingRow<CSettings, QString, CSettingPage>;

// Every setting of the board window in load order (numbers and flags, colours, texts): stored
// name, member, default, range, the sheet's page that edits it (None: another dialog or none)
// and the text of its control there, or of its group's heading ("" where the control has no
// text of its own: a file box, a radio group without a heading).
using CSettingFields = CSettingRows<CSettings, QString, CSettingPage>;
inline constexpr CSettingField kSettingFields[] = {
    CSettingFields::Flag("BlackPlayer", &CSettings::BlackPlayer, false),
    CSettingFields::Flag("WhitePlayer", &CSettings::WhitePlayer, true),
    CSettingFields::Flag("BlackComConnect", &CSettings::BlackComConnect, false),
    CSettingFields::Flag("WhiteComConnect", &CSettings::WhiteComConnect, false),
    CSettingFields::Flag("MultiThread", &CSettings::MultiThread, false, CSettingPage::Standard,
                         QT_TRANSLATE_NOOP("CSettings", "マルチスレッド対応(&M)")),
    CSettingFields::Number("ThinkDelay", &CSettings::ThinkDelay, 0, 0, 60000,
                           CSettingPage::Standard2,
                           QT_TRANSLATE_NOOP("CSettings", "ミリ秒のディレイをかける(&T)")),
    CSettingFields::Flag("AutoPass", &CSettings::AutoPass, false, CSettingPage::Standard,
                         QT_TRANSLATE_NOOP("CSettings", "パスを自動化する(&P)")),
    CSettingFields::Flag("AutoPut", &CSettings::AutoPut, false, CSettingPage::Standard,
                         QT_TRANSLATE_NOOP("CSettings", "指定打ちを自動化する(&S)")),
    CSettingFields::Flag(
        "StartWarn", &CSettings::StartWarn, true, CSettingPage::Standard2,
        QT_TRANSLATE_NOOP("CSettings", "コンピュータ同士の対局開始時に警告を表示する(&W)")),
    CSettingFields::Choice("Rule", &CSettings::Rule, 1, 3, CSettingPage::Rule),
    CSettingFields::Flag("KeyCursor", &CSettings::KeyCursor, false, CSettingPage::Standard,
                         QT_TRANSLATE_NOOP("CSettings", "キーボードカーソルを使用する(&K)")),
    CSettingFields::Flag("Animate", &CSettings::Animate, true, CSettingPage::Standard,
                         QT_TRANSLATE_NOOP("CSettings", "アニメーションする(&N)")),
    CSettingFields::Number("AnimateDelay", &CSettings::AnimateDelay, 50, 0, 1000,
                           CSettingPage::Standard,
                           QT_TRANSLATE_NOOP("CSettings", "ミリ秒のディレイをかける(&D)")),
    CSettingFields::Flag("LikeBoobyAnimate", &CSettings::LikeBoobyAnimate, true,
                         CSettingPage::Standard,
                         QT_TRANSLATE_NOOP("CSettings", "全ての石を同時にひっくり返す(&W)")),
    CSettingFields::Flag("Sound", &CSettings::Sound, true, CSettingPage::Sound,
                         QT_TRANSLATE_NOOP("CSettings", "効果音を鳴らす(&E)")),
    CSettingFields::Flag("AnimateEffect", &CSettings::AnimateEffect, false, CSettingPage::Sound,
                         QT_TRANSLATE_NOOP("CSettings", "アニメーション中も効果音を鳴らす(&W)")),
    CSettingFields::Flag("UseSoundFile", &CSettings::UseSoundFile, false, CSettingPage::Sound,
                         QT_TRANSLATE_NOOP("CSettings", "サウンドファイルを使う(&S)")),
    CSettingFields::Flag("FinishSound", &CSettings::FinishSound, false, CSettingPage::Sound,
                         QT_TRANSLATE_NOOP("CSettings", "終局時に効果音を鳴らす(&F)")),
    CSettingFields::Number("PlayRecordDelay", &CSettings::PlayRecordDelay, 1000, 0, kSettingMax),
    CSettingFields::Choice("CursorType", &CSettings::CursorType, 0, 2, CSettingPage::Cursor),
    CSettingFields::Flag("ShowState", &CSettings::ShowState, false, CSettingPage::Standard,
                         QT_TRANSLATE_NOOP("CSettings", "評価値を表示する(&T)")),
    CSettingFields::Flag("ShowStatusSpace", &CSettings::ShowStatusSpace, true,
                         CSettingPage::Standard2, QT_TRANSLATE_NOOP("CSettings", "ステータスバー")),
    CSettingFields::Flag("ShowPosStr", &CSettings::ShowPosStr, true, CSettingPage::Standard,
                         QT_TRANSLATE_NOOP("CSettings", "ボード座標を表示する(&Z)")),
    CSettingFields::Flag("ShowNextPos", &CSettings::ShowNextPos, true, CSettingPage::Standard2,
                         QT_TRANSLATE_NOOP("CSettings", "次に置いた手を表示する(&F)")),
    CSettingFields::Flag("ShowLastMove", &CSettings::ShowLastMove, true, CSettingPage::Standard2,
                         QT_TRANSLATE_NOOP("CSettings", "直前の手を表示する(&A)")),
    CSettingFields::Flag("ShowLegalMoves", &CSettings::ShowLegalMoves, false,
                         CSettingPage::Standard2,
                         QT_TRANSLATE_NOOP("CSettings", "打てる場所を常に表示する(&H)")),
    CSettingFields::Flag(
        "OldToolBar", &CSettings::OldToolBar, false, CSettingPage::Standard2,
        QT_TRANSLATE_NOOP("CSettings", "旧式のツールバーを使用する(&O) <再起動後に有効>")),
    CSettingFields::Flag(
        "ShowSystemTray", &CSettings::ShowSystemTray, false, CSettingPage::Standard2,
        QT_TRANSLATE_NOOP("CSettings", "システムトレイにアイコンを表示する(&I) <再起動後に有効>")),
    CSettingFields::Flag("RememberWindowSize", &CSettings::RememberWindowSize, true,
                         CSettingPage::Standard,
                         QT_TRANSLATE_NOOP("CSettings", "ウインドウサイズを記憶する(&R)")),
    CSettingFields::Flag("ShowMoveValues", &CSettings::ShowMoveValues, false),
    CSettingFields::Number("StudyThreads", &CSettings::StudyThreads, 0, 0, 256,
                           CSettingPage::Standard2,
                           QT_TRANSLATE_NOOP("CSettings", "研究に使うコア数 (0: 全コア - 1)(&C)")),
    CSettingFields::Flag("AskSaveRecord", &CSettings::AskSaveRecord, true, CSettingPage::Standard2,
                         QT_TRANSLATE_NOOP("CSettings", "変更された棋譜を保存するか確認する(&K)")),
    // RGB(0, 0, 0), RGB(255, 255, 255), RGB(130, 192, 255), RGB(0, 0, 128), RGB(255, 0, 0),
    // RGB(0, 0, 0), RGB(0, 0, 255), RGB(0, 0, 0)
    CSettingFields::Color("FirstColor", &CSettings::FirstColor, 0, CSettingPage::Color,
                          QT_TRANSLATE_NOOP("CSettings", "先手の石")),
    CSettingFields::Color("AfterColor", &CSettings::AfterColor, 16777215, CSettingPage::Color,
                          QT_TRANSLATE_NOOP("CSettings", "後手の石")),
    CSettingFields::Color("BoardColor", &CSettings::BoardColor, 16760962, CSettingPage::Color,
                          QT_TRANSLATE_NOOP("CSettings", "ボード")),
    CSettingFields::Color("OtherColor", &CSettings::OtherColor, 8388608, CSettingPage::Color,
                          QT_TRANSLATE_NOOP("CSettings", "石が置ける位置")),
    CSettingFields::Color("LastColor", &CSettings::LastColor, 255, CSettingPage::Color,
                          QT_TRANSLATE_NOOP("CSettings", "最後に置いた位置")),
    CSettingFields::Color("LineColor", &CSettings::LineColor, 0, CSettingPage::Color,
                          QT_TRANSLATE_NOOP("CSettings", "マス目")),
    CSettingFields::Color("PosStrColor", &CSettings::PosStrColor, 16711680, CSettingPage::Color,
                          QT_TRANSLATE_NOOP("CSettings", "ボード座標")),
    CSettingFields::Color("KeyCursorColor", &CSettings::KeyCursorColor, 0, CSettingPage::Color,
                          QT_TRANSLATE_NOOP("CSettings", "キーボードカーソル")),
    CSettingFields::Text("BlackComName", &CSettings::BlackComName, "", kMaxSettingTextBytes),
    CSettingFields::Text("WhiteComName", &CSettings::WhiteComName, "", kMaxSettingTextBytes),
    CSettingFields::Text("SoundFileName", &CSettings::SoundFileName, "", kMaxSettingTextBytes,
                         CSettingPage::Sound),
    CSettingFields::Text("FinishSoundFile", &CSettings::FinishSoundFile, "", kMaxSettingTextBytes,
                         CSettingPage::Sound),
    CSettingFields::Text("JosekiFileName", &CSettings::JosekiFileName, "", kMaxSettingTextBytes,
                         CSettingPage::Joseki,
                         QT_TRANSLATE_NOOP("CSettings", "定石探索に使用する定石ファイル(&S):")),
    CSettingFields::Text(
        "BestFileName", &CSettings::BestFileName, "", kMaxSettingTextBytes, CSettingPage::Joseki,
        QT_TRANSLATE_NOOP("CSettings", "最善手探索に使用する外部リバーシルーチン(&B):")),
    CSettingFields::Text("Language", &CSettings::Language, "", kMaxSettingTextBytes,
                         CSettingPage::Standard2,
                         QT_TRANSLATE_NOOP("CSettings", "表示言語 / Language(&L):")),
};

// The row of a member of the table.
constexpr const CSettingField& SettingFieldOf(std::int32_t CSettings::*member) {
    return *FindSetting(kSettingFields, member);
}
constexpr const CSettingField& SettingFieldOf(QString CSettings::*member) {
    return *FindSetting(kSettingFields, member);
}

// The text cut to what the stored buffer holds: up to the first NUL, then the whole characters
// whose code page 932 form takes at most kMaxSettingTextBytes bytes (129 Japanese characters
// and one more byte; a character code page 932 lacks counts as its one-byte "?").
QString CutSettingText(const QString& text);

// The rectangle the main window takes when the settings are loaded: currentLeft/currentTop with
// the default size (defaultWidth by defaultHeight), each edge replaced by the stored one where
// present if rememberWindowSize is on. Pure.
CWindowRect WindowRectAtLoad(std::int32_t currentLeft, std::int32_t currentTop,
                             std::int32_t rememberWindowSize, const CStoredPlacement& stored,
                             std::int32_t defaultWidth = kDefaultWindowWidth,
                             std::int32_t defaultHeight = kDefaultWindowHeight);

enum class CShowState { Normal, Maximised, Minimised };

// Reads RememberWindowSize and the six placement values.
CStoredPlacement LoadPlacement();
// How the main window is first shown; RememberWindowSize, Zoomed and Iconic count as 0 when
// missing, so a first run shows it normally. Pure.
CShowState StartShowState(const CStoredPlacement& stored);

// The main frame's bar visibility, and ShowSystemTray and OldToolBar as the frame reads them
// when its window is made: ShowSystemTray 1 when missing (unlike the settings model's default
// 0), 0 when it cannot be read; OldToolBar 0 when missing or unreadable.
struct CFrameSettings {
    std::int32_t ToolBar = 1;
    std::int32_t StatusBar = 1;
    std::int32_t ShowSystemTray = 1;
    std::int32_t OldToolBar = 0;
};
CFrameSettings LoadFrameSettings();
// Writes the bars (ShowSystemTray is the settings model's to write) and Version =
// kSettingsVersion; false, nothing changed, when the store could not be written.
bool SaveFrameSettings(const CFrameSettings& frame);

// The plug-in search directories (RvsDirCount and RvsDir00, RvsDir01, ...): every value with
// an index below the count, in index order; gaps and values that cannot be read are skipped.
// Not capped here: the catalog takes the first 20, the directory dialog shows them all.
QStringList LoadSearchDirectories();
// Writes the count and one value per directory and removes the stored ones beyond the count;
// false, nothing changed, when the store could not be written.
bool SaveSearchDirectories(const QStringList& directories);

// Removes every value of the key (settings, placement, bars, search directories), so the next
// Load is a first run. false when the store could not be written.
bool DeleteAllSettings();
