/*
 * Plays short games to a chosen point, takes a move back there, and compares the board, move
 * count, state and texts with what has to remain. Against the computer a take-back returns to a
 * turn of the player: the last disc goes, and the one before it too if the last was the
 * computer's. The resumed turn's entry is left pending; window.Advance(10) runs it and raises the
 * move count by one. Boards are written from column 1 to 7, each from the bottom up, with O for
 * the player, X for the computer and small letters for a winning four.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "game_session.h"

namespace game {
namespace {

using namespace engine;
using namespace test;

// In the first three cases the player has no disc on the board yet; at move 2 the single disc is
// the computer's opening, which must stay. In the last the player has just dropped and the
// computer is still to answer.
TEST(TakeBack, IsRefusedBelowMoveThreeAndInTheComputersTurn) {
    const struct {
        std::string_view name;
        std::function<void(GameSession&)> reach;
    } cases[] = {
        {"set-up, move 0", [](GameSession& s) { s.ToSetUp(); }},
        {"player's turn, move 1", [](GameSession& s) { s.StartGame(); }},
        {"computer first, player's turn at move 2",
         [](GameSession& s) {
             s.StartGame(true);
             s.window.Advance(10);
         }},
        {"computer's turn at move 4",
         [](GameSession& s) {
             s.StartGame();
             s.ClickColumn(4);
             s.ComputerReplies();
             s.ClickColumn(4);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession s;
        s.StartUp();
        c.reach(s);
        const GameState state = s.game.CurrentState();
        const std::string board = s.BoardText();
        const std::uint8_t moves = s.game.GameBoard().MoveCount();
        const FameState fame = s.game.CurrentFameState();
        // Empties the log of everything that led here, so that an entry found below can come from
        // TakeBack alone.
        s.window.TakeLog();

        s.game.TakeBack();
        EXPECT_TRUE(s.window.TakeLog().empty());
        EXPECT_EQ(s.game.CurrentState(), state);
        EXPECT_EQ(s.BoardText(), board);
        EXPECT_EQ(s.game.GameBoard().MoveCount(), moves);
        EXPECT_EQ(s.game.CurrentFameState(), fame);
    }
}

TEST_F(GameTest, InThePlayersTurnTwoMovesGoAndTheTurnResumes) {
    StartGame();
    ClickColumn(4);
    ComputerReplies();
    ASSERT_EQ(game.GameBoard().MoveCount(), 3);
    const int computersColumn = game.GameBoard().MoveHistoryOf(2);
    // Column 4 holds the player's disc and another may hold the computer's, so the hover goes to a
    // column that is still empty. The marker then stands in row 1, as the expected log says.
    const int marked = computersColumn == 1 ? 7 : 1;
    Hover(marked);
    window.TakeLog();

    game.TakeBack();
    const auto log = window.TakeLog();
    // The order counts as well as the content: marker, button and read-out are cleared first, then
    // the discs go, the latest first. If the computer answered in column 4 its disc lies in row 2,
    // above the player's, and so leaves before the one under it.
    const std::vector<std::string> expected = {
        "cell " + std::to_string(marked) + ",1 empty",  // the marker goes with its position
        "takeBackButton off",
        "label 1 \"  \"",
        "label 2 \"  \"",
        "label 3 \"  \"",
        "label 4 \"  \"",
        "label 5 \"  \"",
        "label 6 \"  \"",
        "label 7 \"  \"",
        "drop " + std::to_string(computersColumn) + "," +
            std::to_string(computersColumn == 4 ? 2 : 1) + " empty",
        "drop 4,1 empty",
        "stepTimer stop",
        "fame barred",
    };
    EXPECT_EQ(log, expected);
    // The turn resumes once the wipes are over.
    FinishMove();
    EXPECT_EQ(window.TakeLog(), std::vector<std::string>{"stepTimer start 10"});
    EXPECT_EQ(BoardText(), "//////");
    // Zero and not 1, because the count goes up with the turn's entry, which has not run yet.
    EXPECT_EQ(game.GameBoard().MoveCount(), 0);
    EXPECT_EQ(game.CurrentState(), GameState::PlayerTurn);
    EXPECT_EQ(game.CurrentStepResult(), StepResult::EntryPending);
    EXPECT_FALSE(game.PlayerMayMove());  // not before the resumed turn's entry
    EXPECT_EQ(game.CurrentFameState(), FameState::Barred);

    window.Advance(10);
    EXPECT_EQ(Text(Control::MoveNumberDisplay), "1");
    EXPECT_TRUE(window.enabled[Control::TakeBackButton]);
    EXPECT_TRUE(game.PlayerMayMove());
}

TEST_F(GameTest, WithTheComputerFirstMoveFourTakesBackThreeAndTwo) {
    StartGame(true);
    window.Advance(10);
    const int computersFirst = game.GameBoard().MoveHistoryOf(1);
    // The player avoids the computer's first column, so the fill of 1 checked below is that first
    // disc and not the player's.
    ClickColumn(computersFirst == 4 ? 3 : 4);
    ComputerReplies();
    ASSERT_EQ(game.GameBoard().MoveCount(), 4);
    game.TakeBack();
    EXPECT_EQ(game.GameBoard().DiscCount(), 1);
    EXPECT_EQ(game.GameBoard().MoveCount(), 1);
    EXPECT_EQ(game.GameBoard().ColumnFillOf(computersFirst), 1);
    window.Advance(10);
    EXPECT_EQ(Text(Control::MoveNumberDisplay), "2");
}

TEST_F(GameTest, ATakeBackBeforeTheEntryCountsFromTheDiscsOnTheBoard) {
    StartGame();
    ClickColumn(4);
    ComputerReplies();
    ClickColumn(4);
    window.Advance(10);  // the computer's move 4; the entry of move 5 is pending
    ASSERT_EQ(game.CurrentStepResult(), StepResult::EntryPending);
    ASSERT_EQ(game.GameBoard().MoveCount(), 4);
    // Four discs lie here and the count is 4; had the entry run, the count would be 5 with the
    // same four discs. Two discs must be left either way, so the number to remove cannot be taken
    // from the count alone.
    game.TakeBack();
    EXPECT_EQ(game.GameBoard().DiscCount(), 2);
    EXPECT_EQ(game.GameBoard().MoveCount(), 2);
    window.Advance(10);
    EXPECT_EQ(Text(Control::MoveNumberDisplay), "3");
}

TEST_F(GameTest, AfterThePlayersWinOnlyTheWinningDiscGoes) {
    StartGame();
    // The player gets columns 1, 2 and 3 and the computer stacks three discs in 7, so a disc in 4
    // completes the bottom row.
    LoadMoves("172737");
    ClickColumn(4);
    ASSERT_EQ(BoardText(), "o/o/o/o///XXX");
    // The level goes from 2 to 3 after the win. The take-back undoes the disc but not this choice,
    // which is checked below.
    game.ChangeLevel(+1);
    game.TakeBack();
    EXPECT_EQ(BoardText(), "O/O/O////XXX");
    EXPECT_EQ(ScreenText(), BoardText());
    EXPECT_EQ(game.GameBoard().MoveCount(), 6);
    EXPECT_EQ(game.Level(), 3);
    EXPECT_EQ(game.CurrentFameState(), FameState::Barred);
    EXPECT_FALSE(window.enabled[Control::TakeBackButton]);
    window.Advance(10);
    EXPECT_EQ(Text(Control::MoveNumberDisplay), "7");  // the player replays the same move
    EXPECT_EQ(Text(Control::MessageLine), "... doe een zet ... ");
}

TEST_F(GameTest, AfterTheComputersWinItsDiscAndThePlayersBeforeGo) {
    StartGame();
    // The computer has three discs in column 1 and the player's next disc, in 7, does not block
    // it, so the computer finishes its column.
    LoadMoves("617161");
    ClickColumn(7);
    window.Advance(10);
    ASSERT_EQ(BoardText(), "xxxx/////OO/OO");
    game.TakeBack();
    // Eight discs become six: the computer's fourth in column 1 and the player's second in column
    // 7 are gone, and the four's small letters are capitals again.
    EXPECT_EQ(BoardText(), "XXX/////OO/O");
    EXPECT_EQ(ScreenText(), BoardText());
    EXPECT_EQ(game.GameBoard().MoveCount(), 6);
    window.Advance(10);
    EXPECT_EQ(game.CurrentState(), GameState::PlayerTurn);
    EXPECT_EQ(Text(Control::MoveNumberDisplay), "7");
}

TEST_F(GameTest, WithTheAnalysisOnTheReadOutOfTheEarlierMoveReturns) {
    window.analysisDown = true;
    StartGame();
    ClickColumn(4);
    ComputerReplies();
    ClickColumn(4);
    ComputerReplies();  // the computer's move 4, searched ahead
    const auto readOutOfMove4 = window.labels;
    // Without this check, labels that stayed blank throughout would pass the comparison at the
    // end.
    ASSERT_NE(readOutOfMove4,
              (std::array<std::string, 7>{"  ", "  ", "  ", "  ", "  ", "  ", "  "}));
    ClickColumn(3);
    ComputerReplies();
    game.TakeBack();
    EXPECT_EQ(window.labels, readOutOfMove4);
}

TEST(TakeBack, AfterAFullBoardTheLastDiscDecidesHowMany) {
    const struct {
        std::string_view name;
        bool computerFirst;
        std::string_view moves;
        int movesLeft;
    } cases[] = {
        {"disc 42 the computer's", false, kDrawPlayerFirst, 40},
        {"disc 42 the player's", true, kDrawComputerFirst, 41},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession s;
        s.StartUp();
        s.StartGame(c.computerFirst);
        if (c.computerFirst) s.window.Advance(10);
        // The bool counts as 0 or 1. With the player first, 40 discs are laid, the click is disc
        // 41 and the computer drops disc 42; with the computer first, 41 are laid and the click
        // itself is disc 42.
        s.LoadMoves(c.moves.substr(0, 40 + c.computerFirst), c.computerFirst);
        s.ClickColumn(c.moves[40 + c.computerFirst] - '0');
        s.window.Advance(10);  // the computer's disc, if it has the last hole
        s.window.Advance(10);  // the end message
        s.window.Advance(100);
        ASSERT_EQ(s.game.GameBoard().DiscCount(), 42);
        ASSERT_EQ(s.game.CurrentState(), GameState::Setup);
        s.game.TakeBack();
        // If the computer filled the last hole, discs 42 and 41 both go and 40 stay; if the player
        // did, one goes and 41 stay.
        EXPECT_EQ(s.game.GameBoard().MoveCount(), c.movesLeft);
        s.window.Advance(10);
        EXPECT_EQ(s.game.CurrentState(), GameState::PlayerTurn);
        EXPECT_EQ(s.game.GameBoard().MoveCount(), c.movesLeft + 1);
    }
}

}  // namespace
}  // namespace game
