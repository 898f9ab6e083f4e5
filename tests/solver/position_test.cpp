#include "engine/solver/position.h"

#include <gtest/gtest.h>

#include <string>

#include "played.h"

namespace solver {
namespace {

using test::Played;

struct MovesCase {
    const char* moves;
    MovesError error;
    std::size_t at;
};

TEST(SolverPositionTest, ParseMovesNamesTheFirstFault) {
    const MovesCase cases[] = {
        {"", MovesError::None, 0},
        {"4453", MovesError::None, 4},
        {"0", MovesError::NotAColumn, 0},
        {"448", MovesError::NotAColumn, 2},
        {"44 5", MovesError::NotAColumn, 2},
        {"1111111", MovesError::FullColumn, 6},
        {"1212121", MovesError::GameOver, 7},   // X's vertical four is the last move
        {"12121213", MovesError::GameOver, 7},  // a move after it
        {"1122334", MovesError::GameOver, 7},   // a row
    };
    for (const MovesCase& c : cases) {
        Position position;
        std::size_t at = 99;
        EXPECT_EQ(ParseMoves(c.moves, position, at), c.error) << c.moves;
        EXPECT_EQ(at, c.at) << c.moves;
    }
}

TEST(SolverPositionTest, MirrorImagesShareTheSymmetricKeyAndNoOtherPositionDoes) {
    EXPECT_EQ(SymmetricKey(Played("4453")), SymmetricKey(Played("4435")));
    EXPECT_EQ(SymmetricKey(Played("1276")), SymmetricKey(Played("7612")));
    EXPECT_NE(SymmetricKey(Played("4453")), SymmetricKey(Played("4433")));
    // The same discs with the other side to move.
    EXPECT_NE(Played("12").Key(), Played("21").Key());
    EXPECT_NE(Played("1").Key(), Played("2").Key());
}

// Full columns, a column one short of full, both sides of the centre and the centre itself.
TEST(SolverPositionTest, ChildKeysAreTheChildrensSymmetricKeys) {
    for (const char* moves : {"", "4", "1234567", "111111", "77777", "4453", "444444", "7744216"}) {
        const Position position = Played(moves);
        const ChildKeys children(position);
        for (int column = 0; column < kWidth; ++column) {
            if (!position.CanPlay(column)) continue;
            Position child = position;
            child.Play(column);
            EXPECT_EQ(children.Of(position.CellOf(column), column), SymmetricKey(child))
                << moves << " then " << column + 1;
        }
    }
}

TEST(SolverPositionTest, NonLosingMovesLeaveOutWhatLosesAtOnce) {
    // Nobody threatens anything: X may play anywhere.
    EXPECT_EQ(std::popcount(NonLosingMoves(Played("4455"))), kWidth);
    // O's three in column 2 must be blocked.
    const Position forced = Played("121262");
    EXPECT_EQ(NonLosingMoves(forced), forced.CellOf(1));
    // O holds 2-3-4 on the bottom row, open at both ends: X cannot block both.
    EXPECT_EQ(NonLosingMoves(Played("727364")), 0u);
    // O threatens the second cell of the empty column 4: X must not play under it.
    const Position under = Played("13217273");
    EXPECT_FALSE(CanWinNext(under));
    EXPECT_EQ(NonLosingMoves(under), Position(under).Playable() & ~under.CellOf(3));
}

TEST(SolverPositionTest, WinningMovesAndLastMover) {
    const Position three = Played("121212");
    EXPECT_TRUE(CanWinNext(three));
    EXPECT_TRUE(IsWinningMove(three, 0));
    EXPECT_FALSE(IsWinningMove(three, 1));
    Position won = three;
    won.Play(0);
    EXPECT_TRUE(LastMoverWon(won));
}

}  // namespace
}  // namespace solver
