#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <deque>
#include <functional>

#include "engine/cell_code.h"
#include "engine/tick_clock.h"
#include "ui/drawing/canvas.h"
#include "ui/drawing/disc_images.h"

namespace ui {

// The board's drops, and the wipes of discs taken back, one after another: each draws the
// picture of its code into its hole one pixel row at a time from the top, at least 13 ms a row by
// the tick count (520 ms a hole at the least), on a timer, so that the thread stays free. A whole
// hole drawn while a drop runs waits its turn behind it, so that what the board shows follows the
// order it was drawn in.
class DiscAnimation : public QObject {
  public:
    // `images` may be made again meanwhile (a new device pixel ratio); `allDone` is called each
    // time the last drop queued has ended.
    DiscAnimation(Canvas& board, const DiscImages& images, engine::TickClock& clock,
                  std::function<void()> allDone);

    // Queues the drop of `code` into hole (column, row).
    void Animate(int column, int row, engine::CellCode code);
    // Draws `code` into hole (column, row) at once, or after the drops queued before it.
    void Draw(int column, int row, engine::CellCode code);
    bool Running() const { return !queue_.empty(); }

  private:
    struct Hole {
        int column = 0;
        int row = 0;
        engine::CellCode code = engine::CellCode::Empty;
        bool animated = false;
    };

    // Starts the hole at the head of the queue, drawing every whole hole before the next drop.
    void StartNext();
    void DrawNextRow();

    Canvas& board_;
    const DiscImages& images_;
    engine::TickClock& clock_;
    std::function<void()> allDone_;
    std::deque<Hole> queue_;
    int rowsDrawn_ = 0;
    std::uint32_t lastRowAt_ = 0;  // the tick count when the drop started or last drew a row
    QTimer timer_;
};

}  // namespace ui
