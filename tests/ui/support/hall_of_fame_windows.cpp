#include "ui/support/hall_of_fame_windows.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include "halloffame/hall_of_fame.h"
#include "ui/qt_hof_services.h"

namespace test {

void NoHofMessages::ShowMessage(std::string_view text) {
    QFAIL(qPrintable(QString::fromUtf8(text.data(), qsizetype(text.size()))));
}

void WriteHallOfFame(const QString& directory, const std::vector<HofEntry>& entries) {
    NoHofMessages messages;
    ui::QtHofCalendar calendar;
    halloffame::HallOfFameTable table(messages, calendar, directory.toStdString());
    table.LoadHallOfFame();
    for (const HofEntry& entry : entries) {
        table.AddWinner(entry.strategy, entry.name, std::uint8_t(entry.level),
                        std::uint8_t(entry.moves));
    }
}

HallOfFameWindows::HallOfFameWindows(const QString& directory)
    : form4(form1.Game(), form1, directory.toStdString()) {
    form1.SetOtherWindows(nullptr, &form4);
}

bool HallOfFameWindows::ToSetUp() {
    form1.show();
    if (!QTest::qWaitForWindowExposed(&form1)) return false;
    Game().GameStep(game::evTimer);  // the welcome's second is over
    Game().GameStep(game::evTimer);  // the set-up is shown
    return Game().GameState() == game::gsSetup && Game().StepResult() == 0;
}

void HallOfFameWindows::WinCleanGame() {
    Game().startBtnClick();
    Game().GameStep(game::evTimer);  // the player's first turn
    game::Board& board = Game().board();
    board.ClearBoard();
    const char moves[] = "172737";
    for (int i = 0; i < 6; ++i) {
        board.SetMoveCount(std::uint8_t(i + 1));
        board.PlayDisc(moves[i] - '0', i % 2 == 0 ? engine::ccPlayer : engine::ccComputer);
    }
    board.SetMoveCount(7);
    Game().spelMouseMove(40 * 4, 280 - 40);  // the bottom hole of column 4
    Game().spelClick();
    // The drops of the computer's discs blocked the window, and input made meanwhile is dropped
    // once the event loop runs: the player's next click comes after it has run.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1000);
}

bool HallOfFameWindows::OpenHallOfFame() {
    QTest::mouseClick(Child<QPushButton>(form1, "famebtn"), Qt::LeftButton);
    return form4.isVisible() && QTest::qWaitForWindowActive(&form4);
}

}  // namespace test
