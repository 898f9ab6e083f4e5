#include "engine/standalone_engine.h"

#include "engine/position_notation.h"
#include "engine/search_position.h"

namespace engine {

namespace {

// The side with four in a row somewhere in `position`, or 0. The topmost disc of a vertical
// four sees the other three below it, so asking every disc finds every line.
std::uint8_t SideWithFour(const SearchPosition& position) {
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= position.searchFill[c]; ++r) {
            const std::uint8_t side = position.searchBoard[SearchPosition::Index(c, r)];
            if (position.FourInRow(side, c, r) != LineDirection::None) return side;
        }
    }
    return 0;
}

}  // namespace

std::string ComputerTurnOf(std::string_view columns, GamePosition& position) {
    GamePosition parsed;
    if (std::string error = ParseColumns(columns, parsed); !error.empty()) return error;
    if (parsed.discs == kHoles) return "the board is full";
    SearchPosition board;
    board.LoadSearchBoard(parsed);
    switch (SideWithFour(board)) {
        case kComputerSide:
            return "the computer (X) already has four in a row";
        case kPlayerSide:
            return "the player (O) already has four in a row";
        default:
            break;
    }
    position = parsed;
    return {};
}

std::string StandaloneEngine::Search(const SearchRequest& request, MoveResult& result) {
    MoveRequest move;
    if (std::string error = ComputerTurnOf(request.position, move.position); !error.empty())
        return error;
    move.strength = request.perfect ? StrengthOfLevel(kPerfectLevel) : Strength{request.depth};
    move.strategy = request.strategy;
    move.analysis = request.analysis;
    clock.ticks = request.ticks;
    control.Reset();
    result = player.Play(move, control);
    return {};
}

std::string StandaloneEngine::LoadBookOnce() {
    if (bookTried_) return {};
    bookTried_ = true;
    return player.LoadOpeningBook();
}

}  // namespace engine
