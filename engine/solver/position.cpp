#include "position.h"

namespace solver {

MovesError ParseMoves(std::string_view moves, Position& position, std::size_t& at) {
    position = Position();
    for (at = 0; at < moves.size(); ++at) {
        if (LastMoverWon(position)) return MovesError::GameOver;
        const char ch = moves[at];
        if (ch < '1' || ch > '0' + kWidth) return MovesError::NotAColumn;
        const int column = ch - '1';
        if (!position.CanPlay(column)) return MovesError::FullColumn;
        position.Play(column);
    }
    return LastMoverWon(position) ? MovesError::GameOver : MovesError::None;
}

}  // namespace solver
