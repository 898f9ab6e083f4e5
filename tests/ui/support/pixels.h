#pragma once

#include <QImage>
#include <QRect>
#include <QSet>
#include <QString>
#include <functional>

// What the UI tests count and find among the pixels of an image. An `area` is in the image's
// coordinates and lies within it; without one, the whole image is meant.
namespace test {

// How many pixels of `area` have `color`.
int CountColor(const QImage& image, QRgb color, const QRect& area);
int CountColor(const QImage& image, QRgb color);

// How many pixels of `image` differ from `background`.
int CountChanged(const QImage& image, QRgb background);

// The rectangle that holds every pixel of `area` that has `color`; empty when none does.
QRect AreaOfColor(const QImage& image, QRgb color, const QRect& area);

// The rectangle that holds every pixel of `area` that differs from `background`; empty when
// none does.
QRect ChangedArea(const QImage& image, QRgb background, const QRect& area);
QRect ChangedArea(const QImage& image, QRgb background);

// Every colour that `image` holds.
QSet<QRgb> Colors(const QImage& image);

// The first pixel of `area`, row by row, whose colour does not fit at its place, as
// "pixel (x, y) is #aarrggbb"; empty when every pixel fits. A test compares it with QString(),
// so that a failure names the pixel.
QString FirstMisfit(const QImage& image, const QRect& area,
                    const std::function<bool(QPoint at, QRgb pixel)>& fits);

}  // namespace test
