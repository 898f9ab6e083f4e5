#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <string_view>
#include <vector>

#include "halloffame/hof_services.h"
#include "support/fake_tick_clock.h"
#include "ui/hall_of_fame_window/hall_of_fame_window.h"
#include "ui/main_window/main_window.h"
#include "ui/support/message_recorder.h"

namespace test {

// An entry of the hall of fame as a test writes it.
struct HofEntry {
    int strategy;
    const char* name;  // Windows-1252 bytes
    int level;
    int moves;
};

// The messages of a table that a test builds itself, where none may come: each one fails it.
class NoHofMessages : public halloffame::HofMessages {
  public:
    void ShowMessage(std::string_view text) override;
    void ShowSetAside(const std::filesystem::path& movedTo) override;
};

// Writes "connect4.hof" in `directory` holding `entries`, ranked as the program ranks them and
// dated today.
void WriteHallOfFame(const QString& directory, const std::vector<HofEntry>& entries);

// The main window and the hall-of-fame window as start-up creates them, the hall of fame kept in
// `directory`, with every message recorded and the waits of the game ending at once.
struct HallOfFameWindows {
    explicit HallOfFameWindows(const QString& directory);
    // The same with the hall of fame at `location`.
    explicit HallOfFameWindows(const halloffame::HofLocation& location);

    // Shows the main window and brings the game from the welcome to the set-up, with no step
    // left on the timer; true when it got there.
    bool ToSetUp();
    // From the set-up: starts a game as the player and wins it on the seventh move, four in the
    // bottom row (columns 1 to 4) against three of the computer's discs in column 7.
    void WinCleanGame();
    // Clicks the hall-of-fame button; true when the hall-of-fame window is then shown and active.
    bool OpenHallOfFame();

    template <typename T>
    static T* Child(const QWidget& window, const char* name) {
        return window.findChild<T*>(name);
    }
    // A control of the hall-of-fame window.
    template <typename T>
    T* Child(const char* name) const {
        return Child<T>(hallOfFameWindow, name);
    }
    game::Game& Game() { return mainWindow.Game(); }
    QImage Image() const { return hallOfFameWindow.CanvasImage(); }

    MessageRecorder messages;
    FakeTickClock clock{0, 13};
    ui::MainWindow mainWindow{clock};
    ui::HallOfFameWindow hallOfFameWindow;
};

}  // namespace test
