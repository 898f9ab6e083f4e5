#include "ui/drawing/progress_painter.h"

#include <QColor>
#include <cmath>
#include <cstdlib>

namespace ui {

namespace {

constexpr int kRows = 11;
// The empty bar's rows run 316 pixels from their shift; its pointed right end is at x 320.
constexpr int kBarLength = 316;

// How far row y is shifted right: 0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0.
int RowShift(int y) {
    return 5 - std::abs(y - 5);
}

QColor FillColor(int y) {
    if (y <= 3) return QColor(250, 0, 0);
    if (y <= 5) return QColor(250, 250, 250);
    return QColor(0, 0, 250);
}

// One pixel row from x0 to x1 (left out), both before the row's shift.
void DrawRow(Canvas& bar, int y, int x0, int x1) {
    bar.MoveTo(x0 + RowShift(y), y);
    bar.LineTo(x1 + RowShift(y), y);
}

void DrawEmptyBar(Canvas& bar) {
    bar.SetPenWidth(1);
    bar.SetPenColor(QColor(128, 128, 128));
    for (int y = 0; y < kRows; ++y)
        DrawRow(bar, y, 0, kBarLength);
    // Two rings, dark along the top and the notched left end, light along the bottom and the
    // pointed right end.
    for (int k = 0; k <= 1; ++k) {
        bar.SetPenColor(QColor(0, 0, 0));
        bar.MoveTo(kBarLength, k);
        bar.LineTo(2 * k, k);
        bar.LineTo(k + 5, 5);
        bar.LineTo(2 * k, 10 - k);
        bar.SetPenColor(QColor(240, 240, 240));
        bar.LineTo(kBarLength, 10 - k);
        bar.LineTo(kBarLength + 4 - k, 5);
        bar.LineTo(kBarLength, k);
    }
}

void DrawFill(Canvas& bar, int x0, int x1) {
    for (int y = 0; y < kRows; ++y) {
        bar.SetPenColor(FillColor(y));
        DrawRow(bar, y, x0, x1);
    }
}

}  // namespace

void DrawProgressBar(Canvas& bar, game::ProgressMode mode, std::uint8_t step) {
    // The width of one step, held in single precision (3.16 for the bar's 321 pixels); the
    // products below are formed in double.
    const float stepWidth = static_cast<float>((bar.Width() - 5) * 0.01);
    if (mode == game::ProgressMode::Reset || mode == game::ProgressMode::Repaint) DrawEmptyBar(bar);
    if (mode == game::ProgressMode::Repaint && step > 0) {
        DrawFill(bar, 0, static_cast<int>(std::trunc(step * double(stepWidth))));
    }
    if (mode == game::ProgressMode::Step) {
        const int x0 = static_cast<int>(std::trunc(step * double(stepWidth)));
        const int x1 = static_cast<int>(std::trunc(x0 + double(stepWidth) + 0.999));
        DrawFill(bar, x0, x1);
    }
    bar.Flush();
}

}  // namespace ui
