// The board cursors: chosen by state, drawn pixel by pixel into monochrome images.
#include "ui/board/BoardCursors.h"

#include <QBitmap>
#include <array>

#include "model/Colors.h"

namespace {
constexpr int kSize = 32;
using Pixel = CCursorPicture::Pixel;
using Grid = std::array<std::array<Pixel, kSize>, kSize>;  // [y][x]

Grid EmptyGrid() {
    Grid grid;
    for (auto& row : grid) row.fill(Pixel::Transparent);
    return grid;
}

// Black shape pixels get a one-pixel white halo, so the cursor shows on any background.
void AddHalo(Grid& grid) {
    const Grid shape = grid;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (shape[y][x] != Pixel::Transparent) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    near = nx >= 0 && ny >= 0 && nx < kSize && ny < kSize &&
                           shape[ny][nx] == Pixel::Black;
                }
            if (near) grid[y][x] = Pixel::White;
        }
    }
}

// An arrow from the upper right down to its tip in the lower-left corner pixel (0, 31).
Grid SetupArrow() {
    Grid grid = EmptyGrid();
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int up = 31 - y;  // distance above the bottom row
            const bool head = x + up <= 11;
            const bool shaft = x + up >= 4 && x <= 28 && up <= 28 && x - up >= -1 && x - up <= 1;
            if (head || shaft) grid[y][x] = Pixel::Black;
        }
    }
    AddHalo(grid);
    return grid;
}

// Two three-pixel diagonals through (15, 15), alternate pixels black and white.
Grid DitheredCross() {
    Grid grid = EmptyGrid();
    for (int y = 2; y <= 28; ++y) {
        for (int x = 2; x <= 28; ++x) {
            const int a = x - y;
            const int b = x + y - 30;
            if ((a >= -1 && a <= 1) || (b >= -1 && b <= 1))
                grid[y][x] = x % 2 == 0 ? Pixel::Black : Pixel::White;
        }
    }
    return grid;
}

// A disc of radius 14 about (16, 16) with a two-pixel black rim; grey is a one-pixel
// black-and-white checkerboard.
Grid Disc(bool grey) {
    Grid grid = EmptyGrid();
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int d2 = (x - 16) * (x - 16) + (y - 16) * (y - 16);
            if (d2 >= 14 * 14) continue;  // >= keeps single pixels off the four extremes
            if (d2 >= 12 * 12)
                grid[y][x] = Pixel::Black;
            else
                grid[y][x] = grey && (x + y) % 2 == 0 ? Pixel::Black : Pixel::White;
        }
    }
    return grid;
}

CCursorPicture FromGrid(const Grid& grid, QPoint hotSpot) {
    CCursorPicture picture;
    picture.bitmap = QImage(kSize, kSize, QImage::Format_Mono);
    picture.mask = QImage(kSize, kSize, QImage::Format_Mono);
    // Index 1 is bit 1; the colours make the images readable when viewed.
    for (QImage* image : {&picture.bitmap, &picture.mask}) {
        image->setColor(0, qRgb(255, 255, 255));
        image->setColor(1, qRgb(0, 0, 0));
    }
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Pixel p = grid[y][x];
            picture.bitmap.setPixel(x, y, p == Pixel::Black ? 1 : 0);
            picture.mask.setPixel(x, y, p == Pixel::Transparent ? 0 : 1);
        }
    }
    picture.hotSpot = hotSpot;
    return picture;
}
}  // namespace

CBoardCursor ChooseBoardCursor(int setupMode, int playing, int turn, int cursorType) {
    const bool oldVersion = cursorType == 1;
    if (setupMode) return CBoardCursor::Setup;
    if (playing) {
        if (oldVersion) return CBoardCursor::Class;
        return turn == WHITE ? CBoardCursor::WhiteTurn : CBoardCursor::BlackTurn;
    }
    return oldVersion ? CBoardCursor::Cross : CBoardCursor::Class;
}

CCursorPicture::Pixel CCursorPicture::At(int x, int y) const {
    if (mask.isNull() || !mask.valid(x, y) || mask.pixelIndex(x, y) == 0) return Pixel::Transparent;
    return bitmap.pixelIndex(x, y) == 1 ? Pixel::Black : Pixel::White;
}

CCursorPicture BoardCursorPicture(CBoardCursor cursor) {
    switch (cursor) {
        case CBoardCursor::Setup:
            return FromGrid(SetupArrow(), QPoint(0, 31));
        case CBoardCursor::Cross:
            return FromGrid(DitheredCross(), QPoint(15, 15));
        case CBoardCursor::BlackTurn:
            return FromGrid(Disc(true), QPoint(16, 16));
        case CBoardCursor::WhiteTurn:
            return FromGrid(Disc(false), QPoint(16, 16));
        case CBoardCursor::Class:
            break;
    }
    return {};
}

QCursor MakeBoardCursor(CBoardCursor cursor) {
    if (cursor == CBoardCursor::Class) return QCursor(Qt::ArrowCursor);
    const CCursorPicture picture = BoardCursorPicture(cursor);
    return QCursor(QBitmap::fromImage(picture.bitmap), QBitmap::fromImage(picture.mask),
                   picture.hotSpot.x(), picture.hotSpot.y());
}
