#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/analysis_look.h"
#include "game/board_view.h"

namespace game {

// The main window's controls that the game logic sets.
enum class Control : std::uint8_t {
    MessageLine,  // the message under the board
    MoveNumberDisplay,
    LevelDisplay,
    StrategyDisplay,
    StartButton,  // "start" / "nieuw"
    LevelUpButton,
    LevelDownButton,
    StrategyUpButton,
    StrategyDownButton,
    FirstMoveChoice,  // who begins: "speler", "computer" (two players: "blauw", "rood")
    TakeBackButton,
    AnalysisButton,
};

enum class Timer : std::uint8_t {
    Step,      // the state machine's one-shot step
    Repeat,    // the repeat of a held step button
    Progress,  // the pace of the progress bar while the computer thinks
    Advice,    // looks in on the solver working out a hint or the two players' analysis
    Blink,     // the blink of the hint's marker
};

// A point in the board's box.
struct BoardPoint {
    int x = 0;
    int y = 0;
};

// Who makes the first move of a game. Between two players at one board: blue, whose discs are
// the player's, or red, whose discs are the computer's.
enum class FirstMover : std::uint8_t {
    Player = 0,
    Computer = 1,
};

// The mode of a paint of the progress bar.
enum class ProgressMode : std::uint8_t {
    Reset = 0,    // draw the empty bar; the count of steps starts again at 0
    Step = 1,     // draw the next step, then wait
    Repaint = 2,  // draw the empty bar and the steps drawn so far
};

enum class FameState : std::uint8_t {
    Barred = 0,    // this game can no longer earn a hall-of-fame entry
    Eligible = 1,  // the game is clean so far
    Winner = 2,    // the player has won a clean game and may enter a name
};

// Everything the game logic needs of the main window: the board view, the progress bar and the
// analysis labels, and plain operations on its controls and timers. The window implements it;
// tests fake it.
class GameWindow : public BoardView {
  public:
    // Draws the progress bar. ProgressMode::Reset and ProgressMode::Repaint draw the empty bar,
    // ProgressMode::Repaint then the first `step` steps; ProgressMode::Step draws step number
    // `step` (0..99).
    virtual void PaintProgress(ProgressMode mode, std::uint8_t step) = 0;
    // Sets the text and font colour of the analysis label above `column` (1..7).
    virtual void SetAnalysisLabel(int column, std::string_view text, LabelColor color) = 0;
    // Whether the analysis toggle is down.
    virtual bool IsAnalysisDown() const = 0;
    // Who begins, as the first-move choice shows it.
    virtual FirstMover ChosenFirstMover() const = 0;
    // Where the pointer is in the board's box (320 x 280), when it is over the board.
    virtual std::optional<BoardPoint> PointerOnBoard() const = 0;

    // Sets the text of a label, or the caption of a button.
    virtual void SetText(Control control, std::string_view text) = 0;
    virtual void SetEnabled(Control control, bool enabled) = 0;
    // Sets the hint (tooltip) of a control.
    virtual void SetHint(Control control, std::string_view hint) = 0;
    // Selects who begins in the first-move choice.
    virtual void SetFirstMover(FirstMover mover) = 0;
    // Names the first-move choice's items by the discs' colours, blue and red, for two players
    // at one board (`on`), or as the player and the computer.
    virtual void NameFirstMoversByColour(bool on) = 0;

    // Sets the timer's interval and starts it (again).
    virtual void StartTimer(Timer timer, int intervalMs) = 0;
    virtual void StopTimer(Timer timer) = 0;

    // Sets the text of the analysis label above `column` (1..7), keeping its colour.
    virtual void SetAnalysisLabelText(int column, std::string_view text) = 0;
    // Shows or hides all seven analysis labels.
    virtual void SetAnalysisLabelsVisible(bool visible) = 0;

    // Draws the glyph of the hall-of-fame button for `state`.
    virtual void DrawFameGlyph(FameState state) = 0;
};

}  // namespace game
