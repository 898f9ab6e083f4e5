#pragma once

#include <cstdint>
#include <string_view>

#include "engine/engine.h"
#include "engine/game_source.h"
#include "game/board.h"
#include "game/game_window.h"

namespace game {

enum TGameState : std::uint8_t {
    gsWelcome = 0,  // program start: the welcome is shown
    gsSetup = 1,    // between games (with StepResult 1: the set-up is still to be shown)
    gsPlayerTurn = 2,
    gsComputerTurn = 3,
    gsBoardFull = 4,  // all 42 holes filled without a win
};

enum TGameEvent : std::uint8_t {
    evInit = 0,          // program start
    evColumnChosen = 1,  // a click on a marked hole
    evStartButton = 2,   // "start" / "nieuw"
    evTimer = 3,         // Timer1
};

// Which change Timer2 repeats while a step button is held.
enum TRepeatAction : std::uint8_t {
    rkStrategyUp = 0,
    rkStrategyDown = 1,
    rkLevelUp = 2,
    rkLevelDown = 3,
};

// The tags of the four step buttons.
inline constexpr int kStratUpTag = 1;
inline constexpr int kStratDownTag = 2;
inline constexpr int kUpBtnTag = 3;
inline constexpr int kDownBtnTag = 4;

// Where a pointer position on the board lies: code 0 outside the grid, 1 over a column, +2 in
// the centre zone of a hole, +4 when the hole is the next free one of its column.
struct THitResult {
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
    // tables (engine().InitEngine()), draws the empty board (board().ClearBoard()) and starts
    // with GameStep(evInit).
    Game(GameWindow& window, engine::TickClock& clock);

    // The state machine's single entry.
    void GameStep(TGameEvent event);
    // Arms Timer1 to run the next step after `ms` milliseconds.
    void ScheduleStep(int ms);
    // Stores the hall-of-fame eligibility and redraws the glyph of famebtn.
    void SetFameState(TFameState state);

    void Timer1Timer() { GameStep(evTimer); }
    void startBtnClick() { GameStep(evStartButton); }

    // Pointer and clicks on the board (coordinates of the paint box spel, 320 x 280).
    THitResult HitTest(int x, int y) const;
    void spelMouseMove(int x, int y);
    void spelClick();
    // A character typed anywhere in the main window: true when it is discarded.
    bool FormKeyPress() const;

    // The step buttons, told apart by their tags.
    void UpDownProc(int tag);  // a mouse button pressed on one
    void Timer2Timer();
    void ResetTimer2();            // a mouse button released on one
    void UpDownKeyPress(int tag);  // a character typed on a focused one
    void ChangeStrategy(int delta);
    void ChangeLevel(int delta);
    void SetStrategyHint();
    void SetLevelHint();

    // The analysis toggle has switched to `down`: the labels follow it.
    void AnalyseBtnToggled(bool down);
    void ClearAnalysisLabels();

    // The take-back button.
    void TerugBtnClick();

    TGameState GameState() const { return gameState_; }
    std::uint8_t StepResult() const { return stepResult_; }
    bool PlayerMayMove() const { return playerMayMove_; }
    TFameState FameState() const { return fameState_; }
    std::uint8_t Level() const { return level_; }
    std::uint8_t Strategy() const { return strategy_; }
    int HoverCol() const { return hoverCol_; }
    int HoverRow() const { return hoverRow_; }
    TRepeatAction RepeatAction() const { return repeatAction_; }
    Board& board() { return board_; }
    const Board& board() const { return board_; }
    engine::Engine& engine() { return engine_; }

    // engine::GameSource
    std::uint8_t ColumnFillOf(int column) const override { return board_.ColumnFillOf(column); }
    TCellCode CellCodeOf(int column, int row) const override {
        return board_.CellCodeOf(column, row);
    }
    std::uint8_t CurrentMoveCount() const override { return board_.MoveCount(); }
    std::uint8_t CurrentStrategy() const override { return strategy_; }

  private:
    bool WelcomeStep();
    std::uint8_t SetupStep(TGameEvent event);
    std::uint8_t PlayerStep(TGameEvent event);
    std::uint8_t ComputerStep();
    void RunAction(TRepeatAction action);
    void EraseHover();

    GameWindow& window_;
    engine::Engine engine_;
    Board board_;

    TGameState gameState_ = gsWelcome;
    std::uint8_t stepResult_ = 1;
    bool welcomePending_ = true;
    bool playerMayMove_ = false;
    TFameState fameState_ = hfEligible;

    std::uint8_t level_ = 2;
    std::uint8_t strategy_ = 0;
    int hoverCol_ = -1;
    int hoverRow_ = 0;
    TRepeatAction repeatAction_ = rkStrategyUp;
};

}  // namespace game
