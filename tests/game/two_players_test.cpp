// Two players at one board: blue (the player's discs, 'O') and red (the computer's, 'X') take
// turns; nothing is searched but the analysis, exact for the side to move.

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/exact_outcome.h"
#include "engine/opening_book_location.h"
#include "engine/solver/solver.h"
#include "game/analysis_look.h"
#include "game_session.h"

namespace game {
namespace {

using namespace engine;
using namespace test;

constexpr std::string_view kBlueToMove = "... blauw is aan zet ...";
constexpr std::string_view kRedToMove = "... rood is aan zet ...";

// A two-player game begun by blue or red, its first turn's entry run.
void StartTwoPlayers(GameSession& s, bool redFirst = false) {
    // The choice has to come before the start, as it is refused once a game is going.
    s.game.SetTwoPlayers(true);
    s.StartGame(redFirst);
}

// Each disc of `moves` with a click, and the next turn's entry after it.
void Play(GameSession& s, std::string_view moves) {
    for (const char column : moves) {
        s.ClickColumn(column - '0');
        // Runs the next turn's entry. A click that came before it would play nothing, and the
        // discs after it would go to the wrong side.
        s.window.Advance(10);
    }
}

// The first mover and the number of discs settle whose turn it is. In "44553", begun by blue, blue
// has discs 1, 3 and 5 and red has 2 and 4, so red moves next.
TEST(TwoPlayers, EachDiscIsTheSideToMovesAndTheMessageSaysWhoseTurnItIs) {
    const struct {
        const char* name;
        bool redFirst;
        std::string_view moves;
        const char* board;
        std::string_view message;
    } cases[] = {
        {"blue begins", false, "", "//////", kBlueToMove},
        {"blue's disc, red to move", false, "4", "///O///", kRedToMove},
        {"red begins", true, "", "//////", kRedToMove},
        {"red's disc, then blue's", true, "43", "//O/X///", kRedToMove},
        {"three of blue's, two of red's", false, "44553", "//O/OX/OX//", kRedToMove},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession s;
        s.StartUp();
        StartTwoPlayers(s, c.redFirst);
        Play(s, c.moves);
        EXPECT_EQ(s.BoardText(), c.board);
        EXPECT_EQ(s.ScreenText(), s.BoardText());
        EXPECT_EQ(s.Text(Control::MessageLine), c.message);
        // The display counts the turn to come: no discs show 1, five discs show 6.
        EXPECT_EQ(s.Text(Control::MoveNumberDisplay), std::to_string(c.moves.size() + 1));
        EXPECT_EQ(s.game.CurrentState(), GameState::PlayerTurn);
        EXPECT_TRUE(s.game.PlayerMayMove());
        EXPECT_EQ(s.window.progressSteps, 0);     // nothing searched
        EXPECT_TRUE(s.window.dropTimes.empty());  // every disc is there at once
        EXPECT_EQ(s.game.CurrentFameState(), FameState::Barred);
    }
}

// The winner named must follow from whose disc made the four, not from who began. In "12121232",
// begun by blue, disc 8 is red's and completes column 2; in "71727364", begun by red, disc 8 is
// blue's and completes the bottom row from 1 to 4.
TEST(TwoPlayers, AFourWinsForEitherSide) {
    const struct {
        const char* name;
        bool redFirst;
        std::string_view moves;
        const char* board;
        const char* message;
    } cases[] = {
        {"blue's four, blue beginning", false, "1212121", "oooo/XXX/////", " ... blauw wint ... !"},
        {"red's four, blue beginning", false, "12121232", "OOO/xxxx/O////", " ... rood wint ... !"},
        {"red's four, red beginning", true, "1212121", "xxxx/OOO/////", " ... rood wint ... !"},
        {"blue's four across, red beginning", true, "71727364", "o/o/o/o//X/XXX",
         " ... blauw wint ... !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession s;
        s.StartUp();
        StartTwoPlayers(s, c.redFirst);
        Play(s, c.moves);
        EXPECT_EQ(s.BoardText(), c.board);
        EXPECT_EQ(s.ScreenText(), s.BoardText());
        EXPECT_EQ(s.Text(Control::MessageLine), c.message);
        // The game is over at once, and the step that Play runs after the last disc does not open
        // another turn.
        EXPECT_EQ(s.game.CurrentState(), GameState::Setup);
        EXPECT_FALSE(s.game.PlayerMayMove());
        EXPECT_EQ(s.game.CurrentFameState(), FameState::Barred);
    }
}

TEST_F(GameTest, TwoPlayersFillingTheBoardEndTheGame) {
    // The fixture is itself a GameSession, so the helpers can work on it directly.
    StartTwoPlayers(*this);
    Play(*this, kDrawPlayerFirst);
    EXPECT_EQ(BoardText(), kDrawPlayerFirstBoard);
    EXPECT_EQ(Text(Control::MessageLine), " ... einde spel ... ");
    // The end message has its 100 on the screen before the set-up follows.
    window.Advance(100);
    EXPECT_EQ(game.CurrentState(), GameState::Setup);
    EXPECT_EQ(game.CurrentFameState(), FameState::Barred);
}

// With two players a take-back removes one disc, where against the computer it may remove two. The
// turn goes back to the side that dropped it: after "43" red's disc in column 3 goes and red is to
// move again.
TEST(TwoPlayers, TakeBackRemovesTheLastDiscAndRedoPutsItBack) {
    const struct {
        const char* name;
        std::string_view moves;
        const char* boardAfter;
        std::string_view message;
    } cases[] = {
        {"blue's first disc", "4", "//////", kBlueToMove},
        {"red's disc", "43", "///O///", kRedToMove},
        {"blue's disc after red's", "434", "//X/O///", kBlueToMove},
        {"blue's winning disc", "1212121", "OOO/XXX/////", kBlueToMove},
        {"red's winning disc", "12121232", "OOO/XXX/O////", kRedToMove},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession s;
        s.StartUp();
        StartTwoPlayers(s);
        Play(s, c.moves);
        // Board and message are kept from before the take-back, because the redo has to bring both
        // back, the winner's message and the small letters of a four included.
        const std::string before = s.BoardText();
        const std::string message = s.Text(Control::MessageLine);
        s.game.TakeBack();
        // Runs the resumed turn's entry, which writes the message and the move number checked
        // below.
        s.window.Advance(10);
        EXPECT_EQ(s.BoardText(), c.boardAfter);
        EXPECT_EQ(s.ScreenText(), s.BoardText());
        EXPECT_EQ(s.Text(Control::MessageLine), c.message);
        EXPECT_EQ(s.game.CurrentState(), GameState::PlayerTurn);
        EXPECT_TRUE(s.game.PlayerMayMove());
        // One disc fewer and the count of the turn to come cancel out: "434" leaves two discs and
        // shows 3.
        EXPECT_EQ(s.Text(Control::MoveNumberDisplay), std::to_string(c.moves.size()));

        ASSERT_TRUE(s.game.CanRedo());
        s.game.Redo();
        s.window.Advance(10);
        EXPECT_EQ(s.BoardText(), before);
        EXPECT_EQ(s.ScreenText(), s.BoardText());
        EXPECT_EQ(s.Text(Control::MessageLine), message);
        // There was one disc to put back, so nothing may be left to redo.
        EXPECT_FALSE(s.game.CanRedo());
    }
}

// With no disc on the board the take-back must not disturb the turn: blue can still move
// afterwards.
TEST_F(GameTest, TwoPlayersTakeBackNothingBeforeTheFirstDisc) {
    StartTwoPlayers(*this);
    window.TakeLog();
    game.TakeBack();
    window.Advance(10);
    EXPECT_EQ(game.GameBoard().DiscCount(), 0);
    EXPECT_TRUE(game.PlayerMayMove());
}

// The label of each column as the analysis shows it for the side to move after `moves`, from a
// solver of the test's own: "  " for a full column.
std::array<std::string, kColumns> SolversLabels(solver::Solver& solver, std::string_view moves) {
    solver::Position position;
    std::size_t at = 0;
    // The moves are parsed into a position of the solver's own, so the expected labels do not
    // depend on the board the game keeps.
    EXPECT_EQ(solver::ParseMoves(moves, position, at), solver::MovesError::None);
    const solver::Solution answer = solver.Solve(position, solver::Precision::Exact);
    std::array<std::string, kColumns> labels;
    for (int c = 0; c < kColumns; ++c) {
        // The blank stays unless the solver has a score for the column. A full column has none,
        // since no disc can be dropped there.
        labels[c] = "  ";
        if (const std::optional<int> score = answer.columns[c]) {
            // The outcome is worked out from the score together with the number of discs on the
            // board; the score by itself is not enough.
            labels[c] = ExactLabelFor(ExactOutcomeOf(*score, position.Discs()))->text;
        }
    }
    return labels;
}

// The game's labels are compared with those of a second solver on the same moves. The cases cover
// both sides to move, a full column, and positions in and beyond the book.
TEST(TwoPlayers, TheAnalysisShowsTheSolversOutcomeOfEachColumnForTheSideToMove) {
    std::string error;
    const std::optional<solver::OpeningBook> book = LoadOpeningBook(error);
    ASSERT_TRUE(book) << error;
    // The solver is given a pointer to the book, so the book has to outlive it. Declared earlier,
    // it is destroyed later.
    solver::Solver solver(16, &*book);
    const struct {
        const char* name;
        // The length gives the side to move, as blue begins: after 25 discs it is red, after 40
        // blue. Six discs in column 4 fill it, so its label has to be blank.
        std::string_view moves;
    } cases[] = {
        {"the empty board, blue to move", ""},
        {"red to move", "4"},
        {"blue to move, a column filled", "444444"},
        {"red to move beyond the book", std::string_view(kDrawPlayerFirst).substr(0, 25)},
        {"blue to move, one column left", std::string_view(kDrawPlayerFirst).substr(0, 40)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession s;
        s.StartUp();
        // The game loads the book for itself; the one above serves the test's solver. Without it
        // the analysis is not offered for two players.
        ASSERT_EQ(s.game.LoadOpeningBook(), "");
        s.window.analysisDown = true;
        // The button's state is set in the window first and the game is told afterwards, as with a
        // real press.
        s.game.OnAnalysisToggled(true);
        StartTwoPlayers(s);
        Play(s, c.moves);
        s.window.Advance(100);  // the solver's answer taken
        EXPECT_EQ(s.window.labels, SolversLabels(solver, c.moves));
    }
}

// A take-back shows the outcomes kept for the position it returns to; another disc there is
// worked out anew, not shown from what the disc taken back led to.
TEST_F(GameTest, TwoPlayersAnalysisFollowsTakeBacksAndNewDiscs) {
    std::string error;
    const std::optional<solver::OpeningBook> book = LoadOpeningBook(error);
    ASSERT_TRUE(book) << error;
    solver::Solver solver(16, &*book);
    ASSERT_EQ(game.LoadOpeningBook(), "");
    window.analysisDown = true;
    game.OnAnalysisToggled(true);
    StartTwoPlayers(*this);
    Play(*this, "44");
    window.Advance(100);
    // Kept for the comparison after the take-back, which returns to this same position.
    const std::array<std::string, kColumns> afterTwo = window.labels;
    Play(*this, "3");
    window.Advance(100);
    // Shows that the labels did move on to the new position, so the take-back below has something
    // to bring back.
    ASSERT_EQ(window.labels, SolversLabels(solver, "443"));

    game.TakeBack();
    window.Advance(10);
    EXPECT_FALSE(game.AdviceSearch().Busy());  // kept: nothing to work out
    EXPECT_EQ(window.labels, afterTwo);
    // Column 1 takes the place of the 3 that was taken back. Labels kept for "443" would be wrong
    // here, which the comparison with the solver's answer to "441" would reveal.
    Play(*this, "1");
    window.Advance(100);
    EXPECT_EQ(window.labels, SolversLabels(solver, "441"));
}

TEST_F(GameTest, TwoPlayersAnalysisSwitchedOnShowsThePositionOnTheBoard) {
    ASSERT_EQ(game.LoadOpeningBook(), "");
    StartTwoPlayers(*this);
    Play(*this, "44");
    // The array counts from 0, so this is column 4. It is blank while the analysis is off, even
    // though discs have been played.
    EXPECT_EQ(window.labels[3], "  ");
    window.analysisDown = true;
    game.OnAnalysisToggled(true);
    // Gives the game time to take the solver's answer. No disc was played after the switch, so the
    // labels belong to the position already on the board.
    window.Advance(100);
    // No column is full: each has its outcome.
    for (const std::string& label : window.labels)
        EXPECT_NE(label, "  ");
}

// Two players have no use for level and strategy, so the controls are disabled and calls that get
// past them must change nothing either. Switching back has to restore all of it: controls, glyph,
// message and the effect of the calls.
TEST_F(GameTest, TwoPlayersLevelAndStrategyDoNothingAndAreGreyed) {
    ToSetUp();
    game.SetTwoPlayers(true);
    EXPECT_TRUE(game.TwoPlayers());
    EXPECT_TRUE(window.firstMoversByColour);
    for (Control control :
         {Control::LevelUpButton, Control::LevelDownButton, Control::StrategyUpButton,
          Control::StrategyDownButton, Control::LevelDisplay, Control::StrategyDisplay}) {
        EXPECT_FALSE(window.enabled[control]) << ControlName(control);
    }
    EXPECT_EQ(window.fameGlyph, FameState::Barred);
    EXPECT_EQ(Text(Control::MessageLine), "kies wie begint .. en start");
    game.ChangeLevel(+1);
    // This is the way a held button comes in, so it must be ignored just like the direct call. The
    // strategy stays at 0.
    game.StepButtonPressed(RepeatAction::StrategyUp);
    game.StopRepeating();
    EXPECT_EQ(game.Level(), 2);
    EXPECT_EQ(game.Strategy(), 0);

    game.SetTwoPlayers(false);
    EXPECT_FALSE(window.firstMoversByColour);
    for (Control control :
         {Control::LevelUpButton, Control::LevelDownButton, Control::StrategyUpButton,
          Control::StrategyDownButton, Control::LevelDisplay, Control::StrategyDisplay}) {
        EXPECT_TRUE(window.enabled[control]) << ControlName(control);
    }
    EXPECT_EQ(window.fameGlyph, FameState::Eligible);
    EXPECT_EQ(Text(Control::MessageLine), "kies level/strategie .. en start");
    // The level rises from 2 to 3, so the earlier call was ignored and not stored up; otherwise
    // this would give 4.
    game.ChangeLevel(+1);
    EXPECT_EQ(game.Level(), 3);
}

TEST_F(GameTest, TwoPlayersAreChosenBetweenGamesOnly) {
    StartGame();
    EXPECT_FALSE(game.CanChangeTwoPlayers());
    // The setter returns nothing, so the refusal shows in TwoPlayers() staying false.
    game.SetTwoPlayers(true);
    EXPECT_FALSE(game.TwoPlayers());
    ClickColumn(4);
    // Leaves the computer's move under way, a second moment at which the choice is closed.
    window.Run(10);
    ASSERT_TRUE(game.MakingMove());
    EXPECT_FALSE(game.CanChangeTwoPlayers());
    FinishMove();
    game.OnStartClicked();  // "nieuw"
    // Runs the set-up's entry; from then on the choice is open again.
    window.Advance(10);
    EXPECT_TRUE(game.CanChangeTwoPlayers());
    game.SetTwoPlayers(true);
    EXPECT_TRUE(game.TwoPlayers());
}

// The choice is for the next game: a finished game on the board gives way to the set-up, so that
// it is never saved, reviewed or taken back as a game of the other kind.
TEST(TwoPlayers, ChosenAfterAGameEndedTheSetUpComes) {
    const struct {
        const char* name;
        bool twoPlayers;
        const char* message;
    } cases[] = {
        {"two players after a game against the computer", false, "kies wie begint .. en start"},
        {"the computer after a game of two players", true, "kies level/strategie .. en start"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession s;
        s.StartUp();
        s.ToSetUp();
        // Taking up a finished game reaches the end of either kind quickly: the saved flag makes
        // it a game of two players or one against the computer, and discs 1, 3, 5 and 7 make the
        // four.
        ASSERT_TRUE(s.game.TakeUp({4, 1, FirstMover::Player, c.twoPlayers, "4455667"}));
        s.window.Advance(10);
        ASSERT_EQ(s.BoardText(), "///oX/oX/oX/o");
        ASSERT_TRUE(s.game.CanChangeTwoPlayers());

        s.game.SetTwoPlayers(!c.twoPlayers);
        EXPECT_EQ(s.game.TwoPlayers(), !c.twoPlayers);
        // The clock has not moved since the switch, so the old game has to leave the board within
        // the call itself.
        EXPECT_EQ(s.BoardText(), "//////");
        EXPECT_FALSE(s.game.HasGameOnBoard());
        EXPECT_FALSE(s.game.CanTakeBack());
        EXPECT_EQ(s.Text(Control::MessageLine), c.message);
        // The set-up left behind must be a working one, from which a game of the newly chosen kind
        // can start.
        s.StartGame();
        EXPECT_EQ(s.game.CurrentState(), GameState::PlayerTurn);
    }
}

// The two-player labels come from the solver with its book, which this test does not load, so the
// button is off. Against the computer the read-out comes from the computer's own search, so the
// button is on without a book.
TEST_F(GameTest, TwoPlayersWithoutTheBookHaveNoAnalysis) {
    ToSetUp();
    game.SetTwoPlayers(true);
    EXPECT_FALSE(window.enabled[Control::AnalysisButton]);
    game.SetTwoPlayers(false);
    EXPECT_TRUE(window.enabled[Control::AnalysisButton]);
}

// The computer's game after two players were chosen and given up again, against a fresh one.
TEST(TwoPlayers, SwitchedBackTheComputerPlaysAsBefore) {
    // Plays one whole session and returns its traces as a single text, so that the two runs can be
    // compared in one check. The switched run turns two players on and off again before the start
    // and is otherwise the same.
    const auto play = [](bool switched) {
        GameSession s;
        s.StartUp();
        s.ToSetUp();
        if (switched) {
            s.game.SetTwoPlayers(true);
            s.game.SetTwoPlayers(false);
        }
        s.StartGame();
        // The player's columns are fixed, so a difference between the runs can only come from the
        // computer's side or from a setting left behind.
        for (int column : {4, 3, 5, 4}) {
            s.ClickColumn(column);
            s.ComputerReplies();
        }
        // Board and message show the moves, the progress steps how much was searched, and the fame
        // state whether the bar that two players bring was lifted again.
        return s.BoardText() + " " + std::to_string(s.window.progressSteps) + " " +
               s.Text(Control::MessageLine) + " " +
               std::to_string(static_cast<int>(s.game.CurrentFameState()));
    };
    EXPECT_EQ(play(true), play(false));
}

}  // namespace
}  // namespace game
