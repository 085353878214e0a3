// RenderBoardImage: the board painter on a QImage.
#include "RenderBoardImage.h"

#include <QPainter>

#include "CQPainterCanvas.h"

QImage RenderBoardImage(const CBoardScene& scene) {
    if (scene.clientWidth <= 0 || scene.clientHeight <= 0) return {};
    QImage image(scene.clientWidth, scene.clientHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    CQPainterCanvas canvas(painter);
    CBoardPainter(scene).DrawBoard(canvas);
    return image;
}
