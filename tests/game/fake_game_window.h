#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "support/fake_tick_clock.h"

namespace test {

using engine::CellCode;
using game::Control;
using game::FameState;
using game::FirstMover;
using game::Game;
using game::GameWindow;
using game::Timer;

// The main window as the game logic sees it: it keeps what each control shows, logs every call
// in a readable line ("messageLine = \" computer zoekt ..\"", "startButton off", "stepTimer start
// 10", "drop 4,1 computer", ...) and runs the timers and the drops on the fake clock, a drop taking
// 13 ms per pixel row as the real window's do. The bar's timer and its steps are counted, not
// logged. Before any timer fires, the computer's search and the hint's, if one runs, are waited
// for: what the game does then is the same whatever the speed of the search's thread.
class FakeGameWindow : public GameWindow {
  public:
    explicit FakeGameWindow(FakeTickClock& clock) : clock_(clock) {}

    // The game whose handlers the timers call and whose board DrawBoard shows.
    void Attach(Game& game) { game_ = &game; }

    // Moves the clock on by `ms`, firing every timer that falls due on the way, in order of
    // time, as repeating timers do (the step timer fires again unless GameStep stops it), and
    // ending the drops that fall due.
    void Run(int ms);
    // Runs `ms`, each side of it first running on to the end of a move under way (the
    // computer's search, bar and drop, or a take-back's wipes): a test steps from one resting
    // state of the game to the next.
    void Advance(int ms);
    // Runs on to the end of the move under way, if any.
    void FinishMove();
    // Moves the clock to the next timer or end of a drop and fires it; false when none is due.
    bool FireNext();
    // The interval of a running timer, or -1 when it is stopped.
    int Pending(Timer timer) const;

    // Returns the log and starts a new one.
    std::vector<std::string> TakeLog();

    // BoardView
    void DrawCell(int column, int row, CellCode code) override;
    void AnimateCell(int column, int row, CellCode code) override;
    void DrawBoard() override;
    // EngineWindow
    void PaintProgress(game::ProgressMode mode, std::uint8_t step) override;
    void SetAnalysisLabel(int column, std::string_view text, game::LabelColor color) override;
    bool IsAnalysisDown() const override { return analysisDown; }
    FirstMover ChosenFirstMover() const override {
        return firstMoveIndex == 1 ? FirstMover::Computer : FirstMover::Player;
    }
    std::optional<game::BoardPoint> PointerOnBoard() const override { return pointer; }
    // GameWindow
    void SetText(Control control, std::string_view text) override;
    void SetEnabled(Control control, bool enabled) override;
    void SetHint(Control control, std::string_view hint) override;
    void SetFirstMover(FirstMover mover) override;
    void NameFirstMoversByColour(bool on) override;
    void StartTimer(Timer timer, int intervalMs) override;
    void StopTimer(Timer timer) override;
    void SetAnalysisLabelText(int column, std::string_view text) override;
    void SetAnalysisLabelsVisible(bool visible) override;
    void DrawFameGlyph(FameState state) override;

    // What the window shows; tests may also set the two controls the logic reads.
    std::map<Control, std::string> texts;
    std::map<Control, bool> enabled;
    std::map<Control, std::string> hints;
    std::array<std::string, 7> labels;  // columns 1..7 at elements 0..6
    bool labelsVisible = false;
    bool analysisDown = false;
    std::optional<game::BoardPoint> pointer;  // where the pointer rests on the board, if it does
    int firstMoveIndex = -1;                  // the choice's item: 0 the player, 1 the computer
    bool firstMoversByColour = false;         // the items read "blauw", "rood"
    FameState fameGlyph = FameState::Barred;
    std::array<std::array<CellCode, 6>, 7>
        screen{};  // the image of each hole [column - 1][row - 1]
    int progressSteps = 0;
    // The clock at each progress step and at the start of each drop.
    std::vector<std::uint32_t> progressStepTimes;
    std::vector<std::uint32_t> dropTimes;

  private:
    // The next timer or drop due by `end`, or none.
    struct Due {
        bool any = false;
        bool drop = false;
        Timer timer = Timer::Step;
        std::uint32_t at = 0;
    };
    Due NextDue(std::uint32_t end) const;
    void Fire(const Due& due);
    void WaitForSearch() const;

    struct TimerState {
        bool running = false;
        int interval = 0;
        std::uint32_t due = 0;
    };

    void Log(std::string line) { log_.push_back(std::move(line)); }

    FakeTickClock& clock_;
    Game* game_ = nullptr;
    std::array<TimerState, 5> timers_{};
    std::deque<std::uint32_t> dropsEnd_;  // when each queued drop ends
    std::vector<std::string> log_;
};

// The name of a control as the log writes it.
std::string_view ControlName(Control control);

}  // namespace test
