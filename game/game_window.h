#pragma once

#include <cstdint>
#include <string_view>

#include "engine/engine_window.h"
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
    FirstMoveChoice,  // who begins: "speler", "computer"
    TakeBackButton,
};

enum class Timer : std::uint8_t {
    Step,    // the state machine's one-shot step
    Repeat,  // the repeat of a held step button
};

enum class FameState : std::uint8_t {
    Barred = 0,    // this game can no longer earn a hall-of-fame entry
    Eligible = 1,  // the game is clean so far
    Winner = 2,    // the player has won a clean game and may enter a name
};

// Everything the game logic needs of the main window: the board view, the engine's read-outs,
// and plain operations on its controls and timers. The window implements it; tests fake it.
class GameWindow : public BoardView, public engine::EngineWindow {
  public:
    // Sets the text of a label, or the caption of a button.
    virtual void SetText(Control control, std::string_view text) = 0;
    virtual void SetEnabled(Control control, bool enabled) = 0;
    // Sets the hint (tooltip) of a control.
    virtual void SetHint(Control control, std::string_view hint) = 0;
    // Selects an item of the first-move choice; FirstMoveIndex reads it.
    virtual void SetFirstMoveIndex(int index) = 0;

    // Sets the timer's interval and starts it (again).
    virtual void StartTimer(Timer timer, int intervalMs) = 0;
    virtual void StopTimer(Timer timer) = 0;
    virtual int TimerInterval(Timer timer) const = 0;

    // Sets the text of the analysis label above `column` (1..7), keeping its colour.
    virtual void SetAnalysisLabelText(int column, std::string_view text) = 0;
    // Shows or hides all seven analysis labels.
    virtual void SetAnalysisLabelsVisible(bool visible) = 0;

    // Draws the glyph of the hall-of-fame button for `state`.
    virtual void DrawFameGlyph(FameState state) = 0;
};

}  // namespace game
