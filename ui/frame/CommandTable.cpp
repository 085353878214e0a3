// The command table of the menus and toolbars, the menu bar, the status bar's menu, the
// toolbars and the board's context menu.
#include "ui/frame/CommandTable.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Holds the program's commands and the layouts that place them as constant lists, and turns their
// entries into displayable text and key sequences. Everything hangs on the command id: menus,
// toolbars and the context menu store ids, and CommandRow leads from an id to the row with its
// label, keys and icon. The lists are function-local statics, built on the first call and then
// handed out by const reference, so they do not depend on the start-up order of other globals.
// They store source texts only; translation happens in CommandText at each call, so a text asked
// for before the translator is installed comes back as written here.
constexpr CCommandOwner kController = CCommandOwner::Controller;
constexpr CCommandOwner kFrame = CCommandOwner::Frame;
constexpr CCommandOwner kNone = CCommandOwner::None;

}  // namespace

using enum CommandId;

// Each row is an aggregate filled by position in the field order of CCommandInfo, so a new field
// or a swapped pair of texts shifts meanings without a compile error, since most fields are plain
// char pointers. Icon and context may be left off at the end; a row that needs its own context
// must spell out nullptr for the icon first, as the status bar rows do. Optional texts are "" and
// not null, because MenuText dereferences the shown text.
const QList<CCommandInfo>& CommandTable() {
    // QT_TRANSLATE_NOOP yields just its text; the context named in it serves the extraction tool
    // and is not stored. The row's context field must therefore name the same context: a status
    // bar row that left off "CMainFrame" would be looked up under "CommandTable" and stay
    // untranslated. No accelerator occurs in two rows, and a new one must keep to that, since Qt
    // treats a key shared by two active actions as ambiguous and triggers neither. Shown text and
    // keys are independent: Stop shows "Esc" for the key "Escape".
    static const QList<CCommandInfo> table = {
        {Start, kController, false, QT_TRANSLATE_NOOP("CommandTable", "開始(&S)"), "Space", "Space",
         QT_TRANSLATE_NOOP("CommandTable", "対局を開始する"),
         QT_TRANSLATE_NOOP("CommandTable", "対局開始"),
         "start.svg"},
        {Stop, kController, false, QT_TRANSLATE_NOOP("CommandTable", "停止(&T)"), "Escape", "Esc",
         QT_TRANSLATE_NOOP("CommandTable", "対局を中止する"),
         QT_TRANSLATE_NOOP("CommandTable", "対局中止"),
         "stop.svg"},
        {NewGame, kController, false, QT_TRANSLATE_NOOP("CommandTable", "新規対局開始(&N)"),
         "Ctrl+N", "Ctrl+N", QT_TRANSLATE_NOOP("CommandTable", "ボードを初期化して対局を開始する"),
         QT_TRANSLATE_NOOP("CommandTable", "新規対局開始")},
        {NewGameDialog, kController, false, QT_TRANSLATE_NOOP("CommandTable", "新しい対局(&G)..."),
         "Ctrl+Shift+N", "Ctrl+Shift+N",
         QT_TRANSLATE_NOOP("CommandTable", "相手と石を選んで対局を始める"),
         QT_TRANSLATE_NOOP("CommandTable", "新しい対局"),
         "new-game.svg"},
        {PlayerSettings, kController, false, QT_TRANSLATE_NOOP("CommandTable", "対局者設定(&P)..."),
         "F2", "F2", QT_TRANSLATE_NOOP("CommandTable", "対局者を設定する"),
         QT_TRANSLATE_NOOP("CommandTable", "対局者設定"),
         "players.svg"},
        {Exit, kFrame, false, QT_TRANSLATE_NOOP("CommandTable", "アプリケーションの終了(&X)"),
         "Ctrl+Q", "Ctrl+Q", QT_TRANSLATE_NOOP("CommandTable", "アプリケーションを終了する"),
         QT_TRANSLATE_NOOP("CommandTable", "アプリケーションの終了")},
        {Undo, kController, false, QT_TRANSLATE_NOOP("CommandTable", "直前の手まで戻す(&U)"),
         "Ctrl+Z", "Ctrl+Z", QT_TRANSLATE_NOOP("CommandTable", "直前の手まで戻す"),
         QT_TRANSLATE_NOOP("CommandTable", "直前の手まで戻す"),
         "undo.svg"},
        {First, kController, false, QT_TRANSLATE_NOOP("CommandTable", "先頭へ移動(&T)"), "Home",
         "Home", QT_TRANSLATE_NOOP("CommandTable", "局面を最初に戻す"),
         QT_TRANSLATE_NOOP("CommandTable", "最初に移動"),
         "first.svg"},
        {Back, kController, false, QT_TRANSLATE_NOOP("CommandTable", "１手戻す(&B)"),
         QT_TRANSLATE_NOOP("CommandTable", "Roll down"),
         "Backspace;PgUp", QT_TRANSLATE_NOOP("CommandTable", "局面を１つ戻す"),
         QT_TRANSLATE_NOOP("CommandTable", "１手戻す"),
         "back.svg"},
        {Forward, kController, false, QT_TRANSLATE_NOOP("CommandTable", "１手進める(&N)"),
         QT_TRANSLATE_NOOP("CommandTable", "Roll up"), "PgDown", QT_TRANSLATE_NOOP("CommandTable", "局面を１つ進める"),
         QT_TRANSLATE_NOOP("CommandTable", "１手進める"),
         "forward.svg"},
        {Last, kController, false, QT_TRANSLATE_NOOP("CommandTable", "最後へ移動(&L)"), "End",
         "End", QT_TRANSLATE_NOOP("CommandTable", "局面を最後にする"),
         QT_TRANSLATE_NOOP("CommandTable", "最後に移動"),
         "last.svg"},
        {Copy, kController, false, QT_TRANSLATE_NOOP("CommandTable", "コピー(&C)"), "Ctrl+C",
         "Ctrl+C", QT_TRANSLATE_NOOP("CommandTable", "棋譜をクリップボードにコピーする"),
         QT_TRANSLATE_NOOP("CommandTable", "コピー"),
         "copy.svg"},
        {Paste, kController, false, QT_TRANSLATE_NOOP("CommandTable", "貼り付け(&P)"), "Ctrl+V",
         "Ctrl+V",
         QT_TRANSLATE_NOOP("CommandTable", "クリップボードのテキストを棋譜として読み込む"),
         QT_TRANSLATE_NOOP("CommandTable", "貼り付け"),
         "paste.svg"},
        {Open, kController, false, QT_TRANSLATE_NOOP("CommandTable", "棋譜を開く(&O)..."), "Ctrl+O",
         "Ctrl+O", QT_TRANSLATE_NOOP("CommandTable", "棋譜を開く"),
         QT_TRANSLATE_NOOP("CommandTable", "棋譜を開く"),
         "open.svg"},
        {Save, kController, false, QT_TRANSLATE_NOOP("CommandTable", "棋譜の保存(&S)..."), "Ctrl+S",
         "Ctrl+S", QT_TRANSLATE_NOOP("CommandTable", "棋譜を保存する"),
         QT_TRANSLATE_NOOP("CommandTable", "棋譜の保存"),
         "save.svg"},
        {PlayRecord, kController, false, QT_TRANSLATE_NOOP("CommandTable", "棋譜の再生(&R)..."),
         "Ctrl+R", "Ctrl+R", QT_TRANSLATE_NOOP("CommandTable", "棋譜を再生する"),
         QT_TRANSLATE_NOOP("CommandTable", "棋譜の再生")},
        {CopyPosition, kController, false, QT_TRANSLATE_NOOP("CommandTable", "局面をコピー(&M)"),
         "", "",
         QT_TRANSLATE_NOOP("CommandTable",
                           "表示している局面を盤面のテキストとしてクリップボードにコピーする"),
         QT_TRANSLATE_NOOP("CommandTable", "局面をコピー"),
         "copy.svg"},
        {SaveGgf, kController, false, QT_TRANSLATE_NOOP("CommandTable", "GGF形式で保存(&G)..."), "",
         "", QT_TRANSLATE_NOOP("CommandTable", "棋譜をGGF形式で保存する"),
         QT_TRANSLATE_NOOP("CommandTable", "GGF形式で保存"),
         "save.svg"},
        {BoardReset, kController, false, QT_TRANSLATE_NOOP("CommandTable", "ボード初期化(&I)"),
         "Delete", "Del", QT_TRANSLATE_NOOP("CommandTable", "ボードを初期化する"),
         QT_TRANSLATE_NOOP("CommandTable", "ボード初期化"),
         "board-reset.svg"},
        {SetupMode, kController, true, QT_TRANSLATE_NOOP("CommandTable", "ボード設定(&E)"),
         "Ctrl+E", "Ctrl+E", QT_TRANSLATE_NOOP("CommandTable", "ボードを設定する"),
         QT_TRANSLATE_NOOP("CommandTable", "ボード設定"),
         "setup-mode.svg"},
        {BlackFirst, kController, true, QT_TRANSLATE_NOOP("CommandTable", "黒先手(&B)"), "", "",
         QT_TRANSLATE_NOOP("CommandTable", "先手を黒で開始する"),
         QT_TRANSLATE_NOOP("CommandTable", "黒先手"),
         "black-first.svg"},
        {WhiteFirst, kController, true, QT_TRANSLATE_NOOP("CommandTable", "白先手(&W)"), "", "",
         QT_TRANSLATE_NOOP("CommandTable", "先手を白で開始する"),
         QT_TRANSLATE_NOOP("CommandTable", "白先手"),
         "white-first.svg"},
        {SwapColors, kController, false, QT_TRANSLATE_NOOP("CommandTable", "白黒反転(&C)"), "", "",
         QT_TRANSLATE_NOOP("CommandTable", "ボード上の石を反転する"),
         QT_TRANSLATE_NOOP("CommandTable", "白黒反転"),
         "swap-colors.svg"},
        {RemoveAll, kController, false, QT_TRANSLATE_NOOP("CommandTable", "全てを除去(&A)"), "", "",
         QT_TRANSLATE_NOOP("CommandTable", "ボード上の全ての石を除去する"),
         QT_TRANSLATE_NOOP("CommandTable", "全てを除去"),
         "remove-all.svg"},
        {FlipTopBottom, kController, false, QT_TRANSLATE_NOOP("CommandTable", "上下反転(&V)"), "",
         "", QT_TRANSLATE_NOOP("CommandTable", "ボードを上下反転する"),
         QT_TRANSLATE_NOOP("CommandTable", "上下反転"),
         "flip-top-bottom.svg"},
        {FlipLeftRight, kController, false, QT_TRANSLATE_NOOP("CommandTable", "左右反転(&H)"), "",
         "", QT_TRANSLATE_NOOP("CommandTable", "ボードを左右反転する"),
         QT_TRANSLATE_NOOP("CommandTable", "左右反転"),
         "flip-left-right.svg"},
        {RotateLeft, kController, false, QT_TRANSLATE_NOOP("CommandTable", "左回転(&L)"), "", "",
         QT_TRANSLATE_NOOP("CommandTable", "ボードを左に90度回転する"),
         QT_TRANSLATE_NOOP("CommandTable", "左回転"),
         "rotate-left.svg"},
        {RotateRight, kController, false, QT_TRANSLATE_NOOP("CommandTable", "右回転(&R)"), "", "",
         QT_TRANSLATE_NOOP("CommandTable", "ボードを右に90度回転する"),
         QT_TRANSLATE_NOOP("CommandTable", "右回転"),
         "rotate-right.svg"},
        {JosekiSearch, kController, false, QT_TRANSLATE_NOOP("CommandTable", "定石探索(&J)"),
         "Ctrl+J", "Ctrl+J", QT_TRANSLATE_NOOP("CommandTable", "定石を探索する"),
         QT_TRANSLATE_NOOP("CommandTable", "定石探索"),
         "joseki-search.svg"},
        {BestMove, kController, false, QT_TRANSLATE_NOOP("CommandTable", "最善手探索(&S)"),
         "Ctrl+B", "Ctrl+B", QT_TRANSLATE_NOOP("CommandTable", "最善手を探索する"),
         QT_TRANSLATE_NOOP("CommandTable", "最善手探索"),
         "best-move.svg"},
        {Lookahead, kController, false, QT_TRANSLATE_NOOP("CommandTable", "完全先読み(&C)"), "F9",
         "F9", QT_TRANSLATE_NOOP("CommandTable", "終盤を完全に読み切る"),
         QT_TRANSLATE_NOOP("CommandTable", "完全先読み"),
         "lookahead.svg"},
        {EvaluationValues, kController, false, QT_TRANSLATE_NOOP("CommandTable", "評価値算出(&V)"),
         "F8", "F8", QT_TRANSLATE_NOOP("CommandTable", "着手可能箇所の評価値を得る"),
         QT_TRANSLATE_NOOP("CommandTable", "評価値算出"),
         "evaluation-values.svg"},
        {EndgameAnalysis, kController, false, QT_TRANSLATE_NOOP("CommandTable", "終盤解析(&F)"),
         "Ctrl+F", "Ctrl+F", QT_TRANSLATE_NOOP("CommandTable", "手が最善手だったかを調べる"),
         QT_TRANSLATE_NOOP("CommandTable", "終盤解析")},
        {ShowMoveValues, kController, true,
         QT_TRANSLATE_NOOP("CommandTable", "候補手の評価値を表示(&E)"), "F7", "F7",
         QT_TRANSLATE_NOOP("CommandTable", "着手可能箇所の評価値を盤上に表示する"),
         QT_TRANSLATE_NOOP("CommandTable", "候補手の評価値"),
         "move-values.svg"},
        {FindMistakes, kController, false,
         QT_TRANSLATE_NOOP("CommandTable", "棋譜の悪手を調べる(&M)"), "Ctrl+M", "Ctrl+M",
         QT_TRANSLATE_NOOP("CommandTable", "棋譜の各手と最善手との差を調べる"),
         QT_TRANSLATE_NOOP("CommandTable", "棋譜の悪手を調べる"),
         "find-mistakes.svg"},
        {Settings, kController, false, QT_TRANSLATE_NOOP("CommandTable", "環境設定(&E)..."),
         // F10 as well: the board's right-click menu shows that key for it.
         "Ctrl+K", "Ctrl+K;F10", QT_TRANSLATE_NOOP("CommandTable", "環境設定をする"),
         QT_TRANSLATE_NOOP("CommandTable", "環境設定")},
        {ViewToolbar, kFrame, true, QT_TRANSLATE_NOOP("CommandTable", "ツールバーの表示(&T)"),
         "Alt+0", "Alt+0", QT_TRANSLATE_NOOP("CommandTable", "ツールバーを表示する"),
         QT_TRANSLATE_NOOP("CommandTable", "ツールバーの表示")},
        {ViewStatusBar, kFrame, true, QT_TRANSLATE_NOOP("CommandTable", "ステータスバーの表示(&S)"),
         "Alt+1", "Alt+1", QT_TRANSLATE_NOOP("CommandTable", "ステータスバーを表示する"),
         QT_TRANSLATE_NOOP("CommandTable", "ステータスバーの表示")},
        {ViewOutput, kFrame, true, QT_TRANSLATE_NOOP("CommandTable", "アウトプットの表示(&O)"),
         "Alt+2", "Alt+2", QT_TRANSLATE_NOOP("CommandTable", "アウトプットを表示する"),
         QT_TRANSLATE_NOOP("CommandTable", "アウトプットの表示")},
        {ViewGraph, kFrame, true, QT_TRANSLATE_NOOP("CommandTable", "評価グラフの表示(&G)"),
         "Alt+3", "Alt+3", QT_TRANSLATE_NOOP("CommandTable", "評価グラフを表示する"),
         QT_TRANSLATE_NOOP("CommandTable", "評価グラフの表示"),
         "eval-graph.svg"},
        {ViewMoveList, kFrame, true, QT_TRANSLATE_NOOP("CommandTable", "棋譜の表示(&L)"), "Alt+4",
         "Alt+4", QT_TRANSLATE_NOOP("CommandTable", "棋譜の一覧を表示する"),
         QT_TRANSLATE_NOOP("CommandTable", "棋譜の表示")},
        {Help, kFrame, false, QT_TRANSLATE_NOOP("CommandTable", "ヘルプ(&H)..."), "F1", "F1",
         QT_TRANSLATE_NOOP("CommandTable", "ヘルプを表示する"),
         QT_TRANSLATE_NOOP("CommandTable", "ヘルプ"),
         "help.svg"},
        {HelpUsing, kFrame, false, QT_TRANSLATE_NOOP("CommandTable", "ヘルプの使い方(&O)..."), "",
         "", QT_TRANSLATE_NOOP("CommandTable", "ヘルプの使い方を表示する"),
         QT_TRANSLATE_NOOP("CommandTable", "ヘルプの使い方"),
         "help.svg"},
        {WebHome, kFrame, false, "&Mossgrove", "", "",
         QT_TRANSLATE_NOOP("CommandTable", "ホームページ [Mossgrove] を開きます"), "Mossgrove",
         "web-home.svg"},
        {About, kFrame, false, QT_TRANSLATE_NOOP("CommandTable", "バージョン情報(&A)..."), "", "",
         QT_TRANSLATE_NOOP("CommandTable", "バージョン情報を表示する"),
         QT_TRANSLATE_NOOP("CommandTable", "バージョン情報")},
        // The status bar's menu: no keys, no prompts, no icons.
        {StatusShowValue, kFrame, true, QT_TRANSLATE_NOOP("CMainFrame", "評価値の表示(&V)"), "",
         "", "", "", nullptr, "CMainFrame"},
        {StatusEmptySquares, kFrame, true,
         QT_TRANSLATE_NOOP("CMainFrame", "ボードの空きの数(&S)"), "", "", "", "", nullptr,
         "CMainFrame"},
        {StatusMoveNumber, kFrame, true, QT_TRANSLATE_NOOP("CMainFrame", "手数(&N)"), "", "", "",
         "", nullptr, "CMainFrame"},
        {StatusHide, kFrame, false, QT_TRANSLATE_NOOP("CMainFrame", "ステータスバーを隠す(&S)"),
         "", "", "", "", nullptr, "CMainFrame"},
    };
    return table;
}

// A linear search by id that returns the address of the element inside the static table, not of a
// copy. The pointer stays valid while the program runs because the table is const and never grows;
// callers must neither delete it nor assume it is non-null.
const CCommandInfo* CommandRow(CommandId id) {
    // The loop variable has to be a reference: with a copy, the address returned would dangle as
    // soon as the function ended. If an id stood in two rows, the first would win and the second
    // would never be found.
    for (const CCommandInfo& info : CommandTable())
        if (info.id == id) return &info;
    // Reached for an id without a row. CommandIcon relies on this null and answers with an empty
    // icon.
    return nullptr;
}

// The single point where the tables' literals become display text, looked up in the translators
// installed at that moment. The result is not cached, so texts already set on widgets do not
// follow a later change of translator.
QString CommandText(const char* text, const char* context) {
    // Qt takes the context first and the text second, the reverse of this function's parameters.
    // Without a matching translation it returns the source text decoded as UTF-8, which is how the
    // Japanese literals appear when no translation file supplies them.
    return QCoreApplication::translate(context, text);
}

// Gives one sequence per alternative key, in the order written in the row: "Ctrl+K;F10" becomes
// two sequences, either of which can trigger the command. It reads the keys field and not the
// shown text, which may be translated or name a key differently.
QList<QKeySequence> CommandKeys(const CCommandInfo& info) {
    QList<QKeySequence> keys;
    // The separator is a semicolon because QKeySequence itself reads a comma as keys pressed one
    // after another. Skipping empty parts matters for commands without a key: splitting "" would
    // otherwise give one empty part and so one empty sequence, where the list should be empty.
    for (const QString& key : QString::fromUtf8(info.keys).split(';', Qt::SkipEmptyParts))
        keys.append(QKeySequence(key));
    return keys;
}

// Label and shown text are translated separately and then joined, both under the row's own
// context, so a translator never has to keep the tab. Start gives "開始(&S)", a tab and "Space";
// BlackFirst, whose shown text is "", gives its label alone.
QString MenuText(const CCommandInfo& info) {
    // The "&" is kept, since Qt menus turn it into the underlined mnemonic; the text is meant for
    // a menu and would show a stray "&" in a plain-text label.
    QString text = CommandText(info.label, info.context);
    // A key's name stays as written unless the table marks it for translation (the shown
    // names of 1手戻す and 1手進める are not those of their keys).
    if (*info.shown) text += '\t' + CommandText(info.shown, info.context);
    return text;
}

// The popups and their entries keep the order written here; the order of the table's rows plays no
// part. Within one popup no "&" letter is used twice, which keeps each mnemonic direct, so check
// the labels of the neighbours before adding a command or moving it to another popup.
const QList<CMenuPopup>& MenuBar() {
    // A short local name that keeps the lists readable. It is an ordinary CommandId, so it
    // converts to a CMenuEntry just as a command does.
    constexpr CommandId sep = kSeparator;
    // Bare ids become entries through CMenuEntry's implicit constructor, with a null submenu
    // title. Only WebHome is written as a pair: its second value puts it in a submenu of that
    // title instead of directly in the help popup. The popups leave out their context, so their
    // titles are looked up under "CommandTable".
    static const QList<CMenuPopup> bar = {
        {QT_TRANSLATE_NOOP("CommandTable", "対局(&G)"),
         {Start, Stop, sep, NewGame, NewGameDialog, PlayerSettings, sep, Exit}},
        {QT_TRANSLATE_NOOP("CommandTable", "棋譜(&R)"),
         {Undo, sep, First, Back, Forward, Last, sep, Copy, Paste, CopyPosition, sep, Open, Save,
          SaveGgf, sep, PlayRecord}},
        {QT_TRANSLATE_NOOP("CommandTable", "ボード(&B)"),
         {BoardReset, SetupMode, sep, BlackFirst, WhiteFirst, sep, SwapColors, RemoveAll, sep,
          FlipTopBottom, FlipLeftRight, RotateLeft, RotateRight}},
        {QT_TRANSLATE_NOOP("CommandTable", "研究(&S)"),
         {JosekiSearch, BestMove, Lookahead, sep, EvaluationValues, sep, EndgameAnalysis, sep,
          ShowMoveValues, FindMistakes}},
        {QT_TRANSLATE_NOOP("CommandTable", "設定(&O)"),
         {Settings, sep, ViewToolbar, ViewStatusBar, ViewOutput, ViewGraph, ViewMoveList}},
        {QT_TRANSLATE_NOOP("CommandTable", "ヘルプ(&H)"),
         {Help,
          HelpUsing,
          sep,
          {WebHome, QT_TRANSLATE_NOOP("CommandTable", "Web の表示(&W)")},
          sep,
          About}},
    };
    return bar;
}

// Has the same shape as one popup of the menu bar, but its title is null, so code handling popups
// in general must not pass this title on as text.
const CMenuPopup& StatusMenu() {
    constexpr CommandId sep = kSeparator;
    // Named once so that both entries below carry the same title. They must also stay next to each
    // other: a separator or another command between them would split the submenu in two.
    const char* items = QT_TRANSLATE_NOOP("CMainFrame", "表示項目(&I)");
    // The context at the end covers the submenu title, while each command's label uses the context
    // of its own row; here both are "CMainFrame". Only the pointer to the literal is copied, so
    // the static menu stays valid although the local variable is gone after the first call.
    static const CMenuPopup menu = {
        nullptr,
        {StatusShowValue, sep, {StatusEmptySquares, items}, {StatusMoveNumber, items}, sep,
         StatusHide},
        "CMainFrame"};
    return menu;
}

// Laid out by groups, as the toolbars show them.
// clang-format off
const QList<CommandId>& MainToolbarButtons() {
    // Toolbar lists hold bare ids without CMenuEntry, so separators are told apart by comparing
    // with this value alone.
    constexpr CommandId sep = kSeparator;
    // Each command here has a row that names an icon. Keep that when adding a button: a command
    // such as NewGame has none, and CommandIcon would return an empty icon for it. Labels,
    // tooltips and keys come from the row, so nothing but the id is repeated.
    static const QList<CommandId> buttons = {
        Open, Save, sep,
        Start, Stop, NewGameDialog, sep,
        PlayerSettings, BoardReset, SetupMode, sep,
        Copy, Paste, Undo, sep,
        First, Back, Forward, Last, sep,
        JosekiSearch, BestMove, Lookahead, EvaluationValues, ShowMoveValues, sep,
        Help};
    return buttons;
}

const QList<CommandId>& SetupToolbarButtons() {
    constexpr CommandId sep = kSeparator;
    // These are all commands of the board popup, grouped alike but not in the same order:
    // RemoveAll comes before SwapColors here. Each has an icon in its row, and BlackFirst and
    // WhiteFirst are the checkable ones.
    static const QList<CommandId> buttons = {
        BlackFirst, WhiteFirst, sep,
        RemoveAll, SwapColors, sep,
        FlipTopBottom, FlipLeftRight, RotateLeft, RotateRight};
    return buttons;
}
// clang-format on

const QList<CContextItem>& BoardContextMenuItems() {
    // Each text holds label, tab and key name in a single literal, so a translation has to contain
    // the tab too, and MenuText is not involved. The key names are for display only and must be
    // kept in step with the table by hand: Settings shows F10 here, which works because its row
    // lists "Ctrl+K;F10". The mnemonics are chosen for this menu alone, so Start has A where the
    // table gives it S, the letter Save uses here. Separators keep the default null text, so test
    // the id before using the text.
    static const QList<CContextItem> items = {
        {Start, QT_TRANSLATE_NOOP("CommandTable", "開始(&A)\tSpace")},
        {kSeparator},
        {PlayerSettings, QT_TRANSLATE_NOOP("CommandTable", "対局者設定(&P)...\tF2")},
        {BoardReset, QT_TRANSLATE_NOOP("CommandTable", "ボード初期化(&C)\tDelete")},
        {SetupMode, QT_TRANSLATE_NOOP("CommandTable", "ボード設定(&B)\tCtrl-E")},
        {Settings, QT_TRANSLATE_NOOP("CommandTable", "環境設定(&E)...\tF10")},
        {kSeparator},
        {Open, QT_TRANSLATE_NOOP("CommandTable", "棋譜を開く(&O)...\tCtrl-O")},
        {Save, QT_TRANSLATE_NOOP("CommandTable", "棋譜を保存(&S)...\tCtrl-S")},
        {kSeparator},
        {Help, QT_TRANSLATE_NOOP("CommandTable", "ヘルプ(&H)...\tF1")},
    };
    return items;
}
