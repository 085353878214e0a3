// The board window's mouse cursors: the choice by game state and the four 32 x 32 monochrome
// pictures, drawn by code. Not thread-safe.
#pragma once

#include <QCursor>
#include <QImage>
#include <QPoint>

enum class CBoardCursor {
    Class,      // the window class cursor, the standard arrow
    Setup,      // 141: an arrow pointing to its lower-left corner
    Cross,      // 142: a dithered diagonal cross
    BlackTurn,  // 201: a grey (checkerboard) disc with a black rim
    WhiteTurn,  // 202: a white disc with a black rim
};

// cursorType 0 is the standard set, 1 the old version's; any other value counts as 0.
CBoardCursor ChooseBoardCursor(int setupMode, int playing, int turn, int cursorType);

// One cursor as pixels: 32 x 32, each pixel black, white or transparent.
struct CCursorPicture {
    enum class Pixel { Transparent, Black, White };
    // Format_Mono pair as QCursor takes them: bit 1 in both is black, bitmap 0 with mask 1
    // is white, mask 0 is transparent.
    QImage bitmap;
    QImage mask;
    QPoint hotSpot;
    Pixel At(int x, int y) const;
};

// Pure; no application object needed. Class gives an empty picture.
CCursorPicture BoardCursorPicture(CBoardCursor cursor);

// Needs a QGuiApplication. Class is Qt::ArrowCursor.
QCursor MakeBoardCursor(CBoardCursor cursor);
