// A whole board picture as an image, for tests; the window draws the same
// way on its back buffer.
#pragma once

#include <QImage>

#include "ui/board/CBoardPainter.h"

// DrawBoard of the scene into a new RGB image of the scene's client size. Needs a
// QGuiApplication (for the fonts) and RegisterBoardFontSubstitution for the right face.
QImage RenderBoardImage(const CBoardScene& scene);
