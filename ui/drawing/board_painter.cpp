/*
 * Paints the board's frame, its column numbers and the pictures in its holes onto a Canvas. Hole
 * pictures are flushed as soon as they are copied, whole or one pixel row at a time; the frame and
 * the numbers are only drawn, and showing them is left to the caller.
 */
#include "ui/drawing/board_painter.h"

#include <QColor>
#include <QRect>
#include <QString>

namespace ui {

namespace {

constexpr int kRings = 20;
constexpr int kHoleSize = 40;

// Hole (1, 1) starts at (20, 220) and hole (7, 6) at (260, 20).
QPoint HoleTopLeft(int column, int row) {
    return QPoint(40 * column - 20, 260 - 40 * row);
}

}  // namespace

void DrawBoardFrame(Canvas& board) {
    const int width = board.Width();
    const int height = board.Height();
    board.SetPenWidth(1);
    for (int i = 0; i < kRings; ++i) {
        // From ring 0 to ring 19 the light edge falls from 250 to 174 and the dark one rises from
        // 150 to 226.
        const int light = 250 - 4 * i;
        const int dark = 150 + 4 * i;
        // A line of width 1 leaves out its last pixel, so the four lines close the ring and paint
        // each corner once.
        board.MoveTo(width - 1 - i, i);
        board.SetPenColor(QColor(light, light, 0));
        board.LineTo(i, i);
        board.LineTo(i, height - 1 - i);
        board.SetPenColor(QColor(dark, dark, 0));
        board.LineTo(width - 1 - i, height - 1 - i);
        board.LineTo(width - 1 - i, i);
    }
}

void DrawColumnNumbers(Canvas& window) {
    window.SetFontColor(QColor(255, 255, 255));
    window.SetFontCellHeight(20);
    // With a solid brush TextOut would fill a box behind each number.
    window.SetBrushStyle(BrushStyle::Clear);
    for (int n = 1; n <= 7; ++n)
        window.TextOut(40 * n + 3, 265, QString::number(n));
}

void DrawCellImage(Canvas& board, const DiscImages& images, int column, int row,
                   engine::CellCode code) {
    DrawHolePicture(board, images[static_cast<int>(code)], column, row);
}

void DrawHolePicture(Canvas& board, const QImage& picture, int column, int row) {
    const QPoint topLeft = HoleTopLeft(column, row);
    board.Draw(topLeft.x(), topLeft.y(), picture);
    board.Flush(QRect(topLeft, QSize(kHoleSize, kHoleSize)));
}

void DrawCellRow(Canvas& board, const DiscImages& images, int column, int row,
                 engine::CellCode code, int y) {
    const QPoint topLeft = HoleTopLeft(column, row);
    board.DrawRows(topLeft.x(), topLeft.y(), images[static_cast<int>(code)], y, 1);
    board.Flush(QRect(topLeft.x(), topLeft.y() + y, kHoleSize, 1));
}

}  // namespace ui
