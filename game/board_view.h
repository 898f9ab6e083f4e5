#pragma once

#include "engine/cell_code.h"

namespace game {

using engine::CellCode;

// How the game's board is drawn; the main window implements it.
class BoardView {
  public:
    virtual ~BoardView() = default;

    // Draws the image of `code` into hole (column, row) at once.
    virtual void DrawCell(int column, int row, CellCode code) = 0;
    // Starts drawing it one pixel row at a time from the top, at least 13 ms a row (the drop, and
    // the wipe of a disc taken back), and returns. Drops and draws asked for while one runs follow
    // it in turn; once the last has ended, the window tells the game (Game::OnAnimationsDone).
    virtual void AnimateCell(int column, int row, CellCode code) = 0;
    // Redraws the frame, every hole from the board and the column numbers.
    virtual void DrawBoard() = 0;
};

}  // namespace game
