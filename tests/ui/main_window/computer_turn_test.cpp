// While the computer makes its move, the window stays live: it repaints, its help and hall of
// fame open, it closes at once; input that would change the game is not taken, then or later.
// The game's clock is stopped meanwhile, which holds the progress bar, and with it the move, for
// as long as a test needs.

#include <QApplication>
#include <QPaintEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "ui/drawing/fonts.h"
#include "ui/help_window/help_window.h"
#include "ui/main_window/main_window.h"
#include "ui/support/hall_of_fame_windows.h"
#include "ui/support/main_window_fixture.h"

namespace {

// Counts the paint events of a widget that cover one point.
class PaintCounter : public QObject {
  public:
    PaintCounter(QWidget* widget, QPoint point) : point_(point) {
        widget->installEventFilter(this);
    }
    int Count() const { return count_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint &&
            static_cast<QPaintEvent*>(event)->region().contains(point_)) {
            ++count_;
        }
        return false;
    }

  private:
    QPoint point_;
    int count_ = 0;
};

}  // namespace

class ComputerTurnTest : public QObject, public test::MainWindowFixture {
    Q_OBJECT

  private:
    QWindow* Window() { return mainWindow_->windowHandle(); }

    // The player's disc in `column`, and the computer's move held in its bar by the stopped clock.
    void IntoTheComputersMove(test::FakeTickClock& clock, ui::MainWindow& window, int column) {
        clock.SetAdvance(0);
        QTest::keyClick(window.windowHandle(), Qt::Key(Qt::Key_0 + column));
        QCOMPARE(window.Game().CurrentState(), game::GameState::ComputerTurn);
        QTRY_VERIFY(window.Game().ComputerSearch().Busy());
    }
    // Lets the clock go again, and waits for the player's turn.
    void ToThePlayersTurn(test::FakeTickClock& clock, ui::MainWindow& window) {
        clock.SetAdvance(22);
        QTRY_VERIFY_WITH_TIMEOUT(window.Game().PlayerMayMove(), 20000);
    }

  private slots:
    void initTestCase() { ui::RegisterFontSubstitutes(); }
    void init() { QVERIFY(ShowNewWindow()); }
    void cleanup() {
        mainWindow_.reset();
        clock_.SetAdvance(22);
    }

    // Asked to repaint a part of the window's canvas, the play area paints it before the computer
    // has moved.
    void theWindowRepaintsDuringTheMove() {
        StartGame();
        IntoTheComputersMove(clock_, *mainWindow_, 4);
        const QPoint corner(2, 2);
        auto* area = Child<QWidget>("playArea");
        PaintCounter corners(area, corner);
        area->update(QRect(corner, QSize(4, 4)));
        QTRY_VERIFY(corners.Count() > 0);
        QVERIFY(Game().MakingMove());
        QCOMPARE(Board().DiscCount(), 1);
        ToThePlayersTurn(clock_, *mainWindow_);
    }

    // A disc (a click, a key), "nieuw" (its key), a take-back (its key) and the step buttons do
    // nothing during the move, and nothing once it is over; the move goes on as if they had not
    // come.
    void inputThatWouldChangeTheGameIsNotTaken() {
        StartGame();
        auto* levelUp = Child<QPushButton>("levelUpButton");
        IntoTheComputersMove(clock_, *mainWindow_, 4);
        QTest::mouseClick(Window(), Qt::LeftButton, {},
                          test::InWindow(*mainWindow_, test::Hole(3, 1)));
        QTest::keyClick(Window(), Qt::Key_3);
        QTest::keyClick(Window(), Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(Window(), Qt::Key_Z, Qt::ControlModifier);
        QTest::mouseClick(Window(), Qt::LeftButton, {}, test::CentreOf(*levelUp));
        QTest::mouseClick(Window(), Qt::RightButton, {}, test::CentreOf(*levelUp));
        QCOMPARE(Board().DiscCount(), 1);
        ToThePlayersTurn(clock_, *mainWindow_);

        QCOMPARE(Board().DiscCount(), 2);
        QCOMPARE(Board().ColumnFillOf(3), Board().MoveHistoryOf(2) == 3 ? 1 : 0);
        QCOMPARE(Text("levelDisplay"), QString("2"));
        QCOMPARE(Text("messageLine"), QString("... doe een zet ... "));
        QCOMPARE(Game().CurrentFameState(), game::FameState::Eligible);
        QVERIFY(!Child<QTimer>("repeatTimer")->isActive());
    }

    // The help and the hall of fame open at once during the move, by their buttons and keys; the
    // move ends as it would have without them.
    void theHelpAndTheHallOfFameOpenAtOnce() {
        QTemporaryDir directory;
        test::HallOfFameWindows windows(directory.path());
        ui::MainWindow& mainWindow = windows.mainWindow;
        ui::HelpWindow help(mainWindow);
        mainWindow.SetOtherWindows(&help, &windows.hallOfFameWindow);
        QVERIFY(windows.ToSetUp());
        windows.Game().OnStartClicked();
        QTRY_VERIFY(windows.Game().PlayerMayMove());

        IntoTheComputersMove(windows.clock, mainWindow, 4);
        QTest::keyClick(mainWindow.windowHandle(), Qt::Key_F1);
        QVERIFY(help.isVisible());
        QTest::keyClick(&help, Qt::Key_Escape);
        QTRY_VERIFY(!help.isVisible());
        QTest::keyClick(mainWindow.windowHandle(), Qt::Key_H, Qt::ControlModifier);
        QVERIFY(windows.hallOfFameWindow.isVisible());
        QVERIFY(windows.Game().MakingMove());
        QTest::mouseClick(windows.Child<QPushButton>("closeButton"), Qt::LeftButton);
        QVERIFY(!windows.hallOfFameWindow.isVisible());
        ToThePlayersTurn(windows.clock, mainWindow);
        QCOMPARE(windows.Game().GameBoard().DiscCount(), 2);
    }

    // Ctrl+Q during the move closes the window at once and gives up the computer's search.
    void ctrlQClosesTheWindowAtOnce() {
        StartGame();
        IntoTheComputersMove(clock_, *mainWindow_, 4);
        QTest::keyClick(Window(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!mainWindow_->isVisible());
        QVERIFY(!Game().ComputerSearch().Busy());
    }

    // Quick Ctrl+Z presses during a take-back's wipe each take back a move once it is over.
    void everyQuickTakeBackCounts() {
        StartGame();
        // Columns that differ, so that no click comes as the second of a double-click.
        for (int column : {4, 3, 5}) {
            ClickColumn(column);
            QTRY_VERIFY_WITH_TIMEOUT(Game().PlayerMayMove(), 20000);
        }
        QCOMPARE(Board().DiscCount(), 6);
        clock_.SetAdvance(0);
        for (int press = 0; press < 2; ++press)
            QTest::keyClick(Window(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(Game().MakingMove());
        clock_.SetAdvance(22);
        QTRY_VERIFY_WITH_TIMEOUT(Game().PlayerMayMove(), 20000);
        QCOMPARE(Board().DiscCount(), 2);
        QCOMPARE(Text("moveNumberDisplay"), QString("3"));
    }
};

QTEST_MAIN(ComputerTurnTest)
#include "computer_turn_test.moc"
