#include "ui/drawing/disc_images.h"

#include <QColor>
#include <QString>
#include <cmath>
#include <cstdlib>

#include "engine/cell_code.h"
#include "ui/drawing/canvas.h"

namespace ui {

namespace {

constexpr int kSize = 40;
// The board's face between the holes, also the main window's colour.
constexpr QRgb kFaceColor = qRgb(235, 233, 211);

// The colour at point (x, y) of picture `code`, in logical pixels: at whole coordinates the
// colour of that pixel. Every quantity that the formulas truncate is truncated toward zero, so
// at whole coordinates the results are those of integer arithmetic.
QRgb DiscPixel(engine::CellCode code, double x, double y) {
    const double dx = 20 - x;
    const double dy = 20 - y;
    const double distanceSquared = dx * dx + dy * dy;
    if (distanceSquared >= 400) return kFaceColor;
    // The light spot of a plain disc sits at (10, 10), up and left of the centre.
    const int spot = static_cast<int>(std::sqrt((10 - x) * (10 - x) + (10 - y) * (10 - y)));
    // A winning disc is lightest along its two axes.
    const int cross = static_cast<int>(22000 / (std::abs(dx) * std::abs(dy) + 100));
    switch (code) {
        case engine::CellCode::Empty: {
            const int grey = static_cast<int>(3 * std::sqrt(distanceSquared)) + 150;
            return qRgb(grey, grey, grey);
        }
        case engine::CellCode::Hover: {
            const int t = static_cast<int>(std::sqrt(distanceSquared));
            return qRgb(190 - 6 * t, 250 - 6 * t, 230);
        }
        case engine::CellCode::Computer:
            return qRgb(255 - spot, 170 - 5 * spot, 170 - 5 * spot);
        case engine::CellCode::Player:
            return qRgb(180 - 5 * spot, 220 - 5 * spot, 255);
        case engine::CellCode::ComputerWin:
            return qRgb(255, cross, cross);
        default:
            return qRgb(cross, cross, 255);
    }
}

}  // namespace

QImage MarkedDisc(const QImage& disc) {
    constexpr double kInner = 17.5;
    constexpr double kOuter = 19;
    QImage marked = disc.copy();
    const qreal ratio = disc.devicePixelRatio();
    for (int y = 0; y < marked.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(marked.scanLine(y));
        for (int x = 0; x < marked.width(); ++x) {
            const double dx = 20 - x / ratio;
            const double dy = 20 - y / ratio;
            const double distanceSquared = dx * dx + dy * dy;
            if (distanceSquared >= kInner * kInner && distanceSquared < kOuter * kOuter)
                row[x] = qRgb(255, 255, 255);
        }
    }
    return marked;
}

DiscImages CreateDiscImages(qreal ratio) {
    // A single space on the hole and the marker writes nothing.
    static const char* const kLetters[] = {" ", " ", "O", "X", "O", "X"};
    const int deviceSize = static_cast<int>(std::ceil(kSize * ratio - 1e-9));
    DiscImages images;
    for (int code = 0; code < static_cast<int>(images.size()); ++code) {
        QImage& image = images[code];
        image = QImage(deviceSize, deviceSize, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        for (int y = 0; y < deviceSize; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < deviceSize; ++x)
                row[x] = DiscPixel(static_cast<engine::CellCode>(code), x / ratio, y / ratio);
        }
        Canvas canvas(image);
        canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.SetFontBold(true);
        canvas.SetFontCellHeight(20);
        canvas.SetFontColor(QColor(0, 0, 0));
        canvas.TextOut(16, 12, kLetters[code]);
        canvas.SetFontColor(QColor(255, 255, 0));
        canvas.TextOut(14, 11, kLetters[code]);
    }
    return images;
}

}  // namespace ui
