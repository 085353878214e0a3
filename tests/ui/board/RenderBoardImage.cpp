// RenderBoardImage: the board painter on a QImage.
#include "tests/ui/board/RenderBoardImage.h"

#include <QPainter>

#include "ui/board/CQPainterCanvas.h"

// Paints the scene through a QPainter canvas into an image of the client size; a width or height
// of zero or less gives a null image.
QImage RenderBoardImage(const CBoardScene& scene) {
    if (scene.clientWidth <= 0 || scene.clientHeight <= 0) return {};
    QImage image(scene.clientWidth, scene.clientHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    CQPainterCanvas canvas(painter);
    CBoardPainter(scene).DrawBoard(canvas);
    return image;
}
