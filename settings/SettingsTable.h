// The board window's settings, declared once: stored value name and default of each, grouped by
// kind in load order (32-bit numbers, colors, texts). Members, defaults, loading, saving and the
// settings sheet are all expanded from this one list.
#pragma once

// ORVALIS_SETTINGS(NUMBER, COLOR, TEXT) expands NUMBER(name, default) for each 32-bit number
// (flags are 0 or 1), COLOR(name, default) for each color (a Windows color value:
// red + 256 * green + 65536 * blue) and TEXT(name, default) for each text (a path or a name,
// default as a UTF-8 literal).
// clang-format off
#define ORVALIS_SETTINGS(NUMBER, COLOR, TEXT) \
    NUMBER(BlackPlayer, 0)          /* black is played by the computer (1) or a human (0) */ \
    NUMBER(WhitePlayer, 1)          /* white is played by the computer (1) or a human (0) */ \
    NUMBER(BlackComConnect, 0)      /* black's player uses the plug-in BlackComName */ \
    NUMBER(WhiteComConnect, 0)      /* white's player uses the plug-in WhiteComName */ \
    NUMBER(MultiThread, 0)          /* computer players think on a worker thread */ \
    NUMBER(ThinkDelay, 0)           /* milliseconds a computer move takes at least */ \
    NUMBER(AutoPass, 0)             /* passes are not announced */ \
    NUMBER(AutoPut, 0)              /* a single legal move after a computer move is played */ \
    NUMBER(StartWarn, 1)            /* ask before a game between two computers */ \
    NUMBER(Rule, 1)                 /* empty squares at the end: 0 Japanese, 1 American, 2 IOS */ \
    NUMBER(KeyCursor, 0)            /* keyboard cursor enabled */ \
    NUMBER(Animate, 1)              /* turning discs are animated */ \
    NUMBER(AnimateDelay, 50)        /* milliseconds per animation step */ \
    NUMBER(LikeBoobyAnimate, 1)     /* all discs of a move turn together */ \
    NUMBER(Sound, 1)                /* sound effects on */ \
    NUMBER(AnimateEffect, 0)        /* the effect sound also plays for each turned disc */ \
    NUMBER(UseSoundFile, 0)         /* the effect sound is SoundFileName, not the beep */ \
    NUMBER(FinishSound, 0)          /* play FinishSoundFile when a game ends */ \
    NUMBER(PlayRecordDelay, 1000)   /* milliseconds between moves of record playback */ \
    NUMBER(CursorType, 0)           /* mouse cursors: 0 standard, 1 old version */ \
    NUMBER(ShowState, 0)            /* the status bar shows the evaluation value */ \
    NUMBER(ShowStatusSpace, 1)      /* the status bar shows empty squares (1) or move number (0) */ \
    NUMBER(ShowPosStr, 1)           /* board coordinates are drawn */ \
    NUMBER(ShowNextPos, 1)          /* the next stored move is marked */ \
    NUMBER(OldToolBar, 0)           /* old-style tool bar, from the next start */ \
    NUMBER(ShowSystemTray, 0)       /* icon in the notification area, from the next start */ \
    NUMBER(RememberWindowSize, 1)   /* window placement is saved and restored */ \
    COLOR(FirstColor, 0)           /* RGB(0, 0, 0): black's discs */ \
    COLOR(AfterColor, 16777215)    /* RGB(255, 255, 255): white's discs */ \
    COLOR(BoardColor, 16760962)    /* RGB(130, 192, 255): board background */ \
    COLOR(OtherColor, 8388608)     /* RGB(0, 0, 128): marks of the legal squares */ \
    COLOR(LastColor, 255)          /* RGB(255, 0, 0): mark of the last move */ \
    COLOR(LineColor, 0)            /* RGB(0, 0, 0): grid lines */ \
    COLOR(PosStrColor, 16711680)   /* RGB(0, 0, 255): board coordinates */ \
    COLOR(KeyCursorColor, 0)       /* RGB(0, 0, 0): keyboard cursor */ \
    TEXT(BlackComName, "")          /* plug-in file of black's computer player */ \
    TEXT(WhiteComName, "")          /* plug-in file of white's computer player */ \
    TEXT(SoundFileName, "")         /* wave file of the effect sound */ \
    TEXT(FinishSoundFile, "")       /* wave file played at the end of a game */ \
    TEXT(JosekiFileName, "")        /* joseki file of the joseki search */ \
    TEXT(BestFileName, "")          /* reversi routine of the best-move search */
// clang-format on
