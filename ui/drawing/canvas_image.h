#pragma once

#include <QImage>
#include <QSize>
#include <functional>

class QPaintEvent;
class QWidget;

namespace ui {

// A window's canvas at the window's device pixel ratio: `logicalSize` pixels of ratio x ratio
// device pixels each (QImage::setDevicePixelRatio), so that what is drawn on it is as sharp as
// the window's own controls at any display scale.
QImage CanvasImageFor(const QWidget& window, QSize logicalSize);

// True when `image` is no longer at the window's device pixel ratio: the window has moved to a
// screen of another scale, and its canvas must be made again and rebuilt.
bool RatioChanged(const QImage& image, const QWidget& window);

// The window's paintEvent: copies the canvas to the screen, device pixel for device pixel while
// the ratios agree. When the window has moved to a screen of another scale, the canvas is shown
// scaled and `rebuild` runs once, right after this paint (a rebuild flushes, which cannot happen
// inside a paint); `rebuildQueued` is the window's flag of a rebuild under way.
void PaintCanvas(QWidget& window, const QImage& image, const QPaintEvent& event,
                 bool& rebuildQueued, const std::function<void()>& rebuild);

}  // namespace ui
