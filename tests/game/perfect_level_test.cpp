/*
 * Checks that loading the opening book decides the highest level: with it the level control
 * reaches 9, without it 8. Both tests try the load before going to the set-up, then raise the
 * level through ChangeLevel and read it back from the game. Two games at level 9 follow, one for
 * the computer's first disc and one for the hall of fame.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "game_session.h"

namespace game {
namespace {

using namespace engine;
using namespace test;

TEST_F(GameTest, WithTheBookTheLevelControlStopsAtNineWhichPlaysPerfectly) {
    ASSERT_EQ(game.Computer().LoadOpeningBook(), "");
    ToSetUp();
    // Ten steps from level 2 would pass 9, so the loop also proves the stop.
    for (int i = 0; i < 10; ++i)
        game.ChangeLevel(+1);
    EXPECT_EQ(game.Level(), 9);
    EXPECT_EQ(Text(Control::LevelDisplay), "9");
    EXPECT_EQ(window.hints[Control::LevelDisplay], "computer speelt foutloos");

    game.ChangeLevel(-1);
    EXPECT_EQ(Text(Control::LevelDisplay), "8");
    EXPECT_EQ(window.hints[Control::LevelDisplay], "computer zoekt 17 zetten vooruit");
    EXPECT_EQ(game.Level(), 8);
}

TEST_F(GameTest, WithoutABookTheLevelControlStopsAtEight) {
    ::setenv("KOLOMIX_BOOK", "/nonexistent/kolomix.book", 1);
    // The load runs while the variable names a missing file; it is unset right after so that later
    // tests in the process do not inherit the path.
    const std::string error = game.Computer().LoadOpeningBook();
    ::unsetenv("KOLOMIX_BOOK");
    EXPECT_NE(error.find("/nonexistent/kolomix.book"), std::string::npos) << error;
    ToSetUp();
    for (int i = 0; i < 10; ++i)
        game.ChangeLevel(+1);
    EXPECT_EQ(game.Level(), 8);
    EXPECT_EQ(game.MaxLevel(), 8);
}

TEST_F(GameTest, AtLevelNineTheComputersFirstDiscIsPerfectNotTheStrategys) {
    ASSERT_EQ(game.Computer().LoadOpeningBook(), "");
    ToSetUp();
    game.ChangeLevel(+7);  // from 2 to 9
    ASSERT_EQ(game.Level(), 9);
    // "random" breaks its tie by the tick count at the levels below.
    StartGame(/*computerFirst=*/true);
    EXPECT_EQ(BoardText(), "///X///");
}

TEST_F(GameTest, AWinAtLevelNineIsEligibleForTheHallOfFameUnderLevelNine) {
    ASSERT_EQ(game.Computer().LoadOpeningBook(), "");
    ToSetUp();
    game.ChangeLevel(+7);
    StartGame();
    // The player has three in column 1; the computer's last disc went elsewhere.
    LoadMoves("121312");
    ClickColumn(1);
    EXPECT_EQ(game.CurrentFameState(), FameState::Winner);
    EXPECT_EQ(game.Level(), 9);
}

}  // namespace
}  // namespace game
