#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/game_position.h"
#include "engine/search_position.h"
#include "game/board_view.h"

namespace game {

using engine::kColumns;
using engine::kRows;

// A hole of the board: column 1..7 and row 1..6 from the bottom.
struct Hole {
    int column = 0;
    int row = 0;
    bool operator==(const Hole&) const = default;
};

// The game's position: the holes, the fill of each column, the number of the move being made
// and the column of every move.
//
// Invariants: in column c rows 1..ColumnFillOf(c) hold a disc (codes 2..5) and the rows above
// are empty; the discs on the board are moves 1..DiscCount(), in the order MoveHistoryOf gives,
// so the disc of the last move is the topmost of its column. DiscCount() equals MoveCount()
// except while a turn has begun and its disc is not yet played, when it is one less.
class Board {
  public:
    explicit Board(BoardView& view);

    // Empties every hole and redraws the whole board.
    void ClearBoard();

    // How a disc played is drawn: falling into its hole, or there at once.
    enum class Drawn : std::uint8_t { Falling, AtOnce };

    // Drops a disc of `code` (CellCode::Computer or CellCode::Player) into `column`, which must not
    // be full, as move MoveCount(): draws it (the computer's with the drop) and asks whether the
    // disc made four in a row. If so, marks every connected disc of the line with the winning
    // code and returns true.
    bool PlayDisc(int column, CellCode code) {
        return PlayDisc(column, code, code == CellCode::Computer ? Drawn::Falling : Drawn::AtOnce);
    }
    // The same, drawn as `drawn` says.
    bool PlayDisc(int column, CellCode code, Drawn drawn);

    // Turns the winning discs of a finished game back into plain discs, redrawing each.
    void RevertWinningLine();
    // Takes the disc of the last move off the board and wipes its hole with the drop.
    void TakeBackLastDisc();

    std::uint8_t ColumnFillOf(int column) const;  // 0 for the border columns 0 and 8
    CellCode CellCodeOf(int column, int row) const { return gameBoard_[column - 1][row - 1]; }
    std::uint8_t MoveCount() const { return moveCount_; }
    void SetMoveCount(std::uint8_t count) { moveCount_ = count; }
    std::uint8_t MoveHistoryOf(int move) const { return moveHistory_[move]; }
    // The number of discs on the board.
    int DiscCount() const;
    // The hole of the last disc on the board; none on an empty board.
    std::optional<Hole> LastDisc() const;
    // The hole of the computer's last disc on the board, a winning one too; none before it moved.
    std::optional<Hole> LastComputerDisc() const;
    // The discs on the board, as the computer players are asked about them.
    engine::GamePosition Position() const;

  private:
    void MarkLine(int column, int row, CellCode code, engine::LineDirection direction);
    void SetCell(int column, int row, CellCode code) { gameBoard_[column - 1][row - 1] = code; }

    BoardView& view_;

    std::array<std::array<CellCode, kRows>, kColumns> gameBoard_{};  // [column - 1][row - 1]
    std::array<std::uint8_t, kColumns> columnFill_{};                // [column - 1]
    std::uint8_t moveCount_ = 0;
    std::array<std::uint8_t, engine::kHoles + 1> moveHistory_{};  // [move 1..42]
};

}  // namespace game
