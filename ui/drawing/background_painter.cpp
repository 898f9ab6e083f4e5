#include "ui/drawing/background_painter.h"

#include <QImage>
#include <QString>
#include <cmath>
#include <random>

namespace ui {

namespace {

constexpr int kNoiseBase = 160;
constexpr int kNoiseRange = 20;

// Never seeded: every run paints the same sequence of greys, so the background is the same at
// every start.
std::minstd_rand& NoiseGenerator() {
    static std::minstd_rand generator;
    return generator;
}

}  // namespace

void PaintWindowBackground(Canvas& window, QSize outerSize) {
    // The greys go straight into the rows of an off-screen image, not pixel by pixel through a
    // canvas, since the whole window is repainted this way every time. The image has the canvas's
    // resolution: a fresh grey for every device pixel.
    const qreal ratio = window.Ratio();
    QImage noise(static_cast<int>(std::ceil(outerSize.width() * ratio)),
                 static_cast<int>(std::ceil(outerSize.height() * ratio)), QImage::Format_RGB32);
    noise.setDevicePixelRatio(ratio);
    std::uniform_int_distribution<int> offset(0, kNoiseRange - 1);
    for (int y = 0; y < noise.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x) {
            const int grey = kNoiseBase + offset(NoiseGenerator());
            row[x] = qRgb(grey, grey, grey);
        }
    }
    window.Draw(0, 0, noise);
    window.SetBrushStyle(BrushStyle::Clear);
    for (const BackgroundCaption& label : kBackgroundCaptions) {
        const QString text = QCoreApplication::translate("ui::MainWindow", label.text);
        window.SetFontColor(QColor(0, 0, 0));
        window.TextOut(label.x, label.y, text);
        window.SetFontColor(label.color);
        window.TextOut(label.x - 2, label.y - 1, text);
    }
}

}  // namespace ui
