/*
 * Paints the board's rim, the column numbers and the picture in a single hole. Both hole routines
 * share one mapping from column and row to pixels and use the cell code's numeric value as the
 * picture index. They flush what they draw, while the rim and the numbers stay unshown until the
 * caller flushes.
 */
#include "ui/drawing/board_painter.h"

#include <QColor>
#include <QRect>
#include <QString>

#include "ui/drawing/tick_wait.h"

namespace ui {

namespace {

constexpr int kRings = 20;
constexpr int kHoleSize = 40;
// The drop's pause before each pixel row of the hole.
constexpr std::uint32_t kRowPauseMs = 13;

// Rows count upwards while y grows downwards: column 1, row 6 gives (20, 20), just inside the rim,
// and column 7, row 1 gives (260, 220).
QPoint HoleTopLeft(int column, int row) {
    return QPoint(40 * column - 20, 260 - 40 * row);
}

}  // namespace

void DrawBoardFrame(Canvas& board) {
    const int width = board.Width();
    const int height = board.Height();
    board.SetPenWidth(1);
    for (int i = 0; i < kRings; ++i) {
        const int light = 250 - 4 * i;
        const int dark = 150 + 4 * i;
        // Lines leave out their end pixel, so the closing line does not darken this corner, which
        // stays light, while the bottom left one turns dark.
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
    window.SetBrushStyle(BrushStyle::Clear);
    for (int n = 1; n <= 7; ++n)
        window.TextOut(40 * n + 3, 265, QString::number(n));
}

void DrawCellImage(Canvas& board, const DiscImages& images, int column, int row,
                   engine::CellCode code) {
    const QPoint topLeft = HoleTopLeft(column, row);
    board.Draw(topLeft.x(), topLeft.y(), images[static_cast<int>(code)]);
    board.Flush(QRect(topLeft, QSize(kHoleSize, kHoleSize)));
}

void AnimateCellImage(Canvas& board, const DiscImages& images, int column, int row,
                      engine::CellCode code, engine::TickClock& clock) {
    const QPoint topLeft = HoleTopLeft(column, row);
    const QImage& picture = images[static_cast<int>(code)];
    // Row by row in logical pixels; each step copies the device rows of its logical row.
    for (int y = 0; y < kHoleSize; ++y) {
        WaitTicks(clock, kRowPauseMs);
        board.DrawRows(topLeft.x(), topLeft.y(), picture, y, 1);
        board.Flush(QRect(topLeft.x(), topLeft.y() + y, kHoleSize, 1));
    }
}

}  // namespace ui
