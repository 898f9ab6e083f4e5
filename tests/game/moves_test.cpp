// The move-string loader that the game logic's and the windows' tests share.

#include <gtest/gtest.h>

#include "game_session.h"
#include "support/moves.h"

namespace game {
namespace {

using namespace test;

using engine::CellCode;

TEST(LoadMovesTest, PlaysLegalMovesAndRefusesTheRest) {
    const struct {
        std::string_view moves;
        bool computerFirst;
        std::string_view failure;
    } cases[] = {
        {"3344", false, ""},
        {"1212121", false, ""},  // the last move's four ends the game, and loads
        {"12121212", false, "move 8 after a four in a row"},
        {"1111111", false, "move 7 into a full column"},
        {"1810", false, "move 2 is no column"},
    };
    for (const auto& c : cases) {
        GameSession s;
        s.StartUp();
        EXPECT_EQ(test::LoadMoves(s.game.GameBoard(), c.moves, c.computerFirst), c.failure)
            << c.moves;
    }
}

// The sides alternate from the one that began, and the move after the last counts as begun.
TEST(LoadMovesTest, SidesAlternateFromTheFirstMover) {
    for (const bool computerFirst : {false, true}) {
        GameSession s;
        s.StartUp();
        Board& board = s.game.GameBoard();
        ASSERT_EQ(test::LoadMoves(board, "334", computerFirst), "");
        const CellCode first = computerFirst ? CellCode::Computer : CellCode::Player;
        const CellCode second = computerFirst ? CellCode::Player : CellCode::Computer;
        EXPECT_EQ(board.CellCodeOf(3, 1), first);
        EXPECT_EQ(board.CellCodeOf(3, 2), second);
        EXPECT_EQ(board.CellCodeOf(4, 1), first);
        EXPECT_EQ(board.MoveCount(), 4);
    }
}

}  // namespace
}  // namespace game
