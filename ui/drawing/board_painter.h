#pragma once

#include "engine/cell_code.h"
#include "ui/drawing/canvas.h"
#include "ui/drawing/disc_images.h"

namespace ui {

// The board in its box of the main window (320 x 280): a bevelled frame 20 pixels wide around the
// holes; the hole of column c (1..7) and row r (1..6, from the bottom) has its top-left corner at
// (40c - 20, 260 - 40r).

// Draws the frame's 20 rings from the outside in: top and left edges light, bottom and right
// edges dark, each ring two shades further towards the middle, so the rim looks raised.
void DrawBoardFrame(Canvas& board);

// Writes the numbers 1..7 in white under the columns, on the bottom frame, at window point
// (40n + 3, 265). `window` is the main window's canvas with the window's face and style (Arial,
// bold) already set. Leaves the canvas with white text, cell height 20 and a clear brush, which
// the window's background painting goes on with.
void DrawColumnNumbers(Canvas& window);

// Copies the picture of `code` into hole (column, row), all 1600 pixels, and flushes the hole.
void DrawCellImage(Canvas& board, const DiscImages& images, int column, int row,
                   engine::CellCode code);

// Copies `picture`, a hole's picture as DiscImages holds them, into hole (column, row) and
// flushes the hole.
void DrawHolePicture(Canvas& board, const QImage& picture, int column, int row);

// Copies pixel row `y` (0..39, from the top) of the picture of `code` into hole (column, row) and
// flushes it.
void DrawCellRow(Canvas& board, const DiscImages& images, int column, int row,
                 engine::CellCode code, int y);

}  // namespace ui
