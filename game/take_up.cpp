// A game kept in a file: the one on the board written out, and one taken up again.

#include <algorithm>

#include "game/decimal_text.h"
#include "game/game.h"
#include "game/setting_limits.h"
#include "text/translatable.h"

namespace game {

using namespace engine;

namespace {

constexpr int kResumeMs = 10;

FirstMover OtherSide(FirstMover mover) {
    return mover == FirstMover::Player ? FirstMover::Computer : FirstMover::Player;
}

}  // namespace

bool Game::ApplySettings(int level, int strategy) {
    if (gameState_ != GameState::Setup && gameState_ != GameState::Welcome) return false;
    if (board_.DiscCount() > 0) return false;
    ShowSettings(level, strategy);
    return true;
}

void Game::ShowSettings(int level, int strategy) {
    if (level >= 1) {
        level_ = static_cast<std::uint8_t>(std::min(level, MaxLevel()));
        window_.SetText(Control::LevelDisplay, DecimalText(level_).View());
        SetLevelHint();
    }
    if (strategy >= 0 && strategy <= kHighestStrategy) {
        strategy_ = static_cast<std::uint8_t>(strategy);
        window_.SetText(Control::StrategyDisplay, DecimalText(strategy_).View());
        SetStrategyHint();
    }
}

SavedGame Game::GameOnBoard() const {
    SavedGame saved;
    saved.level = level_;
    saved.strategy = strategy_;
    saved.firstMover = window_.ChosenFirstMover();
    saved.twoPlayers = twoPlayers_;
    const int discs = board_.DiscCount();
    for (int move = 1; move <= discs; ++move)
        saved.moves += static_cast<char>('0' + board_.MoveHistoryOf(move));
    return saved;
}

bool Game::TakeUp(const SavedGame& saved) {
    if (MakingMove() || MovesFault(saved.moves) != SavedGameFault::None) return false;
    window_.StopTimer(Timer::Step);
    StopRepeating();
    EraseHover();
    playerMayMove_ = false;
    ShowSettings(saved.level, saved.strategy);
    window_.SetFirstMover(saved.firstMover);
    twoPlayers_ = saved.twoPlayers;
    ShowTwoPlayersChoice();
    ShowSetUp();
    ShowGameBegun();
    SetFameState(FameState::Barred);
    analysisHistory_ = AnalysisHistory();

    // Step 1. The discs, each side's in turn from the one that began, each as its own move (with
    // two players blue's are the player's, red's the computer's).
    bool won = false;
    FirstMover side = saved.firstMover;
    for (const char column : saved.moves) {
        board_.SetMoveCount(static_cast<std::uint8_t>(board_.MoveCount() + 1));
        const CellCode code = side == FirstMover::Player ? CellCode::Player : CellCode::Computer;
        won = board_.PlayDisc(column - '0', code, Board::Drawn::AtOnce);
        side = OtherSide(side);
    }
    const int discs = board_.MoveCount();
    window_.SetText(Control::MoveNumberDisplay, DecimalText(discs).View());
    window_.SetEnabled(Control::TakeBackButton, true);

    // Step 2. Where the game stood: its end, or the turn of the side to move, whose entry runs
    // next as after any disc.
    lastStepResult_ = StepResult::EntryPending;
    if (won) {
        // The side that just moved is the one before `side`.
        const CellCode winner =
            OtherSide(side) == FirstMover::Player ? CellCode::Player : CellCode::Computer;
        window_.SetText(Control::MessageLine,
                        twoPlayers_ || winner == CellCode::Player
                            ? WinMessage(winner)
                            : KOLOMIX_TRANSLATABLE("game", " ... computer wint ... "));
        gameState_ = GameState::Setup;
        outcomeRecorded_ = true;  // it ended before it was kept: it counts no more
        return true;
    }
    if (discs == kHoles) {
        gameState_ = GameState::BoardFull;
        outcomeRecorded_ = true;
    } else if (twoPlayers_ || side == FirstMover::Player) {
        gameState_ = GameState::PlayerTurn;
    } else {
        gameState_ = GameState::ComputerTurn;
    }
    ScheduleStep(kResumeMs);
    return true;
}

}  // namespace game
