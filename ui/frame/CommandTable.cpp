// The command table of the menus and toolbars, the menu bar, the toolbars and the board's
// context menu.
#include "ui/frame/CommandTable.h"

#include <QStringList>

namespace {

constexpr CCommandOwner kController = CCommandOwner::Controller;
constexpr CCommandOwner kFrame = CCommandOwner::Frame;
constexpr CCommandOwner kNone = CCommandOwner::None;

}  // namespace

using enum CommandId;

const QList<CCommandInfo>& CommandTable() {
    static const QList<CCommandInfo> table = {
        {Start, kController, false, "開始(&S)", "Space", "Space", "対局を開始する", "対局開始"},
        {Stop, kController, false, "停止(&T)", "Escape", "Esc", "対局を中止する", "対局中止"},
        {NewGame, kController, false, "新規対局開始(&N)", "Ctrl+N", "Ctrl+N",
         "ボードを初期化して対局を開始する", "新規対局開始"},
        {PlayerSettings, kController, false, "対局者設定(&P)...", "F2", "F2", "対局者を設定する",
         "対局者設定"},
        {Exit, kFrame, false, "アプリケーションの終了(&X)", "Ctrl+Q", "Ctrl+Q",
         "アプリケーションを終了する", "アプリケーションの終了"},
        {Undo, kController, false, "直前の手まで戻す(&U)", "Ctrl+Z", "Ctrl+Z", "直前の手まで戻す",
         "直前の手まで戻す"},
        {First, kController, false, "先頭へ移動(&T)", "Home", "Home", "局面を最初に戻す",
         "最初に移動"},
        {Back, kController, false, "１手戻す(&B)", "Roll down", "Backspace;PgUp", "局面を１つ戻す",
         "１手戻す"},
        {Forward, kController, false, "１手進める(&N)", "Roll up", "PgDown", "局面を１つ進める",
         "１手進める"},
        {Last, kController, false, "最後へ移動(&L)", "End", "End", "局面を最後にする",
         "最後に移動"},
        {Copy, kController, false, "コピー(&C)", "Ctrl+C", "Ctrl+C",
         "棋譜をクリップボードにコピーする", "コピー"},
        {Paste, kController, false, "貼り付け(&P)", "Ctrl+V", "Ctrl+V",
         "クリップボードのテキストを棋譜として読み込む", "貼り付け"},
        {Open, kController, false, "棋譜を開く(&O)...", "Ctrl+O", "Ctrl+O", "棋譜を開く",
         "棋譜を開く"},
        {Save, kController, false, "棋譜の保存(&S)...", "Ctrl+S", "Ctrl+S", "棋譜を保存する",
         "棋譜の保存"},
        {PlayRecord, kController, false, "棋譜の再生(&R)...", "Ctrl+R", "Ctrl+R", "棋譜を再生する",
         "棋譜の再生"},
        {BoardReset, kController, false, "ボード初期化(&I)", "Delete", "Del", "ボードを初期化する",
         "ボード初期化"},
        {SetupMode, kController, true, "ボード設定(&E)", "Ctrl+E", "Ctrl+E", "ボードを設定する",
         "ボード設定"},
        {BlackFirst, kController, true, "黒先手(&B)", "", "", "先手を黒で開始する", "黒先手"},
        {WhiteFirst, kController, true, "白先手(&W)", "", "", "先手を白で開始する", "白先手"},
        {SwapColors, kController, false, "白黒反転(&C)", "", "", "ボード上の石を反転する",
         "白黒反転"},
        {RemoveAll, kController, false, "全てを除去(&A)", "", "", "ボード上の全ての石を除去する",
         "全てを除去"},
        {FlipTopBottom, kController, false, "上下反転(&V)", "", "", "ボードを上下反転する",
         "上下反転"},
        {FlipLeftRight, kController, false, "左右反転(&H)", "", "", "ボードを左右反転する",
         "左右反転"},
        {RotateLeft, kController, false, "左回転(&L)", "", "", "ボードを左に90度回転する",
         "左回転"},
        {RotateRight, kController, false, "右回転(&R)", "", "", "ボードを右に90度回転する",
         "右回転"},
        {JosekiSearch, kController, false, "定石探索(&J)", "Ctrl+J", "Ctrl+J", "定石を探索する",
         "定石探索"},
        {BestMove, kController, false, "最善手探索(&S)", "Ctrl+B", "Ctrl+B", "最善手を探索する",
         "最善手探索"},
        {Lookahead, kController, false, "完全先読み(&C)", "F9", "F9", "終盤を完全に読み切る",
         "完全先読み"},
        {EvaluationValues, kController, false, "評価値算出(&V)", "F8", "F8",
         "着手可能箇所の評価値を得る", "評価値算出"},
        {EndgameAnalysis, kController, false, "終盤解析(&F)", "Ctrl+F", "Ctrl+F",
         "手が最善手だったかを調べる", "終盤解析"},
        {ShowMoveValues, kController, true, "候補手の評価値を表示(&E)", "F7", "F7",
         "着手可能箇所の評価値を盤上に表示する", "候補手の評価値"},
        {FindMistakes, kController, false, "棋譜の悪手を調べる(&M)", "Ctrl+M", "Ctrl+M",
         "棋譜の各手と最善手との差を調べる", "棋譜の悪手を調べる"},
        {Settings, kController, false, "環境設定(&E)...", "Ctrl+K", "Ctrl+K", "環境設定をする",
         "環境設定"},
        {ViewToolbar, kFrame, true, "ツールバーの表示(&T)", "Alt+0", "Alt+0",
         "ツールバーを表示する", "ツールバーの表示"},
        {ViewStatusBar, kFrame, true, "ステータスバーの表示(&S)", "Alt+1", "Alt+1",
         "ステータスバーを表示する", "ステータスバーの表示"},
        {ViewOutput, kFrame, true, "アウトプットの表示(&O)", "Alt+2", "Alt+2",
         "アウトプットを表示する", "アウトプットの表示"},
        {ViewGraph, kFrame, true, "評価グラフの表示(&G)", "Alt+3", "Alt+3", "評価グラフを表示する",
         "評価グラフの表示"},
        {Help, kFrame, false, "ヘルプ(&H)...", "F1", "F1", "ヘルプを表示する", "ヘルプ"},
        {HelpUsing, kFrame, false, "ヘルプの使い方(&O)...", "", "", "ヘルプの使い方を表示する",
         "ヘルプの使い方"},
        {WebHome, kFrame, false, "&Mossgrove", "", "", "ホームページ [Mossgrove] を開きます",
         "Mossgrove"},
        {About, kFrame, false, "バージョン情報(&A)...", "", "", "バージョン情報を表示する",
         "バージョン情報"},
    };
    return table;
}

QList<QKeySequence> CommandKeys(const CCommandInfo& info) {
    QList<QKeySequence> keys;
    for (const QString& key : QString::fromUtf8(info.keys).split(';', Qt::SkipEmptyParts))
        keys.append(QKeySequence(key));
    return keys;
}

QString MenuText(const CCommandInfo& info) {
    QString text = QString::fromUtf8(info.label);
    if (*info.shown) text += '\t' + QString::fromUtf8(info.shown);
    return text;
}

const QList<CMenuPopup>& MenuBar() {
    constexpr CommandId sep = kSeparator;
    static const QList<CMenuPopup> bar = {
        {"対局(&G)", {Start, Stop, sep, NewGame, PlayerSettings, sep, Exit}},
        {"棋譜(&R)",
         {Undo, sep, First, Back, Forward, Last, sep, Copy, Paste, sep, Open, Save, sep,
          PlayRecord}},
        {"ボード(&B)",
         {BoardReset, SetupMode, sep, BlackFirst, WhiteFirst, sep, SwapColors, RemoveAll, sep,
          FlipTopBottom, FlipLeftRight, RotateLeft, RotateRight}},
        {"研究(&S)",
         {JosekiSearch, BestMove, Lookahead, sep, EvaluationValues, sep, EndgameAnalysis, sep,
          ShowMoveValues, FindMistakes}},
        {"設定(&O)", {Settings, sep, ViewToolbar, ViewStatusBar, ViewOutput, ViewGraph}},
        {"ヘルプ(&H)", {Help, HelpUsing, sep, {WebHome, "Web の表示(&W)"}, sep, About}},
    };
    return bar;
}

// Laid out by groups, as the toolbars show them.
// clang-format off
const QList<CommandId>& MainToolbarButtons() {
    constexpr CommandId sep = kSeparator;
    static const QList<CommandId> buttons = {
        Open, Save, sep,
        Start, Stop, sep,
        PlayerSettings, BoardReset, SetupMode, sep,
        Copy, Paste, Undo, sep,
        First, Back, Forward, Last, sep,
        JosekiSearch, BestMove, Lookahead, EvaluationValues, ShowMoveValues, sep,
        Help};
    return buttons;
}

const QList<CommandId>& SetupToolbarButtons() {
    constexpr CommandId sep = kSeparator;
    static const QList<CommandId> buttons = {
        BlackFirst, WhiteFirst, sep,
        RemoveAll, SwapColors, sep,
        FlipTopBottom, FlipLeftRight, RotateLeft, RotateRight};
    return buttons;
}
// clang-format on

const QList<CContextItem>& BoardContextMenuItems() {
    static const QList<CContextItem> items = {
        {Start, "開始(&A)\tSpace"},
        {kSeparator},
        {PlayerSettings, "対局者設定(&P)...\tF2"},
        {BoardReset, "ボード初期化(&C)\tDelete"},
        {SetupMode, "ボード設定(&B)\tCtrl-E"},
        {Settings, "環境設定(&E)...\tF10"},
        {kSeparator},
        {Open, "棋譜を開く(&O)...\tCtrl-O"},
        {Save, "棋譜を保存(&S)...\tCtrl-S"},
        {kSeparator},
        {Help, "ヘルプ(&H)...\tF1"},
    };
    return items;
}
