#pragma once

#include <QWidget>
#include <functional>

namespace ui {

// The main window below its menu bar: the board, the controls and the canvas they stand on. It
// paints through the window's own paint function and leaves every mouse event to the window,
// which receives it in its own coordinates.
class PlayArea : public QWidget {
    Q_OBJECT

  public:
    // `paint` draws the area for a paint event of it.
    PlayArea(QWidget* window, std::function<void(const QPaintEvent&)> paint);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::function<void(const QPaintEvent&)> paint_;
};

}  // namespace ui
