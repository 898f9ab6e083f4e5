#include "engine/search_position.h"

namespace engine {

namespace {

std::uint8_t SideOf(CellCode code) {
    switch (code) {
        case CellCode::Computer:
            return kComputerSide;
        case CellCode::Player:
            return kPlayerSide;
        default:
            return 0;
    }
}

}  // namespace

void SearchPosition::LoadSearchBoard(const GamePosition& game) {
    for (int c = 0; c <= 8; ++c) {
        searchFill[c] = game.ColumnFillOf(c);
        for (int r = 0; r <= 7; ++r) {
            const bool playing = c >= 1 && c <= kColumns && r >= 1 && r <= kRows;
            searchBoard[Index(c, r)] = playing ? SideOf(game.CellCodeOf(c, r)) : 0;
        }
    }
}

LineDirection SearchPosition::FourInRow(std::uint8_t side, int column, int row) const {
    const std::uint8_t* board = searchBoard.data();
    const int p = Index(column, row);
    // The discs of `side` in a row from p, p excluded; the zero border ends every walk.
    auto run = [board, side, p](int step) {
        int count = 0;
        for (int q = p + step; board[q] == side; q += step)
            ++count;
        return count;
    };
    if (1 + run(8) + run(-8) > 3) return LineDirection::Horizontal;
    if (1 + run(9) + run(-9) > 3) return LineDirection::RisingDiagonal;
    if (1 + run(-7) + run(7) > 3) return LineDirection::FallingDiagonal;
    if (1 + run(-1) > 3) return LineDirection::Vertical;
    return LineDirection::None;
}

}  // namespace engine
