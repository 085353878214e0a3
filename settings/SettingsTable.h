// The board window's settings, declared once: stored value name, default, settings-sheet page and
// control text of each, grouped by kind in load order (32-bit numbers, colors, texts). Members,
// defaults, loading, saving and the settings sheet are all expanded from this one list.
#pragma once

// ORVALIS_SETTINGS(NUMBER, COLOR, TEXT) expands NUMBER(name, default, page, label) for each
// 32-bit number (flags are 0 or 1), COLOR(...) for each color (a Windows color value:
// red + 256 * green + 65536 * blue) and TEXT(...) for each text (a path or a name, default as a
// UTF-8 literal). page is the CSettingPage tab that edits the value (None: another dialog or
// none); label is the text of its control on that page, or of its group's heading, UTF-8, empty
// where the control has no text of its own (a file box, a radio group without a heading).
// clang-format off
#define ORVALIS_SETTINGS(NUMBER, COLOR, TEXT) \
    /* black is played by the computer (1) or a human (0) */ \
    NUMBER(BlackPlayer, 0, None, "") \
    /* white is played by the computer (1) or a human (0) */ \
    NUMBER(WhitePlayer, 1, None, "") \
    /* black's player uses the plug-in BlackComName */ \
    NUMBER(BlackComConnect, 0, None, "") \
    /* white's player uses the plug-in WhiteComName */ \
    NUMBER(WhiteComConnect, 0, None, "") \
    /* computer players think on a worker thread */ \
    NUMBER(MultiThread, 0, Standard, "マルチスレッド対応(&M)") \
    /* milliseconds a computer move takes at least */ \
    NUMBER(ThinkDelay, 0, Standard2, "ミリ秒のディレイをかける(&T)") \
    /* passes are not announced */ \
    NUMBER(AutoPass, 0, Standard, "パスを自動化する(&P)") \
    /* a single legal move after a computer move is played */ \
    NUMBER(AutoPut, 0, Standard, "指定打ちを自動化する(&S)") \
    /* ask before a game between two computers */ \
    NUMBER(StartWarn, 1, Standard2, "コンピュータ同士の対局開始時に警告を表示する(&W)") \
    /* empty squares at the end: 0 Japanese, 1 American, 2 IOS */ \
    NUMBER(Rule, 1, Rule, "") \
    /* keyboard cursor enabled */ \
    NUMBER(KeyCursor, 0, Standard, "キーボードカーソルを使用する(&K)") \
    /* turning discs are animated */ \
    NUMBER(Animate, 1, Standard, "アニメーションする(&N)") \
    /* milliseconds per animation step */ \
    NUMBER(AnimateDelay, 50, Standard, "ミリ秒のディレイをかける(&D)") \
    /* all discs of a move turn together */ \
    NUMBER(LikeBoobyAnimate, 1, Standard, "全ての石を同時にひっくり返す(&W)") \
    /* sound effects on */ \
    NUMBER(Sound, 1, Sound, "効果音を鳴らす(&E)") \
    /* the effect sound also plays for each turned disc */ \
    NUMBER(AnimateEffect, 0, Sound, "アニメーション中も効果音を鳴らす(&W)") \
    /* the effect sound is SoundFileName, not the beep */ \
    NUMBER(UseSoundFile, 0, Sound, "サウンドファイルを使う(&S)") \
    /* play FinishSoundFile when a game ends */ \
    NUMBER(FinishSound, 0, Sound, "終局時に効果音を鳴らす(&F)") \
    /* milliseconds between moves of record playback */ \
    NUMBER(PlayRecordDelay, 1000, None, "") \
    /* mouse cursors: 0 standard, 1 old version */ \
    NUMBER(CursorType, 0, Cursor, "") \
    /* the status bar shows the evaluation value */ \
    NUMBER(ShowState, 0, Standard, "評価値を表示する(&T)") \
    /* the status bar shows empty squares (1) or move number (0) */ \
    NUMBER(ShowStatusSpace, 1, Standard2, "ステータスバー") \
    /* board coordinates are drawn */ \
    NUMBER(ShowPosStr, 1, Standard, "ボード座標を表示する(&Z)") \
    /* the next stored move is marked */ \
    NUMBER(ShowNextPos, 1, Standard2, "次に置いた手を表示する(&F)") \
    /* old-style tool bar, from the next start */ \
    NUMBER(OldToolBar, 0, Standard2, "旧式のツールバーを使用する(&O) <再起動後に有効>") \
    /* icon in the notification area, from the next start */ \
    NUMBER(ShowSystemTray, 0, Standard2, "システムトレイにアイコンを表示する(&I) <再起動後に有効>") \
    /* window placement is saved and restored */ \
    NUMBER(RememberWindowSize, 1, Standard, "ウインドウサイズを記憶する(&R)") \
    /* the value of every legal move is drawn in its square */ \
    NUMBER(ShowMoveValues, 0, None, "") \
    /* cores the move values and the game review may use; 0: all but one */ \
    NUMBER(StudyThreads, 0, Standard2, "研究に使うコア数 (0: 全コア - 1)(&C)") \
    /* RGB(0, 0, 0): black's discs */ \
    COLOR(FirstColor, 0, Color, "先手の石") \
    /* RGB(255, 255, 255): white's discs */ \
    COLOR(AfterColor, 16777215, Color, "後手の石") \
    /* RGB(130, 192, 255): board background */ \
    COLOR(BoardColor, 16760962, Color, "ボード") \
    /* RGB(0, 0, 128): marks of the legal squares */ \
    COLOR(OtherColor, 8388608, Color, "石が置ける位置") \
    /* RGB(255, 0, 0): mark of the last move */ \
    COLOR(LastColor, 255, Color, "最後に置いた位置") \
    /* RGB(0, 0, 0): grid lines */ \
    COLOR(LineColor, 0, Color, "マス目") \
    /* RGB(0, 0, 255): board coordinates */ \
    COLOR(PosStrColor, 16711680, Color, "ボード座標") \
    /* RGB(0, 0, 0): keyboard cursor */ \
    COLOR(KeyCursorColor, 0, Color, "キーボードカーソル") \
    /* plug-in file of black's computer player */ \
    TEXT(BlackComName, "", None, "") \
    /* plug-in file of white's computer player */ \
    TEXT(WhiteComName, "", None, "") \
    /* wave file of the effect sound */ \
    TEXT(SoundFileName, "", Sound, "") \
    /* wave file played at the end of a game */ \
    TEXT(FinishSoundFile, "", Sound, "") \
    /* joseki file of the joseki search */ \
    TEXT(JosekiFileName, "", Joseki, "定石探索に使用する定石ファイル(&S):") \
    /* reversi routine of the best-move search */ \
    TEXT(BestFileName, "", Joseki, "最善手探索に使用する外部リバーシルーチン(&B):") \
    /* language of the menus and messages, from the next start: "" Japanese, "en" English */ \
    TEXT(Language, "", Standard2, "表示言語 / Language(&L):")
// clang-format on
