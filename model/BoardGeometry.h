// The board window's fixed geometry, shared by the painter that draws the board and the
// controller that hit-tests clicks on it.
#pragma once

// Distance from the client origin to the board's top-left corner, in pixels.
inline constexpr int kBoardMargin = 20;
