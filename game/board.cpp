#include "game/board.h"

#include <numeric>

namespace game {

using namespace engine;

Board::Board(BoardView& view, Engine& engine) : view_(view), engine_(engine) {}

void Board::ClearBoard() {
    ColumnFill.fill(0);
    for (auto& column : GameBoard)
        column.fill(ccEmpty);
    view_.DrawBoard();
}

bool Board::PlayDisc(int column, TCellCode code) {
    MoveHistory[moveCount_] = static_cast<std::uint8_t>(column);
    const int row = ++ColumnFill[column - 1];
    SetCell(column, row, code);
    if (code == ccComputer) {
        view_.AnimateCell(column, row, code);
    } else {
        view_.DrawCell(column, row, code);
    }
    engine_.LoadSearchBoard();
    const TLineDirection direction =
        engine_.FourInRow(code == ccComputer ? kComputerSide : kPlayerSide, column, row);
    if (direction == ldNone) return false;
    MarkLine(column, row, code, direction);
    return true;
}

void Board::MarkLine(int column, int row, TCellCode code, TLineDirection direction) {
    const TCellCode winCode = code == ccPlayer ? ccPlayerWin : ccComputerWin;
    int dc = 0;
    int dr = 0;
    switch (direction) {
        case ldHorizontal:
            dc = 1;
            break;
        case ldRisingDiagonal:
            dc = 1;
            dr = 1;
            break;
        case ldVertical:
            dr = 1;
            break;
        case ldFallingDiagonal:
            dc = -1;
            dr = 1;
            break;
        case ldNone:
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
    walk(column - dc, row - dr, -dc, -dr);
}

void Board::RevertWinningLine() {
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= kRows; ++r) {
            const TCellCode code = CellCodeOf(c, r);
            if (code == ccComputerWin || code == ccPlayerWin) {
                const TCellCode plain = code == ccComputerWin ? ccComputer : ccPlayer;
                SetCell(c, r, plain);
                view_.DrawCell(c, r, plain);
            }
        }
    }
}

void Board::TakeBackLastDisc() {
    const int column = MoveHistory[DiscCount()];
    const int row = ColumnFill[column - 1];
    SetCell(column, row, ccEmpty);
    ColumnFill[column - 1] = static_cast<std::uint8_t>(row - 1);
    view_.AnimateCell(column, row, ccEmpty);
}

std::uint8_t Board::ColumnFillOf(int column) const {
    return column >= 1 && column <= kColumns ? ColumnFill[column - 1] : 0;
}

int Board::DiscCount() const {
    return std::accumulate(ColumnFill.begin(), ColumnFill.end(), 0);
}

}  // namespace game
