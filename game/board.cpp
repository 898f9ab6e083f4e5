/*
 * Holds the game's discs and keeps the view in step with them: the calls that change cells also
 * draw them. PlayDisc drops a disc, tests it for four in a row and has MarkLine recode the line;
 * TakeBackLastDisc removes the newest disc by the move history. The number of discs is not stored
 * but summed from the column fills, and that sum is the index of the last move in the history.
 */
#include "game/board.h"

#include <numeric>

namespace game {

using namespace engine;

Board::Board(BoardView& view) : view_(view) {}

void Board::ClearBoard() {
    // The move history keeps its old entries: LastDisc and LastComputerDisc go by the disc count,
    // now 0, and do not reach them.
    columnFill_.fill(0);
    for (auto& column : gameBoard_)
        column.fill(CellCode::Empty);
    view_.DrawBoard();
}

bool Board::PlayDisc(int column, CellCode code, Drawn drawn) {
    // The history counts from 1, and moveCount_ must already be the number of this disc: the
    // methods that look back read the entry at DiscCount(), which includes it. The column must
    // have a free hole.
    moveHistory_[moveCount_] = static_cast<std::uint8_t>(column);
    const int row = ++columnFill_[column - 1];
    SetCell(column, row, code);
    if (drawn == Drawn::Falling) {
        view_.AnimateCell(column, row, code);
    } else {
        view_.DrawCell(column, row, code);
    }
    SearchPosition position;
    // Loaded after SetCell, so that the line test finds the new disc in its hole.
    position.LoadSearchBoard(Position());
    const LineDirection direction =
        position.FourInRow(code == CellCode::Computer ? kComputerSide : kPlayerSide, column, row);
    if (direction == LineDirection::None) return false;
    MarkLine(column, row, code, direction);
    return true;
}

void Board::MarkLine(int column, int row, CellCode code, LineDirection direction) {
    const CellCode winCode = code == CellCode::Player ? CellCode::PlayerWin : CellCode::ComputerWin;
    int dc = 0;
    int dr = 0;
    switch (direction) {
        case LineDirection::Horizontal:
            dc = 1;
            break;
        case LineDirection::RisingDiagonal:
            dc = 1;
            dr = 1;
            break;
        case LineDirection::Vertical:
            dr = 1;
            break;
        case LineDirection::FallingDiagonal:
            dc = -1;
            dr = 1;
            break;
        case LineDirection::None:
            return;
    }
    // The walks compare with the new disc's own code, so the new disc is marked first and
    // never met again; each stops at the edge or at the first hole that holds anything else.
    auto walk = [&](int c, int r, int stepColumn, int stepRow) {
        while (c >= 1 && c <= kColumns && r >= 1 && r <= kRows && CellCodeOf(c, r) == code) {
            view_.DrawCell(c, r, winCode);
            SetCell(c, r, winCode);
            c += stepColumn;
            r += stepRow;
        }
    };
    walk(column, row, dc, dr);
    // Starts one step behind the new disc, which now holds winCode and would stop the walk at
    // once. For a row on columns 2..5 completed at 4, the first walk marks 4 and 5, this one 3 and
    // 2. A line longer than four is marked whole.
    walk(column - dc, row - dr, -dc, -dr);
}

void Board::RevertWinningLine() {
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= kRows; ++r) {
            const CellCode code = CellCodeOf(c, r);
            if (code == CellCode::ComputerWin || code == CellCode::PlayerWin) {
                const CellCode plain =
                    code == CellCode::ComputerWin ? CellCode::Computer : CellCode::Player;
                SetCell(c, r, plain);
                view_.DrawCell(c, r, plain);
            }
        }
    }
}

void Board::TakeBackLastDisc() {
    // Needs at least one disc on the board. The count is read before the fill drops, since
    // afterwards it would point at the move before.
    const int column = moveHistory_[DiscCount()];
    const int row = columnFill_[column - 1];
    SetCell(column, row, CellCode::Empty);
    columnFill_[column - 1] = static_cast<std::uint8_t>(row - 1);
    view_.AnimateCell(column, row, CellCode::Empty);
}

std::uint8_t Board::ColumnFillOf(int column) const {
    return column >= 1 && column <= kColumns ? columnFill_[column - 1] : 0;
}

int Board::DiscCount() const {
    return std::accumulate(columnFill_.begin(), columnFill_.end(), 0);
}

std::optional<Hole> Board::LastDisc() const {
    const int discs = DiscCount();
    if (discs == 0) return std::nullopt;
    const int column = moveHistory_[discs];
    // The latest disc is the topmost of its column, so the column's fill is its row.
    return Hole{column, ColumnFillOf(column)};
}

std::optional<Hole> Board::LastComputerDisc() const {
    // The row of each move's disc, counted up its column.
    std::array<int, kColumns + 1> fill{};
    std::array<int, engine::kHoles + 1> rowOf{};
    const int discs = DiscCount();
    // Replays the history, as a fill gives only the top row: moves 4, 4, 3 get rows 1, 2, 1.
    for (int move = 1; move <= discs; ++move)
        rowOf[move] = ++fill[moveHistory_[move]];
    for (int move = discs; move >= 1; --move) {
        const Hole hole{moveHistory_[move], rowOf[move]};
        const CellCode code = CellCodeOf(hole.column, hole.row);
        // A disc in a marked line carries the win code but is still the computer's.
        if (code == CellCode::Computer || code == CellCode::ComputerWin) return hole;
    }
    return std::nullopt;
}

GamePosition Board::Position() const {
    GamePosition position;
    position.cells = gameBoard_;
    position.fill = columnFill_;
    position.discs = DiscCount();
    return position;
}

}  // namespace game
