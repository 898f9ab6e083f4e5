// The time from the player's click to the computer's disc on the board, at level 8 and at level
// 9, in the real main window: the progress bar's steps, the search or the solve, and the drop.
//
//   kolomix-click-to-disc [MOVES]
//
// The player begins every game and plays random columns from a fixed seed; a game that ends
// before MOVES (20 by default) of the computer's replies are timed is followed by another. Prints
// each reply's time, then the median and the maximum. A measurement, not a test: it asserts
// nothing about the times.

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "ui/drawing/fonts.h"
#include "ui/main_window/geometry.h"
#include "ui/main_window/main_window.h"
#include "ui/qt_tick_clock.h"

namespace {

using game::GameState;

// Runs the event loop until `done` holds; false when `ms` pass first.
template <typename Condition>
bool PumpUntil(Condition done, int ms) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void Pump(int ms) {
    PumpUntil([] { return false; }, ms);
}

// The player's turn of a game at `level`, a new game started when none is in progress.
bool ToPlayersTurn(ui::MainWindow& window, int level) {
    game::Game& game = window.Game();
    // After a win the set-up waits for a click of its own before "start" begins the next game.
    for (int click = 0; click < 3 && game.CurrentState() != GameState::PlayerTurn; ++click) {
        if (!PumpUntil([&] { return game.CurrentState() == GameState::Setup; }, 5000)) return false;
        Pump(50);
        while (game.Level() < level)
            game.ChangeLevel(+1);
        while (game.Level() > level)
            game.ChangeLevel(-1);
        QTest::mouseClick(window.findChild<QPushButton*>("startButton"), Qt::LeftButton);
        PumpUntil([&] { return game.CurrentState() == GameState::PlayerTurn; }, 1000);
    }
    // The passes after the turn's entry let the input that follows count as fresh.
    if (!PumpUntil([&] { return game.PlayerMayMove(); }, 5000)) return false;
    Pump(50);
    return true;
}

// Clicks the next free hole of `column`; the hover marker comes first, as a pointer brings it.
void ClickColumn(ui::MainWindow& window, int column) {
    const int row = window.Game().GameBoard().ColumnFillOf(column) + 1;
    const QPoint hole =
        ui::kBoardBox.topLeft() + QPoint(40 * column, ui::kBoardBox.height() - 40 * row);
    QTest::mouseMove(&window, QPoint(2, 2));
    QTest::mouseMove(&window, hole);
    QTest::mouseClick(&window, Qt::LeftButton, {}, hole);
}

// The times in ms of `moves` replies of the computer at `level`; fewer when the game stalls.
std::vector<double> TimeReplies(ui::MainWindow& window, int level, int moves,
                                std::mt19937& random) {
    std::vector<double> times;
    game::Game& game = window.Game();
    // "nieuw" ends the game of the level before, once the input after its last reply is fresh.
    if (game.CurrentState() == GameState::PlayerTurn) {
        Pump(100);
        QTest::mouseClick(window.findChild<QPushButton*>("startButton"), Qt::LeftButton);
    }
    while (static_cast<int>(times.size()) < moves && ToPlayersTurn(window, level)) {
        if (game.Level() != level) break;
        const game::Board& board = game.GameBoard();
        std::vector<int> playable;
        for (int c = 1; c <= engine::kColumns; ++c) {
            if (board.ColumnFillOf(c) < engine::kRows) playable.push_back(c);
        }
        const int column =
            playable[std::uniform_int_distribution<std::size_t>(0, playable.size() - 1)(random)];
        const int discs = board.DiscCount();
        QElapsedTimer click;
        click.start();
        ClickColumn(window, column);
        // The computer's disc has landed, or the game is over (the player won, the board filled).
        const bool replied = PumpUntil(
            [&] {
                return board.DiscCount() >= discs + 2 || game.CurrentState() == GameState::Setup ||
                       game.CurrentState() == GameState::BoardFull;
            },
            30 * 60 * 1000);
        if (!replied) break;
        if (board.DiscCount() >= discs + 2) {
            times.push_back(static_cast<double>(click.nsecsElapsed()) / 1e6);
            std::printf("level %d, move %zu (%d discs): %.0f ms\n", level, times.size(), discs + 2,
                        times.back());
            std::fflush(stdout);
        }
    }
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    const int moves = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    QApplication application(argc, argv);
    ui::RegisterFontSubstitutes();
    ui::QtTickClock clock;
    ui::MainWindow window(clock);
    window.show();
    std::mt19937 random(9);
    for (const int level : {8, engine::kPerfectLevel}) {
        std::vector<double> times = TimeReplies(window, level, moves, random);
        if (times.empty()) {
            std::printf("level %d: no reply timed\n", level);
            continue;
        }
        std::sort(times.begin(), times.end());
        std::printf("level %d over %zu replies: median %.0f ms, maximum %.0f ms\n", level,
                    times.size(), times[times.size() / 2], times.back());
    }
    return 0;
}
