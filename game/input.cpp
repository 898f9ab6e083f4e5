#include "game/game.h"

namespace game {

using namespace engine;

namespace {

// The board's grid starts 20 pixels into the board's box; each hole is 40 pixels square.
constexpr int kFrame = 20;
constexpr int kHole = 40;
// The centre zone of a hole: offsets 12..28 inside it, within 8 pixels of its centre.
constexpr int kCentreFirst = 12;
constexpr int kCentreLast = 28;

constexpr bool InCentreZone(int offset) {
    return offset >= kCentreFirst && offset <= kCentreLast;
}

}  // namespace

HitResult Game::HitTest(int x, int y) const {
    const int gridX = x - kFrame;
    const int gridY = y - kFrame;
    if (gridX < 0 || gridY < 0) return {};
    const int column = gridX / kHole + 1;
    // Below the grid (the frame strip, or further down while a button is held) the row drops
    // under 1: still over the column, never playable.
    const int row = kRows - gridY / kHole;
    if (column > kColumns) return {.column = column, .row = row};
    return {.overColumn = true,
            .inHoleCentre = InCentreZone(gridX % kHole) && InCentreZone(gridY % kHole),
            .nextFreeHole = row == board_.ColumnFillOf(column) + 1,
            .column = column,
            .row = row};
}

// Pointing anywhere in a column of the grid marks its next free hole, where a disc would fall.
void Game::OnBoardHover(int x, int y) {
    if (!playerMayMove_) return;
    const HitResult hit = HitTest(x, y);
    const bool inGrid = hit.overColumn && hit.row >= 1 && hit.row <= kRows;
    if (inGrid && board_.ColumnFillOf(hit.column) < kRows) {
        if (hoverColumn_ == hit.column) return;
        EraseHover();
        hoverColumn_ = hit.column;
        hoverRow_ = board_.ColumnFillOf(hit.column) + 1;
        DrawPointerMarker();
    } else if (!hit.overColumn || hit.column != hoverColumn_) {
        // Anywhere in the marked column's band, the frame strip below it included, the
        // marker stays.
        EraseHover();
    }
}

void Game::OnBoardClicked() {
    if (!playerMayMove_ || hoverColumn_ == -1) return;
    playerMayMove_ = false;
    GameStep(GameEvent::ColumnChosen);
}

// The column's next free hole becomes the marked one, as the pointer would have marked it; a
// marker shown in another column is erased first.
void Game::OnColumnKey(int column) {
    if (!playerMayMove_ || column < 1 || column > kColumns) return;
    const int row = board_.ColumnFillOf(column) + 1;
    if (row > kRows) return;
    if (hoverColumn_ != column) {
        EraseHover();
        hoverColumn_ = column;
        hoverRow_ = row;
    }
    OnBoardClicked();
}

bool Game::BoardTakesTypedKeys() const {
    return playerMayMove_;
}

// The marker of the hole the pointer marks, unless the hint's blinks meanwhile.
void Game::DrawPointerMarker() {
    if (hoverColumn_ != -1 && !Blinking())
        window_.DrawCell(hoverColumn_, hoverRow_, CellCode::Hover);
}

// Redraws the marked hole empty and forgets the mark. A hole that has received a disc since
// keeps it: the disc was drawn over the marker; and so does the hint's blinking marker.
void Game::EraseHover() {
    if (hoverColumn_ == -1) return;
    if (!Blinking() && board_.CellCodeOf(hoverColumn_, hoverRow_) == CellCode::Empty) {
        window_.DrawCell(hoverColumn_, hoverRow_, CellCode::Empty);
    }
    hoverColumn_ = -1;
}

}  // namespace game
