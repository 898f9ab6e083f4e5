#pragma once

#include <cstdint>

namespace game {

// How a game ended.
enum class Outcome : std::uint8_t {
    // Against the computer, as the player sees it.
    Won,
    Lost,
    Drawn,
    Abandoned,  // "nieuw" in the player's turn, with at least one disc on the board
    // Two players at one board.
    BlueWon,
    RedWon,
    TwoPlayersDrawn,
};

// A game that has ended, at the level it ended with (1..9; of no meaning between two players).
struct FinishedGame {
    Outcome outcome = Outcome::Won;
    std::uint8_t level = 1;

    bool operator==(const FinishedGame&) const = default;
};

// Told of each game once, when it ends: a take-back after that and a new end do not tell it
// again, and a game left on the board when the program ends is not told at all. A game taken up
// from a file is told when it ends, unless it had ended before it was kept. The statistics
// implement it; tests record the games.
class GameRecorder {
  public:
    virtual ~GameRecorder() = default;
    virtual void RecordGame(const FinishedGame& game) = 0;
};

}  // namespace game
