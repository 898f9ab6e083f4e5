#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/computer_player.h"
#include "engine/move_request.h"
#include "engine/tick_clock.h"
#include "game/analysis_history.h"
#include "game/board.h"
#include "game/game_window.h"
#include "game/search_thread.h"

namespace game {

enum class GameState : std::uint8_t {
    Welcome = 0,  // program start: the welcome is shown
    Setup = 1,    // between games (with StepResult::EntryPending: the set-up is still to be shown)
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

// What a step of the state machine leaves for the next one. Between calls of GameStep it is
// only Waiting or EntryPending: a win is turned into EntryPending at once.
enum class StepResult : std::uint8_t {
    Waiting = 0,       // the state has done its entry work and waits for an event or its timer
    EntryPending = 1,  // the entry work of the current state is still to run
    Won = 2,           // the turn's disc won the game
};

// Where a pointer position on the board lies. Left of or above the grid nothing is set; right
// of it only the column (8) and the row.
struct HitResult {
    bool overColumn = false;    // within a column's band of the grid, or below the grid
    bool inHoleCentre = false;  // within 8 pixels of the centre of a hole
    bool nextFreeHole = false;  // that hole is the next free one of its column
    int column = 0;
    int row = 0;

    // Over the centre of the next free hole of a column: where the marker goes.
    bool OverMarkableHole() const { return overColumn && inHoleCentre && nextFreeHole; }
};

// The name of a strategy 0..7 as the window shows it ("random", "expansief", ...).
std::string_view StrategyName(int strategy);

// The game logic of the main window: the state machine, the settings, the player's input and
// the take-back, over the game's board and the computer player. All it needs of the window goes
// through GameWindow. It runs on the window's thread; the computer thinks on a thread of its own
// (SearchThread), which the bar's timer looks in on, and the hint and the two players' analysis
// ask the exact solver on another, never at the same time.
//
// While a move is being made (the computer's turn, from its search to the end of its drop, and
// the wipe of a disc taken back) the player's discs, "nieuw", the take-back and the settings are
// not taken, then or later; a take-back pressed during a take-back's wipe follows it.
class Game {
  public:
    // Draws nothing: the window's creation then sets the FameState, draws the empty board
    // (GameBoard().ClearBoard()) and starts with GameStep(GameEvent::Init).
    Game(GameWindow& window, engine::TickClock& clock);

    // The state machine's single entry.
    void GameStep(GameEvent event);
    // Arms the step timer to run the next step after `ms` milliseconds.
    void ScheduleStep(int ms);
    // Stores the hall-of-fame eligibility and redraws the hall-of-fame button's glyph.
    void SetFameState(FameState state);

    void OnStepTimer() { GameStep(GameEvent::Timer); }
    // The bar's timer while the computer thinks: the next step of the bar, or the computer's disc.
    void OnProgressTimer();
    // The window's drops and wipes have all ended.
    void OnAnimationsDone();
    void OnStartClicked();
    // Gives up the computer's search and the hint's, if any, and ends their threads: the window
    // is closing.
    void StopComputer() {
        advice_.Stop();
        search_.Stop();
    }

    // Pointer and clicks on the board (coordinates within the board's box, 320 x 280).
    HitResult HitTest(int x, int y) const;
    void OnBoardHover(int x, int y);
    void OnBoardClicked();
    // The key of `column` (1..7) typed while the player may move: plays that column as a click on
    // its marked hole would. A full column, a column out of range or another moment: nothing.
    void OnColumnKey(int column);
    // True while the player may move: a character typed anywhere in the main window then goes
    // to the board (a column key) or is discarded, and never reaches the focused control.
    bool BoardTakesTypedKeys() const;

    // The step buttons, each known by the action it runs.
    void StepButtonPressed(RepeatAction action);  // a mouse button pressed on one
    void OnRepeatTimer();
    void StopRepeating();                     // a mouse button released on one
    void StepButtonKey(RepeatAction action);  // a character typed on a focused one
    void ChangeStrategy(int delta);
    void ChangeLevel(int delta);
    // The highest level the control reaches: 9, perfect play, only while the engine has its
    // opening book; 8 without it.
    int MaxLevel() const;
    void SetStrategyHint();
    void SetLevelHint();

    // The analysis toggle has switched to `down`: the labels follow it.
    void OnAnalysisToggled(bool down);
    void ClearAnalysisLabels();

    // The take-back button, and its key.
    void TakeBack();
    // Whether TakeBack would do something now: take back, or follow the wipe under way.
    bool CanTakeBack() const;
    // Whether a take-back's wipe is under way: a take-back asked meanwhile follows it.
    bool WipingTakeBack() const {
        return animating_ && afterAnimation_ == AfterAnimation::TakeBack;
    }
    // Puts back what the take-backs took, a move at a time, until a new disc is played.
    void Redo();
    // Whether Redo would put a disc back now: in the player's turn, with a move taken back.
    bool CanRedo() const {
        return discsToRedo_ > 0 && !MakingMove() && gameState_ == GameState::PlayerTurn;
    }
    // Whether a move is being made (see the class): input that would change the game waits for
    // nothing and is not taken.
    bool MakingMove() const { return gameState_ == GameState::ComputerTurn || animating_; }

    // The hint: the best column for the side to move, as perfect play chooses it (the strategy,
    // then the tick count breaking ties), worked out beside the window's thread. Its hole's marker
    // then blinks for 1.5 s, over the pointer's, and the message line names it; the game no
    // longer counts for the hall of fame. A disc played meanwhile gives it up. Nothing when
    // CanHint is false.
    void RequestHint();
    // Whether RequestHint would do something now: a player may move, the opening book is there
    // and no hint is being worked out.
    bool CanHint() const;
    // Reads the computer's opening book, which the hint and the two players' analysis need as
    // level 9 does; returns "" or why it could not, which OpeningBookError keeps.
    std::string LoadOpeningBook();
    const std::string& OpeningBookError() const { return openingBookError_; }
    // The timer that looks in on the hint's search (or the two players' analysis), and the
    // hint's blink.
    void OnAdviceTimer();
    void OnBlinkTimer();
    // The column whose marker blinks as the hint (1..7), or 0.
    int BlinkingHintColumn() const { return blinkPhase_ >= 0 ? hintColumn_ : 0; }
    const SearchThread& AdviceSearch() const { return advice_; }

    // Two players at one board: every disc is the side to move's, blue (the player's discs) or
    // red (the computer's), and the first-move choice says which colour begins. Nothing is
    // searched but the analysis, exact for the side to move; the level and the strategy do
    // nothing; the game never counts for the hall of fame. Chosen between games only: nothing
    // when CanChangeTwoPlayers is false.
    void SetTwoPlayers(bool on);
    bool TwoPlayers() const { return twoPlayers_; }
    // The disc that the window marks as the last one played: the computer's, or between two
    // players the last disc of either; none before there is one.
    std::optional<Hole> MarkedDisc() const {
        return twoPlayers_ ? board_.LastDisc() : board_.LastComputerDisc();
    }
    bool CanChangeTwoPlayers() const;

    // The progress bar's step protocol; returns the steps drawn since the last reset.
    std::uint8_t DrawProgress(ProgressMode mode);

    GameState CurrentState() const { return gameState_; }
    StepResult CurrentStepResult() const { return lastStepResult_; }
    bool PlayerMayMove() const { return playerMayMove_; }
    FameState CurrentFameState() const { return fameState_; }
    std::uint8_t Level() const { return level_; }
    std::uint8_t Strategy() const { return strategy_; }
    int HoverColumn() const { return hoverColumn_; }
    RepeatAction CurrentRepeatAction() const { return repeatAction_; }
    Board& GameBoard() { return board_; }
    const Board& GameBoard() const { return board_; }
    engine::ComputerPlayer& Computer() { return computer_; }
    const SearchThread& ComputerSearch() const { return search_; }
    // The computer's last move as the computer player answered it.
    const engine::MoveResult& LastComputerMove() const { return lastComputerMove_; }
    // The number of the last computer move on the board, 1..21, or 0 (or less) when the computer
    // has not moved yet.
    int ComputerMoveNumber() const;

  private:
    // What waits for the window's drops and wipes to end.
    enum class AfterAnimation : std::uint8_t { ComputerDisc, TakeBack };

    bool WelcomeStep();
    StepResult SetupStep(GameEvent event);
    StepResult PlayerStep(GameEvent event);
    void BeginComputerMove();
    void PlayComputerDisc();
    void EndComputerMove();
    void EndTakeBack();
    void RunAction(RepeatAction action);
    void EraseHover();
    void DrawPointerMarker();
    void Animate(AfterAnimation after);

    // The solver's work beside the window for the side to move (game/hint.cpp).
    enum class Advice : std::uint8_t { Hint, Outcomes };
    void StartAdvice();
    void CancelAdvice();
    void StartBlink();
    void DrawHintMarker(bool on);
    void EndBlink(bool restorePointerMarker);
    bool Blinking() const { return blinkPhase_ >= 0; }
    // Two players (game/two_players.cpp).
    CellCode MoverCode() const;
    void ShowTwoPlayersChoice();
    std::string_view SetupMessage() const;
    std::string_view TurnMessage() const;
    // The message of a disc of `winner` that won the game.
    std::string_view WinMessage(CellCode winner) const;
    bool OutcomesWanted() const;
    void ShowOutcomes();

    GameWindow& window_;
    engine::TickClock& clock_;
    engine::ComputerPlayer computer_;
    SearchThread search_{computer_};  // after the player, so that its thread ends first
    // The hint's and the two players' analysis: never at the same time as search_.
    SearchThread advice_{computer_};
    Advice adviceKind_ = Advice::Hint;
    Board board_;
    AnalysisHistory analysisHistory_;
    engine::MoveResult lastComputerMove_;
    std::uint8_t progressStep_ = 0;
    std::uint32_t lastProgressStepAt_ = 0;  // the tick count when the bar last stepped
    bool searchedWithAnalysis_ = false;     // the analysis was on when the search began
    bool computerWon_ = false;

    bool animating_ = false;
    AfterAnimation afterAnimation_ = AfterAnimation::ComputerDisc;
    int takeBacksWaiting_ = 0;  // pressed during a take-back's wipe
    // The discs taken back that Redo can put back: the board's history beyond its last disc.
    int discsToRedo_ = 0;

    GameState gameState_ = GameState::Welcome;
    StepResult lastStepResult_ = StepResult::EntryPending;
    bool welcomePending_ = true;
    bool playerMayMove_ = false;
    FameState fameState_ = FameState::Eligible;

    std::uint8_t level_ = 2;
    std::uint8_t strategy_ = 0;
    int hoverColumn_ = -1;
    int hoverRow_ = 0;
    RepeatAction repeatAction_ = RepeatAction::StrategyUp;

    bool twoPlayers_ = false;
    std::string openingBookError_;
    bool hintWanted_ = false;  // asked, and still to be shown
    int hintColumn_ = 0;       // the hint found for the position on the board, or 0
    int blinkPhase_ = -1;      // the blink's phase, 0 (marker on) upwards; -1 when not blinking
};

}  // namespace game
