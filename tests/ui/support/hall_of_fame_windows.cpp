#include "ui/support/hall_of_fame_windows.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "halloffame/hall_of_fame.h"
#include "halloffame/hof_paths.h"
#include "ui/hall_of_fame_window/qt_hof_services.h"

namespace test {

void NoHofMessages::ShowMessage(std::string_view text) {
    QFAIL(qPrintable(QString::fromUtf8(text.data(), qsizetype(text.size()))));
}

void NoHofMessages::ShowSetAside(const std::filesystem::path& movedTo) {
    QFAIL(qPrintable("set aside as " + QString::fromStdString(movedTo.string())));
}

void WriteHallOfFame(const QString& directory, const std::vector<HofEntry>& entries) {
    NoHofMessages messages;
    ui::QtHofCalendar calendar;
    halloffame::HallOfFame table(messages, calendar, directory.toStdString());
    table.LoadHallOfFame();
    for (const HofEntry& entry : entries) {
        table.AddWinner(entry.strategy, entry.name, std::uint8_t(entry.level),
                        std::uint8_t(entry.moves));
    }
}

HallOfFameWindows::HallOfFameWindows(const QString& directory)
    : HallOfFameWindows(halloffame::HofLocation{std::filesystem::path(directory.toStdString()) /
                                                halloffame::kHofFileName}) {}

HallOfFameWindows::HallOfFameWindows(const halloffame::HofLocation& location)
    : hallOfFameWindow(mainWindow.Game(), mainWindow, location) {
    mainWindow.SetOtherWindows(nullptr, &hallOfFameWindow);
}

bool HallOfFameWindows::ToSetUp() {
    mainWindow.show();
    if (!QTest::qWaitForWindowExposed(&mainWindow)) return false;
    Game().GameStep(game::GameEvent::Timer);  // the welcome's second is over
    Game().GameStep(game::GameEvent::Timer);  // the set-up is shown
    return Game().CurrentState() == game::GameState::Setup &&
           Game().CurrentStepResult() == game::StepResult::Waiting;
}

void HallOfFameWindows::WinCleanGame() {
    Game().OnStartClicked();
    Game().GameStep(game::GameEvent::Timer);  // the player's first turn
    game::Board& board = Game().GameBoard();
    board.ClearBoard();
    const char moves[] = "172737";
    for (int i = 0; i < 6; ++i) {
        board.SetMoveCount(std::uint8_t(i + 1));
        board.PlayDisc(moves[i] - '0',
                       i % 2 == 0 ? engine::CellCode::Player : engine::CellCode::Computer);
    }
    board.SetMoveCount(7);
    Game().OnBoardHover(40 * 4, 280 - 40);  // the bottom hole of column 4
    Game().OnBoardClicked();
    // The drops of the computer's discs blocked the window, and input made meanwhile is dropped
    // once the event loop runs: the player's next click comes after it has run.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1000);
}

bool HallOfFameWindows::OpenHallOfFame() {
    QTest::mouseClick(Child<QPushButton>(mainWindow, "hallOfFameButton"), Qt::LeftButton);
    // Not QTest::qWaitForWindowActive: a window counts as active while its transient parent,
    // the main window, still has the focus.
    return hallOfFameWindow.isVisible() &&
           QTest::qWaitFor([this] { return QApplication::activeWindow() == &hallOfFameWindow; });
}

}  // namespace test
