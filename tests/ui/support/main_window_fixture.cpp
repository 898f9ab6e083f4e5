#include "ui/support/main_window_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "support/moves.h"
#include "ui/main_window/geometry.h"

namespace test {

QPoint Hole(int column, int row) {
    return ui::kBoardBox.topLeft() + QPoint(40 * column, ui::kBoardBox.height() - 40 * row);
}

QPoint InWindow(const ui::MainWindow& window, QPoint areaPoint) {
    const auto* area = window.findChild<const QWidget*>("playArea");
    if (area == nullptr) qFatal("no play area");
    return area->mapTo(&window, areaPoint);
}

QPoint CentreOf(const QWidget& control) {
    return control.mapTo(control.window(), control.rect().center());
}

bool MainWindowFixture::ShowNewWindow() {
    mainWindow_ = std::make_unique<ui::MainWindow>(clock_);
    mainWindow_->show();
    return QTest::qWaitForWindowExposed(mainWindow_.get());
}

QString MainWindowFixture::Text(const char* name) {
    return Child<QLabel>(name)->text();
}

void MainWindowFixture::ToSetUp() {
    QTRY_COMPARE_WITH_TIMEOUT(Text("messageLine"), QString("kies level/strategie .. en start"),
                              3000);
}

void MainWindowFixture::StartGame() {
    ToSetUp();
    QTest::mouseClick(Child<QPushButton>("startButton"), Qt::LeftButton);
    QTRY_COMPARE(Text("messageLine"), QString("... doe een zet ... "));
}

void MainWindowFixture::LoadMoves(std::string_view moves, bool computerFirst) {
    const std::string failure = test::LoadMoves(Game().GameBoard(), moves, computerFirst);
    QVERIFY2(failure.empty(), failure.c_str());
}

void MainWindowFixture::MoveTo(QPoint at) {
    QTest::mouseMove(mainWindow_.get(), InWindow(*mainWindow_, QPoint(2, 2)));
    QTest::mouseMove(mainWindow_.get(), InWindow(*mainWindow_, at));
}

void MainWindowFixture::ClickColumn(int column) {
    const QPoint hole = Hole(column, Board().ColumnFillOf(column) + 1);
    MoveTo(hole);
    QTest::mouseClick(mainWindow_.get(), Qt::LeftButton, {}, InWindow(*mainWindow_, hole));
}

}  // namespace test
