// Every command of the program, by the number its menu item, accelerator and toolbar button
// carry. ui/frame/CommandTable.cpp has its row (owner, check mark, label, keys, icon) and its
// place in a menu; the owner binds it to what carries it out: a family's Commands() on the
// controller's side, CMainFrame::FrameCommands() for the frame's own.
#pragma once

enum class CommandId : int {
    // 対局(&G)
    Start = 32771,           // 開始            Space
    Stop = 32772,            // 停止            Escape
    NewGame = 57600,         // 新規対局開始    Ctrl+N
    PlayerSettings = 32800,  // 対局者設定      F2
    Exit = 57665,            // アプリケーションの終了 Ctrl+Q
    // 棋譜(&R)
    Undo = 57643,        // 直前の手まで戻す Ctrl+Z
    First = 32775,       // 先頭へ移動      Home
    Back = 32774,        // １手戻す        Backspace, Page Up
    Forward = 32773,     // １手進める      Page Down
    Last = 32776,        // 最後へ移動      End
    Copy = 57634,        // コピー          Ctrl+C
    Paste = 57637,       // 貼り付け        Ctrl+V
    Open = 57601,        // 棋譜を開く      Ctrl+O
    Save = 57603,        // 棋譜の保存      Ctrl+S
    PlayRecord = 32850,  // 棋譜の再生      Ctrl+R
    // ボード(&B)
    BoardReset = 32784,     // ボード初期化    Delete
    SetupMode = 32785,      // ボード設定      Ctrl+E
    BlackFirst = 32807,     // 黒先手
    WhiteFirst = 32808,     // 白先手
    SwapColors = 32819,     // 白黒反転
    RemoveAll = 32820,      // 全てを除去
    FlipTopBottom = 32823,  // 上下反転
    FlipLeftRight = 32822,  // 左右反転
    RotateLeft = 32824,     // 左回転
    RotateRight = 32825,    // 右回転
    // 研究(&S)
    JosekiSearch = 32812,      // 定石探索        Ctrl+J
    BestMove = 32815,          // 最善手探索      Ctrl+B
    Lookahead = 32847,         // 完全先読み      F9
    EvaluationValues = 32851,  // 評価値算出      F8
    EndgameAnalysis = 32845,   // 終盤解析        Ctrl+F
    // 設定(&O)
    Settings = 32797,       // 環境設定        Ctrl+K
    ViewToolbar = 59392,    // ツールバーの表示 Alt+0
    ViewStatusBar = 59393,  // ステータスバーの表示 Alt+1
    ViewOutput = 32841,     // アウトプットの表示 Alt+2
    // ヘルプ(&H)
    Help = 57670,       // ヘルプ          F1
    HelpUsing = 32846,  // ヘルプの使い方
    WebHome = 32862,    // Mossgrove (in Web の表示)
    About = 57664,      // バージョン情報
    // The status bar's right-click menu
    StatusShowValue = 32860,     // 評価値の表示
    StatusEmptySquares = 32856,  // ボードの空きの数
    StatusMoveNumber = 32857,    // 手数
    StatusHide = 32861,          // ステータスバーを隠す
    // Other programs' formats (33010 to 33019), in 棋譜(&R)
    SaveGgf = 33010,       // GGF形式で保存
    CopyPosition = 33011,  // 局面をコピー
    // The study view (33000-33009)
    ShowMoveValues = 33000,  // 候補手の評価値を表示 F7 (研究)
    ViewGraph = 33001,       // 評価グラフの表示 Alt+3 (設定)
    FindMistakes = 33002,    // 棋譜の悪手を調べる Ctrl+M (研究)
    // The move list and the new-game dialog (33020 to 33029)
    ViewMoveList = 33020,  // 棋譜の表示 Alt+4 (設定)
    NewGameDialog = 33021,  // 新しい対局 (対局)
};
