#include "ui/support/pixels.h"

namespace test {

namespace {

// Calls `visit` for every pixel of `area`, row by row, until it returns false.
template <typename Visit>
void ForEachPixel(const QImage& image, const QRect& area, Visit visit) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!visit(QPoint(x, y), image.pixel(x, y))) return;
        }
    }
}

}  // namespace

int CountColor(const QImage& image, QRgb color, const QRect& area) {
    int count = 0;
    ForEachPixel(image, area, [&](QPoint, QRgb pixel) {
        count += pixel == color;
        return true;
    });
    return count;
}

int CountColor(const QImage& image, QRgb color) {
    return CountColor(image, color, image.rect());
}

int CountChanged(const QImage& image, QRgb background) {
    return image.width() * image.height() - CountColor(image, background);
}

QRect AreaOfColor(const QImage& image, QRgb color, const QRect& area) {
    QRect found;
    ForEachPixel(image, area, [&](QPoint at, QRgb pixel) {
        if (pixel == color) found |= QRect(at, QSize(1, 1));
        return true;
    });
    return found;
}

QRect ChangedArea(const QImage& image, QRgb background, const QRect& area) {
    QRect changed;
    ForEachPixel(image, area, [&](QPoint at, QRgb pixel) {
        if (pixel != background) changed |= QRect(at, QSize(1, 1));
        return true;
    });
    return changed;
}

QRect ChangedArea(const QImage& image, QRgb background) {
    return ChangedArea(image, background, image.rect());
}

QSet<QRgb> Colors(const QImage& image) {
    QSet<QRgb> colors;
    ForEachPixel(image, image.rect(), [&](QPoint, QRgb pixel) {
        colors.insert(pixel);
        return true;
    });
    return colors;
}

QString FirstMisfit(const QImage& image, const QRect& area,
                    const std::function<bool(QPoint at, QRgb pixel)>& fits) {
    QString misfit;
    ForEachPixel(image, area, [&](QPoint at, QRgb pixel) {
        if (fits(at, pixel)) return true;
        misfit =
            QString("pixel (%1, %2) is #%3").arg(at.x()).arg(at.y()).arg(pixel, 8, 16, QChar('0'));
        return false;
    });
    return misfit;
}

}  // namespace test
