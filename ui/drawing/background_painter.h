#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QSize>
#include <array>
#include <cstdint>

#include "ui/drawing/canvas.h"

namespace ui {

// A caption painted on the main window's background, with a black shadow.
struct BackgroundCaption {
    std::int32_t x;    // window x of the shadow; the face stands 2 pixels to its left
    std::int32_t y;    // window y of the shadow; the face stands 1 pixel above it
    const char* text;  // in Dutch; painted in the player's language
    QColor color;      // the face colour
};

// The captions over the controls, in painting order.
inline const std::array<BackgroundCaption, 4> kBackgroundCaptions = {{
    {344, 95, QT_TRANSLATE_NOOP("ui::MainWindow", "eerste zet"), QColor(255, 255, 0)},
    {344, 150, QT_TRANSLATE_NOOP("ui::MainWindow", "strategie"), QColor(255, 255, 0)},
    {344, 220, QT_TRANSLATE_NOOP("ui::MainWindow", "level"), QColor(255, 255, 0)},
    {385, 325, QT_TRANSLATE_NOOP("ui::MainWindow", "zet"), QColor(255, 255, 0)},
}};

// Paints the main window's background: a fresh random grey noise (160..179) over the whole
// window, one grey for every device pixel, `outerSize` being the window's size with its border,
// then the kBackgroundCaptions in the window canvas's current font (the caller sets the face, style
// and height). Leaves the canvas's brush clear and its font colour that of the last caption. Does
// not flush.
void PaintWindowBackground(Canvas& window, QSize outerSize);

}  // namespace ui
