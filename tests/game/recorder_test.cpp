// The game's outcomes as the recorder is told them: once a game, when it ends, at the level it
// ends with.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/game_recorder.h"
#include "game_session.h"

namespace game {
namespace {

using namespace test;

// Keeps the finished games it is told of in a list, in the order told, so that a test can compare
// the whole list with what it expects: an outcome told twice, left out or given the wrong level
// makes the lists differ. RecordedGame below hands one to its game before start-up, its helpers
// play to the different ends, and the tests read the list afterwards.
class RecordingRecorder : public GameRecorder {
  public:
    // The argument is a reference, so a copy is kept that stays valid after the call returns.
    void RecordGame(const FinishedGame& game) override { games.push_back(game); }
    std::vector<FinishedGame> games;
};

// A game on the fake window, started up, that tells its games to `recorder`.
class RecordedGame : public GameSession {
  public:
    // The recorder member is already constructed when this body runs, so the game gets the address
    // of a live object, and gets it before StartUp.
    RecordedGame() {
        game.SetRecorder(&recorder);
        StartUp();
    }

    // The player's three in the bottom row, the computer's three in column 7.
    void ThreeInARow() {
        StartGame();
        // The player begins, so the odd moves are the player's: 1, 2, 3, against 7, 7, 7 for the
        // computer. A player's disc in column 4 then makes four.
        LoadMoves("172737");
    }
    void PlayerWins() {
        ThreeInARow();
        ClickColumn(4);
    }
    // The computer has three in column 1 and fills it at its turn.
    void ComputerWins() {
        StartGame();
        // The player's discs go to 6, 7, 6 and the computer's to 1, 1, 1. The click in column 7
        // makes no four; the computer's answer on top of column 1 does.
        LoadMoves("617161");
        ClickColumn(7);
        window.Advance(10);
    }
    void BoardFills() {
        StartGame();
        // Forty discs leave two cells free. The 41st disc is the player's, in column 4, and the
        // computer has a single cell left for the 42nd.
        LoadMoves(kDrawPlayerFirst.substr(0, 40));
        ClickColumn(4);
        window.Advance(10);
        window.Advance(10);
    }
    // Each disc of `moves` with a click, and the next turn's entry after it.
    void PlayTwoPlayers(std::string_view moves, bool redFirst) {
        game.SetTwoPlayers(true);
        StartGame(redFirst);
        for (const char column : moves) {
            // A digit less '0' is the column's number. In "1212121" the side that begins gets
            // column 1 four times, so blue wins when redFirst is false and red when it is true.
            ClickColumn(column - '0');
            window.Advance(10);
        }
    }

    RecordingRecorder recorder;
};

TEST(RecordedGame, EachEndIsToldOnceAtTheLevelOfTheGame) {
    const struct {
        const char* name;
        std::function<void(RecordedGame&)> play;
        // The outcome and level of each game told, in order; an empty list means that the recorder
        // must hear nothing. Level 2 is what a session has when the case sets no other.
        std::vector<FinishedGame> expected;
    } cases[] = {
        {"the player's four", [](RecordedGame& t) { t.PlayerWins(); }, {{Outcome::Won, 2}}},
        {"the computer's four", [](RecordedGame& t) { t.ComputerWins(); }, {{Outcome::Lost, 2}}},
        {"a full board", [](RecordedGame& t) { t.BoardFills(); }, {{Outcome::Drawn, 2}}},
        {"\"nieuw\" after two discs",
         [](RecordedGame& t) {
             t.StartGame();
             t.ClickColumn(4);
             t.ComputerReplies();
             t.game.OnStartClicked();
         },
         {{Outcome::Abandoned, 2}}},
        {"\"nieuw\" after the computer's first disc",
         [](RecordedGame& t) {
             t.StartGame(/*computerFirst=*/true);
             t.window.Advance(10);
             t.game.OnStartClicked();
         },
         {{Outcome::Abandoned, 2}}},
        {"\"nieuw\" before any disc",
         [](RecordedGame& t) {
             t.StartGame();
             t.game.OnStartClicked();
         },
         {}},
        {"\"nieuw\" after a game that ended",
         [](RecordedGame& t) {
             t.PlayerWins();
             t.game.OnStartClicked();
         },
         {{Outcome::Won, 2}}},
        {"blue's four",
         [](RecordedGame& t) { t.PlayTwoPlayers("1212121", false); },
         {{Outcome::BlueWon, 2}}},
        {"red's four",
         [](RecordedGame& t) { t.PlayTwoPlayers("1212121", true); },
         {{Outcome::RedWon, 2}}},
        {"two players fill the board",
         [](RecordedGame& t) {
             t.PlayTwoPlayers(kDrawPlayerFirst, false);
             t.window.Advance(10);
         },
         {{Outcome::TwoPlayersDrawn, 2}}},
        {"two players' game given up",
         [](RecordedGame& t) {
             t.PlayTwoPlayers("44", false);
             t.game.OnStartClicked();
         },
         {}},
        {"the analysis, a take-back and a redo on the way",
         [](RecordedGame& t) {
             // The take-back and the redo cancel out, so column 4 wins as in the first case, with
             // one entry for the game.
             t.ThreeInARow();
             t.window.analysisDown = true;
             t.game.OnAnalysisToggled(true);
             t.game.TakeBack();
             t.window.Advance(10);
             t.game.Redo();
             t.FinishMove();
             t.window.Advance(10);
             t.ClickColumn(4);
         },
         {{Outcome::Won, 2}}},
        {"a win taken back and won again",
         [](RecordedGame& t) {
             t.PlayerWins();
             t.game.TakeBack();
             t.window.Advance(10);
             t.ClickColumn(4);
         },
         {{Outcome::Won, 2}}},
        {"a loss taken back, then \"nieuw\"",
         [](RecordedGame& t) {
             // The loss was told when it happened; giving up the game after the take-back adds no
             // Abandoned to it.
             t.ComputerWins();
             t.game.TakeBack();
             t.window.Advance(10);
             t.game.OnStartClicked();
         },
         {{Outcome::Lost, 2}}},
        {"a win taken back and redone",
         [](RecordedGame& t) {
             t.PlayerWins();
             t.game.TakeBack();
             t.window.Advance(10);
             t.game.Redo();
         },
         {{Outcome::Won, 2}}},
        {"a game taken up again and won",
         [](RecordedGame& t) {
             t.ToSetUp();
             // The 6 is the level of the game taken up, and it replaces the session's 2.
             t.game.TakeUp({6, 1, FirstMover::Player, false, "172737"});
             t.window.Advance(10);
             t.ClickColumn(4);
         },
         {{Outcome::Won, 6}}},
        {"a won game opened, then \"nieuw\"",
         [](RecordedGame& t) {
             t.ToSetUp();
             // The seventh move already makes the four, so this game had ended before it was
             // opened and its win is not told again.
             t.game.TakeUp({6, 1, FirstMover::Player, false, "1727374"});
             t.game.OnStartClicked();
         },
         {}},
        {"a full board opened",
         [](RecordedGame& t) {
             t.ToSetUp();
             t.game.TakeUp({3, 0, FirstMover::Player, false, std::string(kDrawPlayerFirst)});
             t.window.Advance(10);
             t.window.Advance(100);
         },
         {}},
        {"a game taken up in place of one under way",
         [](RecordedGame& t) {
             t.StartGame();
             t.ClickColumn(4);
             t.ComputerReplies();
             // The game under way has two discs, for which "nieuw" would tell Abandoned; taking up
             // another game in its place tells nothing.
             t.game.TakeUp({6, 1, FirstMover::Player, false, "12"});
             t.window.Advance(10);
         },
         {}},
        {"two games",
         [](RecordedGame& t) {
             t.PlayerWins();
             t.game.OnStartClicked();
             t.window.Advance(10);
             // The argument is added to the level: 2 + 1 = 3, the level of the second entry.
             t.game.ChangeLevel(1);
             t.game.OnStartClicked();
             t.window.Advance(100);
             t.LoadMoves("617161");
             t.ClickColumn(7);
             t.window.Advance(10);
         },
         {{Outcome::Won, 2}, {Outcome::Lost, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new session and recorder for each case, so that no outcome or level carries over to
        // the next.
        RecordedGame t;
        c.play(t);
        EXPECT_EQ(t.recorder.games, c.expected);
    }
}

TEST(RecordedGame, TheLevelIsTheOneTheGameEndsWith) {
    RecordedGame t;
    t.ThreeInARow();
    // Three steps up from level 2 in the middle of the game. The win must be told at 5, not at the
    // level the game began with.
    t.game.ChangeLevel(3);
    ASSERT_EQ(t.game.Level(), 5);
    t.ClickColumn(4);
    EXPECT_EQ(t.recorder.games, (std::vector<FinishedGame>{{Outcome::Won, 5}}));
}

TEST(RecordedGame, AGameLeftOnTheBoardIsNotTold) {
    RecordedGame t;
    t.StartGame();
    t.ClickColumn(4);
    t.ComputerReplies();
    // Two discs lie on the board, but the game has neither ended nor been given up with "nieuw",
    // so stopping the computer tells nothing.
    t.game.StopComputer();
    EXPECT_TRUE(t.recorder.games.empty());
}

}  // namespace
}  // namespace game
