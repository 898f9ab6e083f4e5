/*
 * Stands in for the main window in tests: it keeps what the game shows and drives the game by
 * simulated time. Calls from the game update the public state and mostly add a log line;
 * StartTimer and AnimateCell also set a due time on the fake clock. Run and FireNext take the
 * earliest due entry from NextDue and pass it to Fire, which moves the clock and calls the game's
 * handler, and that may start or stop timers and queue more drops. Attach has to come before
 * anything fires, because Fire and WaitForSearch work on the attached game.
 */
#include "fake_game_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <thread>
#include <utility>

namespace test {

using namespace engine;
using namespace game;

namespace {

constexpr int kDropMs = 13 * 40;  // 13 ms for each pixel row of a hole

// Indexed by the numeric value of CellCode, so the order has to follow the enumerators; the same
// holds for kFameNames and FameState.
constexpr std::array<std::string_view, 6> kCodeNames = {"empty",  "hover",        "computer",
                                                        "player", "computer-win", "player-win"};
constexpr std::array<std::string_view, 3> kFameNames = {"barred", "eligible", "winner"};

std::string_view TimerName(Timer timer) {
    // Indexed by the numeric value of Timer. A further timer needs a name here, a slot in timers_,
    // a place in NextDue's list and a case in Fire.
    constexpr std::array<std::string_view, 5> kNames = {"stepTimer", "repeatTimer", "progressTimer",
                                                        "adviceTimer", "blinkTimer"};
    return kNames.at(static_cast<std::size_t>(timer));
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string Hole(int column, int row, CellCode code) {
    return std::to_string(column) + "," + std::to_string(row) + " " +
           std::string(kCodeNames.at(static_cast<std::size_t>(code)));
}

}  // namespace

std::string_view ControlName(Control control) {
    constexpr std::array<std::string_view, 12> kNames = {
        "messageLine",        "moveNumberDisplay", "levelDisplay",    "strategyDisplay",
        "startButton",        "levelUpButton",     "levelDownButton", "strategyUpButton",
        "strategyDownButton", "firstMoveChoice",   "takeBackButton",  "analysisButton"};
    return kNames.at(static_cast<std::size_t>(control));
}

FakeGameWindow::Due FakeGameWindow::NextDue(std::uint32_t end) const {
    Due next;
    for (Timer timer : {Timer::Step, Timer::Repeat, Timer::Progress, Timer::Advice, Timer::Blink}) {
        const TimerState& state = timers_[static_cast<std::size_t>(timer)];
        // The strict comparison gives a tie to the timer listed first: with Step and Repeat both
        // due at 500, Step fires before Repeat.
        if (state.running && state.due <= end && (!next.any || state.due < next.at))
            next = {true, false, timer, state.due};
    }
    // Drops end in the order they were queued, so the front one is enough. The `<=` puts a drop
    // ahead of a timer due at the same millisecond.
    if (!dropsEnd_.empty() && dropsEnd_.front() <= end &&
        (!next.any || dropsEnd_.front() <= next.at))
        next = {true, true, Timer::Step, dropsEnd_.front()};
    return next;
}

void FakeGameWindow::Fire(const Due& due) {
    // The clock may already stand past the due time, and it must not be set back.
    if (clock_.Peek() < due.at) clock_.MoveTo(due.at);
    if (due.drop) {
        // Popped before the call, so that the handler finds the queue empty and can add new drops.
        // Of several queued drops, only the end of the last is reported to the game.
        dropsEnd_.pop_front();
        if (dropsEnd_.empty()) game_->OnAnimationsDone();
        return;
    }
    TimerState& state = timers_[static_cast<std::size_t>(due.timer)];
    // Set before the handler runs, so that a StopTimer or StartTimer made inside the handler has
    // the last word. The interval counts from the clock's present time, not from the old due time.
    state.due = clock_.Peek() + static_cast<std::uint32_t>(state.interval);
    switch (due.timer) {
        case Timer::Step:
            Log("[" + std::to_string(clock_.Peek()) + "] stepTimer");
            game_->OnStepTimer();
            break;
        case Timer::Repeat:
            Log("[" + std::to_string(clock_.Peek()) + "] repeatTimer");
            game_->OnRepeatTimer();
            break;
        case Timer::Progress:
            game_->OnProgressTimer();
            break;
        case Timer::Advice:
            game_->OnAdviceTimer();
            break;
        case Timer::Blink:
            Log("[" + std::to_string(clock_.Peek()) + "] blinkTimer");
            game_->OnBlinkTimer();
            break;
    }
}

void FakeGameWindow::WaitForSearch() const {
    // Real time, because the search runs on a real thread while the fake clock stands still.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    for (const game::SearchThread* search : {&game_->ComputerSearch(), &game_->AdviceSearch()}) {
        // A finished search ends the wait even if it still counts as busy: taking its answer is
        // left to the game's handlers, which run after this.
        while (search->Busy() && !search->Finished()) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the search did not end within two minutes";
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
}

void FakeGameWindow::Advance(int ms) {
    FinishMove();
    Run(ms);
    FinishMove();
}

// A computer's turn whose step is still to come has not begun its move.
void FakeGameWindow::FinishMove() {
    // Without the exception for a pending entry, the first FinishMove in Advance would already
    // play the computer's whole reply to a click, before the requested time had begun to run.
    const auto underWay = [this] {
        return game_->MakingMove() &&
               !(game_->CurrentState() == game::GameState::ComputerTurn &&
                 game_->CurrentStepResult() == game::StepResult::EntryPending);
    };
    while (underWay() && FireNext()) {
    }
}

void FakeGameWindow::Run(int ms) {
    const std::uint32_t end = clock_.Peek() + static_cast<std::uint32_t>(ms);
    for (;;) {
        // Repeated before each pick, since the handler that has just fired may have started a
        // search.
        WaitForSearch();
        const Due next = NextDue(end);
        if (!next.any) break;
        Fire(next);
    }
    if (clock_.Peek() < end) clock_.MoveTo(end);
}

bool FakeGameWindow::FireNext() {
    WaitForSearch();
    // No time limit: the next entry is taken however far ahead it lies.
    const Due next = NextDue(UINT32_MAX);
    if (!next.any) return false;
    Fire(next);
    WaitForSearch();
    return true;
}

int FakeGameWindow::Pending(Timer timer) const {
    const TimerState& state = timers_[static_cast<std::size_t>(timer)];
    return state.running ? state.interval : -1;
}

std::vector<std::string> FakeGameWindow::TakeLog() {
    return std::exchange(log_, {});
}

void FakeGameWindow::DrawCell(int column, int row, CellCode code) {
    screen.at(column - 1).at(row - 1) = code;
    Log("cell " + Hole(column, row, code));
}

void FakeGameWindow::AnimateCell(int column, int row, CellCode code) {
    screen.at(column - 1).at(row - 1) = code;
    // Drops run one after another, each 520 ms long whatever its row. Two queued at 1000 start at
    // 1000 and 1520 and end at 1520 and 2040, so a recorded start can lie ahead of the clock. The
    // image in `screen` has changed already, without waiting for the drop.
    const std::uint32_t start = dropsEnd_.empty() ? clock_.Peek() : dropsEnd_.back();
    dropsEnd_.push_back(start + kDropMs);
    dropTimes.push_back(start);
    Log("drop " + Hole(column, row, code));
}

void FakeGameWindow::DrawBoard() {
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= kRows; ++r) {
            // Before Attach there is no board to read, so each hole shows empty.
            screen[c - 1][r - 1] = game_ ? game_->GameBoard().CellCodeOf(c, r) : CellCode::Empty;
        }
    }
    Log("board");
}

void FakeGameWindow::PaintProgress(ProgressMode mode, std::uint8_t) {
    if (mode == ProgressMode::Step) {
        ++progressSteps;
        progressStepTimes.push_back(clock_.Peek());
    } else {
        Log(mode == ProgressMode::Reset ? "progress reset" : "progress repaint");
    }
}

void FakeGameWindow::SetAnalysisLabel(int column, std::string_view text, LabelColor color) {
    labels.at(column - 1) = text;
    Log("label " + std::to_string(column) + " " + Quoted(text) + " (" + std::to_string(color.red) +
        "," + std::to_string(color.green) + "," + std::to_string(color.blue) + ")");
}

void FakeGameWindow::SetText(Control control, std::string_view text) {
    texts[control] = text;
    Log(std::string(ControlName(control)) + " = " + Quoted(text));
}

void FakeGameWindow::SetEnabled(Control control, bool on) {
    enabled[control] = on;
    Log(std::string(ControlName(control)) + (on ? " on" : " off"));
}

void FakeGameWindow::SetHint(Control control, std::string_view hint) {
    hints[control] = hint;
    Log(std::string(ControlName(control)) + " hint " + Quoted(hint));
}

void FakeGameWindow::SetFirstMover(FirstMover mover) {
    const int index = mover == FirstMover::Computer ? 1 : 0;
    firstMoveIndex = index;
    Log("firstMoveChoice index " + std::to_string(index));
}

void FakeGameWindow::StartTimer(Timer timer, int intervalMs) {
    // Starting a running timer again replaces its interval and its due time: 10 ms started at 1000
    // falls due at 1010.
    timers_[static_cast<std::size_t>(timer)] = {
        true, intervalMs, clock_.Peek() + static_cast<std::uint32_t>(intervalMs)};
    if (timer != Timer::Progress && timer != Timer::Advice)
        Log(std::string(TimerName(timer)) + " start " + std::to_string(intervalMs));
}

void FakeGameWindow::StopTimer(Timer timer) {
    timers_[static_cast<std::size_t>(timer)].running = false;
    if (timer != Timer::Progress && timer != Timer::Advice)
        Log(std::string(TimerName(timer)) + " stop");
}

void FakeGameWindow::NameFirstMoversByColour(bool on) {
    firstMoversByColour = on;
    Log(on ? "firstMoveChoice blue, red" : "firstMoveChoice player, computer");
}

void FakeGameWindow::SetAnalysisLabelText(int column, std::string_view text) {
    labels.at(column - 1) = text;
    Log("label " + std::to_string(column) + " " + Quoted(text));
}

void FakeGameWindow::SetAnalysisLabelsVisible(bool visible) {
    labelsVisible = visible;
    Log(visible ? "labels shown" : "labels hidden");
}

void FakeGameWindow::DrawFameGlyph(FameState state) {
    fameGlyph = state;
    Log("fame " + std::string(kFameNames.at(static_cast<std::size_t>(state))));
}

}  // namespace test
