#include <gtest/gtest.h>

#include "game_session.h"

namespace game {
namespace {

using namespace engine;

TEST_F(GameTest, TheWelcomeStandsOneSecondThenTheSetUpIsShown) {
    EXPECT_EQ(game.GameState(), gsWelcome);
    EXPECT_EQ(game.StepResult(), 0);
    EXPECT_EQ(game.FameState(), hfBarred);
    EXPECT_EQ(Text(Control::msg), "... welkom bij KOLOMIX ...");
    EXPECT_EQ(Text(Control::level), "2");
    EXPECT_EQ(window.hints[Control::level], "computer zoekt 5 zetten vooruit");
    EXPECT_EQ(window.hints[Control::StaticText4], "random");
    EXPECT_EQ(window.firstMoveIndex, 0);
    EXPECT_EQ(window.Pending(Timer::Timer1), 1000);

    window.Advance(999);
    EXPECT_EQ(game.GameState(), gsWelcome);
    window.Advance(1);
    EXPECT_EQ(game.GameState(), gsSetup);
    EXPECT_EQ(game.StepResult(), 1);
    EXPECT_EQ(Text(Control::msg), "... welkom bij KOLOMIX ...");
    window.TakeLog();

    window.Advance(10);
    const auto log = window.TakeLog();
    EXPECT_EQ(game.StepResult(), 0);
    EXPECT_EQ(Text(Control::msg), "kies level/strategie .. en start");
    EXPECT_EQ(Text(Control::startBtn), "start");
    EXPECT_EQ(Text(Control::ZetDisplay), "0");
    for (Control control : {Control::startBtn, Control::UpBtn, Control::DownBtn, Control::StratUp,
                            Control::StratDown, Control::beginkeuze}) {
        EXPECT_TRUE(window.enabled[control]) << ControlName(control);
    }
    EXPECT_EQ(game.FameState(), hfEligible);
    EXPECT_EQ(window.fameGlyph, hfEligible);
    EXPECT_EQ(window.labels,
              (std::array<std::string, 7>{"  ", "  ", "  ", "  ", "  ", "  ", "  "}));
    EXPECT_TRUE(Logged(log, "board"));
    EXPECT_TRUE(Logged(log, "progress reset"));
    EXPECT_EQ(game.board().MoveCount(), 0);
    EXPECT_EQ(window.Pending(Timer::Timer1), -1);
}

TEST_F(GameTest, ThePlayerWinsAGame) {
    StartGame();
    EXPECT_EQ(Text(Control::msg), "... doe een zet ... ");
    EXPECT_EQ(Text(Control::startBtn), "nieuw");
    EXPECT_TRUE(window.enabled[Control::startBtn]);
    EXPECT_FALSE(window.enabled[Control::beginkeuze]);
    EXPECT_TRUE(window.enabled[Control::TerugBtn]);
    EXPECT_EQ(Text(Control::ZetDisplay), "1");
    EXPECT_TRUE(game.PlayerMayMove());
    EXPECT_EQ(game.engine().SearchDepth(), 5);

    // Three in the bottom row, open at both ends: whatever the computer answers, one end wins.
    LoadMoves("3344");
    ClickColumn(5);
    EXPECT_EQ(game.GameState(), gsComputerTurn);
    EXPECT_EQ(window.Pending(Timer::Timer1), 10);
    window.Advance(10);
    const auto log = window.TakeLog();
    EXPECT_TRUE(Logged(log, "msg = \" computer zoekt ..\""));
    EXPECT_TRUE(Logged(log, "startBtn off"));
    EXPECT_TRUE(Logged(log, "ZetDisplay = \"6\""));
    EXPECT_EQ(window.progressSteps, 100);
    EXPECT_TRUE(window.enabled[Control::startBtn]);
    EXPECT_EQ(game.board().DiscCount(), 6);
    EXPECT_EQ(game.GameState(), gsPlayerTurn);
    window.Advance(10);
    EXPECT_EQ(Text(Control::ZetDisplay), "7");

    ClickColumn(game.board().ColumnFillOf(2) == 0 ? 2 : 6);
    EXPECT_EQ(Text(Control::msg), " ... je hebt gewonnen ... !");
    EXPECT_EQ(game.GameState(), gsSetup);
    EXPECT_EQ(game.StepResult(), 1);
    EXPECT_EQ(game.FameState(), hfWinner);
    EXPECT_EQ(window.fameGlyph, hfWinner);
    EXPECT_EQ(window.Pending(Timer::Timer1), -1);
    for (int c = 3; c <= 5; ++c)
        EXPECT_EQ(game.board().CellCodeOf(c, 1), ccPlayerWin) << c;
    EXPECT_EQ(ScreenText(), BoardText());

    // The finished board stands until "nieuw".
    window.Advance(60000);
    EXPECT_EQ(game.GameState(), gsSetup);
    EXPECT_EQ(game.board().DiscCount(), 7);
    game.startBtnClick();
    EXPECT_EQ(game.StepResult(), 0);
    EXPECT_EQ(Text(Control::startBtn), "start");
    EXPECT_EQ(BoardText(), "//////");
    EXPECT_EQ(game.FameState(), hfEligible);
}

TEST_F(GameTest, TheComputerWinsAGame) {
    StartGame();
    LoadMoves("617161");  // the computer has three in column 1
    ClickColumn(7);
    window.Advance(10);
    EXPECT_EQ(Text(Control::msg), " ... computer wint ... ");
    EXPECT_EQ(BoardText(), "xxxx/////OO/OO");
    EXPECT_EQ(ScreenText(), BoardText());
    EXPECT_EQ(game.GameState(), gsSetup);
    EXPECT_EQ(game.StepResult(), 1);
    EXPECT_EQ(game.FameState(), hfBarred);
    EXPECT_EQ(Text(Control::startBtn), "nieuw");
    EXPECT_TRUE(window.enabled[Control::startBtn]);
    EXPECT_EQ(window.Pending(Timer::Timer1), -1);
    EXPECT_FALSE(game.PlayerMayMove());
}

TEST_F(GameTest, TheComputerBeginsAndNieuwAbandonsTheGame) {
    ToSetUp();
    window.firstMoveIndex = 1;
    game.startBtnClick();
    EXPECT_EQ(game.GameState(), gsComputerTurn);
    window.TakeLog();
    window.Advance(100);
    auto log = window.TakeLog();
    // ZetDisplay shows the computer's move number before its search begins.
    const auto zet = std::find(log.begin(), log.end(), "ZetDisplay = \"1\"");
    const auto search = std::find(log.begin(), log.end(), "progress reset");
    EXPECT_LT(zet, search);
    EXPECT_EQ(game.board().DiscCount(), 1);
    EXPECT_EQ(game.GameState(), gsPlayerTurn);
    window.Advance(10);
    EXPECT_EQ(Text(Control::ZetDisplay), "2");

    // Alternate turns; with three discs the computer cannot have won yet.
    for (int move = 2; move <= 4; move += 2) {
        ClickColumn(4);
        window.Advance(10);
        EXPECT_EQ(game.board().DiscCount(), move + 1);
        window.Advance(10);
        EXPECT_EQ(Text(Control::ZetDisplay), std::to_string(move + 2));
    }
    EXPECT_GT(game.engine().PliesEntered(), 0u);  // disc 5 was searched ahead

    Hover(1);
    EXPECT_EQ(window.screen[0][game.board().ColumnFillOf(1)], ccHover);
    game.startBtnClick();
    EXPECT_EQ(game.GameState(), gsSetup);
    EXPECT_FALSE(game.PlayerMayMove());
    EXPECT_EQ(window.Pending(Timer::Timer1), 10);
    window.Advance(10);
    EXPECT_EQ(ScreenText(), "//////");  // the marker went with the redrawn board
    EXPECT_EQ(game.board().MoveCount(), 0);
    EXPECT_EQ(Text(Control::ZetDisplay), "0");
    EXPECT_EQ(Text(Control::startBtn), "start");
    EXPECT_EQ(game.FameState(), hfEligible);
    EXPECT_TRUE(window.enabled[Control::beginkeuze]);
    EXPECT_EQ(window.firstMoveIndex, 1);  // the choice carries over
}

TEST_F(GameTest, AFullBoardEndsTheGameUndecided) {
    StartGame();
    LoadMoves(kDrawPlayerFirst.substr(0, 40));
    ClickColumn(4);
    window.Advance(10);  // the computer's disc goes into the last hole
    EXPECT_EQ(BoardText(), kDrawPlayerFirstBoard);
    EXPECT_EQ(game.GameState(), gsBoardFull);
    EXPECT_EQ(game.StepResult(), 1);
    EXPECT_EQ(window.Pending(Timer::Timer1), 10);
    window.Advance(10);
    EXPECT_EQ(Text(Control::msg), " ... einde spel ... ");
    EXPECT_EQ(game.StepResult(), 0);
    EXPECT_EQ(window.Pending(Timer::Timer1), 100);
    window.Advance(100);
    EXPECT_EQ(game.GameState(), gsSetup);
    EXPECT_EQ(game.StepResult(), 1);
    EXPECT_EQ(window.Pending(Timer::Timer1), -1);
    EXPECT_EQ(Text(Control::msg), " ... einde spel ... ");
    EXPECT_EQ(game.FameState(), hfEligible);  // a full board changes nothing
}

TEST_F(GameTest, AFourWithTheLastDiscIsAWinNotAFullBoard) {
    StartGame(/*computerFirst=*/true);
    window.Advance(10);
    LoadMoves(kTopRowLast.substr(0, 41), /*computerFirst=*/true);
    EXPECT_EQ(game.board().MoveCount(), 42);
    ClickColumn(3);
    EXPECT_EQ(Text(Control::msg), " ... je hebt gewonnen ... !");
    EXPECT_EQ(game.GameState(), gsSetup);
    EXPECT_EQ(game.FameState(), hfWinner);
}

}  // namespace
}  // namespace game
