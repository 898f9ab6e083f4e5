#pragma once

#include <cstdint>
#include <string_view>

#include "engine/engine.h"
#include "engine/game_source.h"
#include "game/board.h"
#include "game/game_window.h"

namespace game {

enum class GameState : std::uint8_t {
    Welcome = 0,  // program start: the welcome is shown
    Setup = 1,    // between games (with StepResult 1: the set-up is still to be shown)
    PlayerTurn = 2,
    ComputerTurn = 3,
    BoardFull = 4,  // all 42 holes filled without a win
};

enum class GameEvent : std::uint8_t {
    Init = 0,          // program start
    ColumnChosen = 1,  // a click on a marked hole
    StartButton = 2,   // "start" / "nieuw"
    Timer = 3,         // the step timer
};

// Which change the repeat timer repeats while a step button is held.
enum class RepeatAction : std::uint8_t {
    StrategyUp = 0,
    StrategyDown = 1,
    LevelUp = 2,
    LevelDown = 3,
};

// The tags of the four step buttons.
inline constexpr int kStrategyUpTag = 1;
inline constexpr int kStrategyDownTag = 2;
inline constexpr int kLevelUpTag = 3;
inline constexpr int kLevelDownTag = 4;

// Where a pointer position on the board lies: code 0 outside the grid, 1 over a column, +2 in
// the centre zone of a hole, +4 when the hole is the next free one of its column.
struct HitResult {
    int code;
    int column;
    int row;
};

// The name of a strategy 0..7 as the window shows it ("random", "expansief", ...).
std::string_view StrategyName(int strategy);

// The game logic of the main window: the state machine, the settings, the player's input and
// the take-back, over the game's board and the engine. All it needs of the window goes
// through GameWindow.
class Game : public engine::GameSource {
  public:
    // Draws nothing: the window's creation then sets the FameState, builds the engine's
    // tables (SearchEngine().InitEngine()), draws the empty board (GameBoard().ClearBoard()) and
    // starts with GameStep(GameEvent::Init).
    Game(GameWindow& window, engine::TickClock& clock);

    // The state machine's single entry.
    void GameStep(GameEvent event);
    // Arms the step timer to run the next step after `ms` milliseconds.
    void ScheduleStep(int ms);
    // Stores the hall-of-fame eligibility and redraws the hall-of-fame button's glyph.
    void SetFameState(FameState state);

    void OnStepTimer() { GameStep(GameEvent::Timer); }
    void OnStartClicked() { GameStep(GameEvent::StartButton); }

    // Pointer and clicks on the board (coordinates within the board's box, 320 x 280).
    HitResult HitTest(int x, int y) const;
    void OnBoardHover(int x, int y);
    void OnBoardClicked();
    // The key of `column` (1..7) typed while the player may move: plays that column as a click on
    // its marked hole would. A full column, a column out of range or another moment: nothing.
    void OnColumnKey(int column);
    // A character typed anywhere in the main window: true when it is discarded.
    bool SwallowsKeys() const;

    // The step buttons, told apart by their tags.
    void StepButtonPressed(int tag);  // a mouse button pressed on one
    void OnRepeatTimer();
    void StopRepeating();         // a mouse button released on one
    void StepButtonKey(int tag);  // a character typed on a focused one
    void ChangeStrategy(int delta);
    void ChangeLevel(int delta);
    void SetStrategyHint();
    void SetLevelHint();

    // The analysis toggle has switched to `down`: the labels follow it.
    void OnAnalysisToggled(bool down);
    void ClearAnalysisLabels();

    // The take-back button.
    void TakeBack();

    GameState CurrentState() const { return gameState_; }
    std::uint8_t StepResult() const { return stepResult_; }
    bool PlayerMayMove() const { return playerMayMove_; }
    FameState CurrentFameState() const { return fameState_; }
    std::uint8_t Level() const { return level_; }
    std::uint8_t Strategy() const { return strategy_; }
    int HoverColumn() const { return hoverColumn_; }
    RepeatAction CurrentRepeatAction() const { return repeatAction_; }
    Board& GameBoard() { return board_; }
    const Board& GameBoard() const { return board_; }
    engine::Engine& SearchEngine() { return engine_; }

    // engine::GameSource
    std::uint8_t ColumnFillOf(int column) const override { return board_.ColumnFillOf(column); }
    CellCode CellCodeOf(int column, int row) const override {
        return board_.CellCodeOf(column, row);
    }
    std::uint8_t CurrentMoveCount() const override { return board_.MoveCount(); }
    std::uint8_t CurrentStrategy() const override { return strategy_; }

  private:
    bool WelcomeStep();
    std::uint8_t SetupStep(GameEvent event);
    std::uint8_t PlayerStep(GameEvent event);
    std::uint8_t ComputerStep();
    void RunAction(RepeatAction action);
    void EraseHover();

    GameWindow& window_;
    engine::Engine engine_;
    Board board_;

    GameState gameState_ = GameState::Welcome;
    std::uint8_t stepResult_ = 1;
    bool welcomePending_ = true;
    bool playerMayMove_ = false;
    FameState fameState_ = FameState::Eligible;

    std::uint8_t level_ = 2;
    std::uint8_t strategy_ = 0;
    int hoverColumn_ = -1;
    int hoverRow_ = 0;
    RepeatAction repeatAction_ = RepeatAction::StrategyUp;
};

}  // namespace game
