#include "ui/drawing/disc_animation.h"

#include <utility>

#include "ui/drawing/board_painter.h"

namespace ui {

namespace {

constexpr int kHoleRows = 40;
// The pause before each pixel row of a drop.
constexpr std::uint32_t kRowPauseMs = 13;

}  // namespace

DiscAnimation::DiscAnimation(Canvas& board, const DiscImages& images, engine::TickClock& clock,
                             std::function<void()> allDone)
    : board_(board), images_(images), clock_(clock), allDone_(std::move(allDone)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { DrawNextRow(); });
}

void DiscAnimation::Animate(int column, int row, engine::CellCode code) {
    queue_.push_back({column, row, code, true});
    if (queue_.size() == 1) StartNext();
}

void DiscAnimation::Draw(int column, int row, engine::CellCode code) {
    if (queue_.empty()) {
        DrawCellImage(board_, images_, column, row, code);
    } else {
        queue_.push_back({column, row, code, false});
    }
}

void DiscAnimation::StartNext() {
    while (!queue_.empty() && !queue_.front().animated) {
        const Hole& hole = queue_.front();
        DrawCellImage(board_, images_, hole.column, hole.row, hole.code);
        queue_.pop_front();
    }
    if (queue_.empty()) {
        allDone_();
        return;
    }
    rowsDrawn_ = 0;
    lastRowAt_ = clock_.GetTickCount();
    timer_.start(0);
}

// Each row comes kRowPauseMs after the one before by the tick count: the timer waits out what
// is left of the pause, as the clock tells it.
void DiscAnimation::DrawNextRow() {
    const std::uint32_t since = clock_.GetTickCount() - lastRowAt_;
    if (since < kRowPauseMs) {
        timer_.start(static_cast<int>(kRowPauseMs - since));
        return;
    }
    const Hole& hole = queue_.front();
    DrawCellRow(board_, images_, hole.column, hole.row, hole.code, rowsDrawn_);
    lastRowAt_ = clock_.GetTickCount();
    if (++rowsDrawn_ < kHoleRows) {
        timer_.start(0);
        return;
    }
    queue_.pop_front();
    StartNext();
}

}  // namespace ui
