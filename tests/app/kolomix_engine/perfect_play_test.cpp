// Level 9 through kolomix-engine --batch, as a script would ask for it: the column it plays has
// the position's exact value, and beginning it wins every game against two plain bots.

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "engine/reference/column_notation.h"
#include "engine/solver/position.h"
#include "engine_process.h"

namespace test {
namespace {

using solver::Position;

// What the random positions are drawn from: games of random discs, between kLeastDiscs and 41
// discs long. Positions of fewer discs are left out because they cost seconds each to solve
// until the opening book reaches them.
constexpr int kPositions = 300;
constexpr int kLeastDiscs = 12;
constexpr int kGames = 20;

// A game of `discs` random discs that nobody has won, or none.
std::optional<Position> RandomGame(int discs, std::mt19937& random) {
    Position position;
    for (int i = 0; i < discs; ++i) {
        std::array<int, solver::kWidth> playable{};
        int count = 0;
        for (int c = 0; c < solver::kWidth; ++c) {
            if (position.CanPlay(c)) playable[count++] = c;
        }
        const int column = playable[std::uniform_int_distribution<int>(0, count - 1)(random)];
        if (IsWinningMove(position, column)) return std::nullopt;
        position.Play(column);
    }
    return position;
}

class PerfectPlay : public testing::Test {
  protected:
    // The level-9 column for the computer in `position`, checked to be playable.
    int PerfectColumn(const Position& position, int strategy, int ticks) {
        const std::string answer =
            engine.Ask("--level 9 --strategy " + std::to_string(strategy) + " --ticks " +
                       std::to_string(ticks) + " " + engine::ColumnNotationOf(position));
        const int column = JsonNumber(answer, "column").value_or(0);
        EXPECT_TRUE(column >= 1 && column <= 7 && position.CanPlay(column - 1)) << answer;
        return column;
    }

    EngineProcess engine{KOLOMIX_ENGINE};
};

TEST_F(PerfectPlay, TheChosenColumnHasThePositionsExactValue) {
    std::mt19937 random(27);
    for (int i = 0; i < kPositions;) {
        const int discs = std::uniform_int_distribution<int>(kLeastDiscs, 41)(random);
        // The computer is to move: it began when the number of discs is even.
        const std::optional<Position> position = RandomGame(discs, random);
        if (!position) continue;
        ++i;
        const int column = PerfectColumn(*position, i % 8, i);
        const std::string solved = engine.Ask("--solve " + engine::ColumnNotationOf(*position));
        const std::vector<std::optional<int>> columns = JsonNumbers(solved, "columns");
        ASSERT_EQ(columns.size(), 7u) << solved;
        EXPECT_EQ(columns[column - 1], JsonNumber(solved, "score"))
            << engine::ColumnNotationOf(*position) << " column " << column << ": " << solved;
    }
}

// The player's column, 1..7, for the player to move in `position`.
using Bot = int (*)(const Position& position, std::mt19937& random);

// Completes four when it can, else blocks the computer's four, else plays nearest the centre.
int WinBlockCentre(const Position& position, std::mt19937&) {
    for (int c = 0; c < solver::kWidth; ++c) {
        if (position.CanPlay(c) && IsWinningMove(position, c)) return c + 1;
    }
    const solver::Bitboard blocks = OpponentThreats(position) & position.Playable();
    for (int c = 0; c < solver::kWidth; ++c) {
        if ((blocks & solver::cells::Column(c)) != 0) return c + 1;
    }
    for (int c : {3, 2, 4, 1, 5, 0, 6}) {
        if (position.CanPlay(c)) return c + 1;
    }
    return 0;
}

int RandomColumn(const Position& position, std::mt19937& random) {
    for (;;) {
        const int c = std::uniform_int_distribution<int>(0, solver::kWidth - 1)(random);
        if (position.CanPlay(c)) return c + 1;
    }
}

// The games against the bots, the computer beginning.
class PerfectPlayGames : public PerfectPlay {
  protected:
    // Plays game number `game` (its strategy and tick count follow from it) against `bot`;
    // returns "" when the computer wins, else how the game ended.
    std::string PlayGame(Bot bot, int game, std::mt19937& random) {
        Position position;
        std::string moves;
        for (bool computer = true;; computer = !computer) {
            if (position.Discs() == solver::kCells) return "a draw after " + moves;
            const int column =
                computer ? PerfectColumn(position, game % 8, 7 * game) : bot(position, random);
            if (column < 1 || column > 7) return "no column after " + moves;
            const bool wins = IsWinningMove(position, column - 1);
            position.Play(column - 1);
            moves += static_cast<char>('0' + column);
            if (wins) return computer ? "" : "the player won: " + moves;
        }
    }
};

TEST_F(PerfectPlayGames, BeginningItWinsEveryGameAgainstAWinBlockCentreBot) {
    std::mt19937 random(9);
    for (int game = 0; game < kGames; ++game) {
        EXPECT_EQ(PlayGame(WinBlockCentre, game, random), "") << "game " << game;
    }
}

TEST_F(PerfectPlayGames, BeginningItWinsEveryGameAgainstARandomBot) {
    std::mt19937 random(9);
    for (int game = 0; game < kGames; ++game) {
        EXPECT_EQ(PlayGame(RandomColumn, game, random), "") << "game " << game;
    }
}

}  // namespace
}  // namespace test
