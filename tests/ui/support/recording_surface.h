#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>
#include <vector>

namespace test {

// A window that shows its image as a window does and records every area it was asked to paint,
// so a test can see what a canvas flushed and when.
class RecordingSurface : public QWidget {
  public:
    explicit RecordingSurface(QSize size, QRgb fill);

    QImage& Image() { return image_; }
    const std::vector<QRect>& Painted() const { return painted_; }
    void ClearPainted() { painted_.clear(); }
    // Called at every paint, after the area is recorded.
    void OnPaint(std::function<void()> callback) { onPaint_ = std::move(callback); }

    // Shows the window and waits until it is exposed; true on success.
    bool ShowExposed();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage image_;
    std::vector<QRect> painted_;
    std::function<void()> onPaint_;
};

}  // namespace test
