// The board window's commands, by the numbers the menus, accelerators and toolbars use.
#pragma once

enum class CommandId : int {
    NewGame = 57600,         // 新規対局開始  Ctrl+N
    Open = 57601,            // 棋譜を開く    Ctrl+O
    Save = 57603,            // 棋譜の保存    Ctrl+S
    Copy = 57634,            // コピー        Ctrl+C
    Paste = 57637,           // 貼り付け      Ctrl+V
    Undo = 57643,            // 直前の手まで戻す Ctrl+Z
    Help = 57670,            // ヘルプ        F1
    Start = 32771,           // 開始          Space
    Stop = 32772,            // 停止          Escape
    Forward = 32773,         // １手進める    Page Down
    Back = 32774,            // １手戻す      Page Up, Backspace
    First = 32775,           // 先頭へ移動    Home
    Last = 32776,            // 最後へ移動    End
    BoardReset = 32784,      // ボード初期化  Delete
    SetupMode = 32785,       // ボード設定    Ctrl+E
    Settings = 32797,        // 環境設定      F10
    PlayerSettings = 32800,  // 対局者設定    F2
    BlackFirst = 32807,      // 黒先手
    WhiteFirst = 32808,      // 白先手
    SwapColors = 32819,      // 白黒反転
    RemoveAll = 32820,       // 全てを除去
    FlipLeftRight = 32822,   // 左右反転
    FlipTopBottom = 32823,   // 上下反転
    RotateLeft = 32824,      // 左回転
    RotateRight = 32825,     // 右回転
    PlayRecord = 32850,      // 棋譜の再生    Ctrl+R
};
