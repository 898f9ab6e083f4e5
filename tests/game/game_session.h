#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "fake_game_window.h"
#include "game/game.h"

namespace test {

// Fixed games as moves ("3344": the player's disc in 3, the computer's in 3, ...).
// A game that fills the board without four in a row, the player beginning (disc 41 is the
// player's in 4, disc 42 the computer's in 2, the last hole), and the board it ends on.
inline constexpr std::string_view kDrawPlayerFirst = "223574114113535626451577326235314776766442";
inline constexpr std::string_view kDrawPlayerFirstBoard =
    "OXXOOX/OXOXXX/OXXOOO/XOOOXO/XOOXXX/XXOXXO/OOXXOO";
// The same with the computer beginning: disc 42, the player's, goes into 4.
inline constexpr std::string_view kDrawComputerFirst = "223267234775556574466115465762324173313114";
// The computer beginning: disc 42, the player's, completes the top row's four in 1..4.
inline constexpr std::string_view kTopRowLast = "467421177746234652574465117165316522323353";

// A game on the fake window: the clock, the window and the logic joined as the program joins
// them, with the user's actions as helpers.
class GameSession {
  public:
    GameSession();

    // Start-up: the main window's creation (ending with the welcome), then the hall-of-fame
    // window's, which bars the hall of fame.
    void StartUp();
    // From start-up to the set-up shown: the welcome's second and the step after it.
    void ToSetUp();
    // From start-up to the first turn of a game with the given first mover: the player's turn
    // with its entry run, or the computer's first move played and the player's turn pending.
    void StartGame(bool computerFirst = false);
    // Replaces the board by `moves` (test::LoadMoves) and counts the next move as the entry of
    // the player's turn would. Precondition: the player's turn, its entry run, `moves` ending
    // with the computer's disc and without a four in a row.
    void LoadMoves(std::string_view moves, bool computerFirst = false);

    // The computer's step 10 ms after the player's disc, then the entry of the player's turn
    // 10 ms after the computer's disc.
    void ComputerReplies();
    // The move under way, the computer's or a take-back's, to its end: the search, the bar and
    // the drops.
    void FinishMove();

    // The pointer to the centre of the next free hole of `column`, then a click.
    void Hover(int column);
    void ClickColumn(int column);

    // The board in column notation, 'x' and 'o' for the discs of a winning line.
    std::string BoardText() const;
    std::string ScreenText() const;  // the same of the images the window shows ('+' marker)
    std::string Text(Control control) { return window.texts[control]; }
    // Whether `line` is in the log taken since the last TakeLog.
    bool Logged(const std::vector<std::string>& log, std::string_view line) const;

    FakeTickClock clock{0, 1};  // one millisecond per reading, so that a polling wait ends
    FakeGameWindow window{clock};
    Game game{window, clock};
};

class GameTest : public testing::Test, public GameSession {
  protected:
    GameTest() { StartUp(); }
};

}  // namespace test
