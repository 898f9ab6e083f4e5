#pragma once

#include <QPoint>
#include <QString>
#include <memory>
#include <string_view>

#include "support/fake_tick_clock.h"
#include "ui/main_window/main_window.h"

namespace test {

// The centre of hole (column, row) of the main window's board, in the play area's (and the
// canvas's) pixels.
QPoint Hole(int column, int row);
// Where `areaPoint` of the main window's play area lies in the window, below its menu bar.
QPoint InWindow(const ui::MainWindow& window, QPoint areaPoint);
// The window point of the centre of a control of the window.
QPoint CentreOf(const QWidget& control);

// What the main window's tests share: a new window for every test, its controls by name, and the
// way from the welcome to the set-up and into a game.
class MainWindowFixture {
  protected:
    // The control of the main window named `name`; a missing one ends the test program.
    template <typename T>
    T* Child(const char* name) {
        T* child = mainWindow_->findChild<T*>(name);
        if (child == nullptr) qFatal("no control %s", name);
        return child;
    }
    // Makes mainWindow_ a new main window on clock_ and shows it; true once it is exposed.
    bool ShowNewWindow();
    // The text of a label of the main window.
    QString Text(const char* name);
    game::Game& Game() { return mainWindow_->Game(); }

    // Waits for the set-up after the welcome.
    void ToSetUp();
    // From the welcome, starts a game with the player to move.
    void StartGame();

    const game::Board& Board() { return mainWindow_->Game().GameBoard(); }
    // Replaces the board by `moves` (test::LoadMoves) in the player's turn.
    void LoadMoves(std::string_view moves, bool computerFirst);
    // The pointer to `at` of the play area. A move to where the pointer already is would be
    // dropped, so it comes from outside the board first.
    void MoveTo(QPoint at);
    // The pointer to the next free hole of `column`, then a click there.
    void ClickColumn(int column);

    // Every read of the tick count moves it by 22: the waits end at their first poll, and the
    // strategy's tie-break always counts from the first tied column.
    FakeTickClock clock_{0, 22};
    std::unique_ptr<ui::MainWindow> mainWindow_;
};

}  // namespace test
