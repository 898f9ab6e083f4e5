#include "ui/board_painter.h"

#include <QColor>
#include <QRect>
#include <QString>

#include "ui/tick_wait.h"

namespace ui {

namespace {

constexpr int kRings = 20;
constexpr int kHoleSize = 40;
// The drop's pause before each pixel row of the hole.
constexpr std::uint32_t kRowPauseMs = 13;

QPoint HoleTopLeft(int column, int row) {
    return QPoint(40 * column - 20, 260 - 40 * row);
}

}  // namespace

void DrawBoardFrame(Canvas& spel) {
    const int width = spel.Width();
    const int height = spel.Height();
    spel.SetPenWidth(1);
    for (int i = 0; i < kRings; ++i) {
        const int light = 250 - 4 * i;
        const int dark = 150 + 4 * i;
        spel.MoveTo(width - 1 - i, i);
        spel.SetPenColor(QColor(light, light, 0));
        spel.LineTo(i, i);
        spel.LineTo(i, height - 1 - i);
        spel.SetPenColor(QColor(dark, dark, 0));
        spel.LineTo(width - 1 - i, height - 1 - i);
        spel.LineTo(width - 1 - i, i);
    }
}

void DrawColumnNumbers(Canvas& window) {
    window.SetFontColor(QColor(255, 255, 255));
    window.SetFontCellHeight(20);
    window.SetBrushStyle(BrushStyle::Clear);
    for (int n = 1; n <= 7; ++n)
        window.TextOut(40 * n + 3, 265, QString::number(n));
}

void DrawCellImage(Canvas& spel, const TDiscImages& images, int column, int row,
                   engine::TCellCode code) {
    const QPoint topLeft = HoleTopLeft(column, row);
    spel.Draw(topLeft.x(), topLeft.y(), images[code]);
    spel.Flush(QRect(topLeft, QSize(kHoleSize, kHoleSize)));
}

void AnimateCellImage(Canvas& spel, const TDiscImages& images, int column, int row,
                      engine::TCellCode code, engine::TickClock& clock) {
    const QPoint topLeft = HoleTopLeft(column, row);
    const QImage& picture = images[code];
    for (int y = 0; y < kHoleSize; ++y) {
        WaitTicks(clock, kRowPauseMs);
        for (int x = 0; x < kHoleSize; ++x) {
            spel.SetPixel(topLeft.x() + x, topLeft.y() + y, picture.pixel(x, y));
        }
        spel.Flush(QRect(topLeft.x(), topLeft.y() + y, kHoleSize, 1));
    }
}

}  // namespace ui
