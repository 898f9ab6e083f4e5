#include "support/moves.h"

#include <cstdint>

namespace test {

std::string LoadMoves(game::Board& board, std::string_view moves, bool computerFirst) {
    board.ClearBoard();
    bool fourInRow = false;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const std::string move = "move " + std::to_string(i + 1);
        const int column = moves[i] - '0';
        if (fourInRow) return move + " after a four in a row";
        if (column < 1 || column > engine::kColumns) return move + " is no column";
        if (board.ColumnFillOf(column) == engine::kRows) return move + " into a full column";
        const bool computer = (i % 2 == 0) == computerFirst;
        board.SetMoveCount(static_cast<std::uint8_t>(i + 1));
        fourInRow = board.PlayDisc(
            column, computer ? engine::CellCode::Computer : engine::CellCode::Player);
    }
    board.SetMoveCount(static_cast<std::uint8_t>(moves.size() + 1));
    return {};
}

}  // namespace test
