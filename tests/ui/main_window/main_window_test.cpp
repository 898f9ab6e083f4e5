#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>
#include <string>
#include <string_view>

#include "ui/drawing/fonts.h"
#include "ui/main_window/main_window.h"
#include "ui/support/main_window_fixture.h"

using engine::CellCode;

using test::Hole;

class MainWindowTest : public QObject, public test::MainWindowFixture {
    Q_OBJECT

  private:
    QRgb CanvasPixel(QPoint at) { return mainWindow_->CanvasImage().pixel(at) & 0xFFFFFF; }

  private slots:
    void initTestCase() { ui::RegisterFontSubstitutes(); }

    void init() { QVERIFY(ShowNewWindow()); }

    void cleanup() { mainWindow_.reset(); }

    void theWindowIsLaidOutAsDesigned() {
        // The menu bar above the play area, which is as large as the window was without it.
        const auto* menuBar = Child<QMenuBar>("menuBar");
        QCOMPARE(menuBar->geometry(), QRect(0, 0, 473, menuBar->sizeHint().height()));
        QCOMPARE(Child<QWidget>("playArea")->geometry(), QRect(0, menuBar->height(), 473, 412));
        QCOMPARE(mainWindow_->size(), QSize(473, 412 + menuBar->height()));
        QCOMPARE(mainWindow_->minimumSize(), mainWindow_->maximumSize());
        QCOMPARE(mainWindow_->windowTitle(), QString("KOLOMIX 4.0N"));
        QVERIFY(!(mainWindow_->windowFlags() & Qt::WindowMaximizeButtonHint));
        const struct {
            const char* name;
            QRect geometry;
            bool enabled;
            const char* hint;
        } controls[] = {
            {"analysisButton", {344, 48, 113, 41}, true, "vanaf niveau 2"},
            {"logo", {16, 376, 79, 19}, true, "bezoek website"},
            {"levelDisplay", {344, 240, 65, 41}, true, "computer zoekt 5 zetten vooruit"},
            {"startButton", {384, 360, 81, 41}, false, ""},
            {"messageLine", {12, 320, 317, 30}, true, ""},
            {"levelUpButton", {416, 240, 41, 17}, false, ""},
            {"levelDownButton", {416, 264, 41, 17}, false, ""},
            {"strategyDisplay", {344, 168, 65, 42}, true, "random"},
            {"strategyUpButton", {416, 168, 41, 17}, false, ""},
            {"strategyDownButton", {416, 192, 41, 17}, false, ""},
            {"takeBackButton", {336, 360, 33, 41}, true, "zet terug"},
            {"moveNumberDisplay", {416, 320, 41, 29}, true, ""},
            {"hallOfFameButton", {280, 360, 40, 40}, true, "ere-galerij"},
            {"helpButton", {344, 8, 75, 33}, true, ""},
            {"firstMoveChoice", {344, 112, 113, 28}, true, ""},
        };
        for (const auto& control : controls) {
            QWidget* widget = Child<QWidget>(control.name);
            QCOMPARE(widget->geometry(), control.geometry);
            QCOMPARE(widget->isEnabled(), control.enabled);
            QCOMPARE(widget->toolTip(), QString(control.hint));
        }
        const char* tabOrder[] = {"strategyUpButton", "strategyDownButton", "levelUpButton",
                                  "levelDownButton",  "startButton",        "takeBackButton",
                                  "hallOfFameButton", "helpButton",         "analysisButton",
                                  "firstMoveChoice"};
        for (std::size_t i = 0; i + 1 < std::size(tabOrder); ++i) {
            QWidget* next = Child<QWidget>(tabOrder[i])->nextInFocusChain();
            while (next->focusPolicy() == Qt::NoFocus)
                next = next->nextInFocusChain();
            QCOMPARE(next->objectName(), QString(tabOrder[i + 1]));
        }
        // Tab reaches the bulb; a click leaves the keyboard where it was.
        QCOMPARE(Child<QWidget>("analysisButton")->focusPolicy(), Qt::TabFocus);
        for (int i = 1; i <= 7; ++i) {
            auto* label = Child<QLabel>(qPrintable(QString("analysisLabel%1").arg(i)));
            QCOMPARE(label->geometry(), QRect(40 * i - 12, 4, 36, 18));
            QVERIFY(!label->isVisible());
        }
        QCOMPARE(Child<QComboBox>("firstMoveChoice")->count(), 2);
    }

    void theWelcomeStandsASecondThenTheSetUpIsShown() {
        QCOMPARE(Text("messageLine"), QString("... welkom bij KOLOMIX ..."));
        QCOMPARE(Game().CurrentFameState(), game::FameState::Eligible);
        ToSetUp();
        QVERIFY(Child<QWidget>("startButton")->isEnabled());
        QVERIFY(Child<QWidget>("levelUpButton")->isEnabled());
        QCOMPARE(Text("moveNumberDisplay"), QString("0"));
    }

    void disabledControlsLookDisabledAndIgnoreTheMouse() {
        // The welcome: the step buttons and "start" are disabled.
        auto* down = Child<QPushButton>("levelDownButton");
        auto* start = Child<QPushButton>("startButton");
        QVERIFY(!down->isEnabled());
        QVERIFY(!start->isEnabled());
        QTest::mousePress(down, Qt::LeftButton);
        QTest::mouseRelease(down, Qt::LeftButton);
        QCOMPARE(Text("levelDisplay"), QString("2"));
        QVERIFY(!Child<QTimer>("repeatTimer")->isActive());
        // The caption is blue while enabled and the style's grey while not.
        QCOMPARE(start->palette().color(QPalette::Active, QPalette::ButtonText), QColor(0, 0, 255));
        QCOMPARE(start->palette().color(QPalette::Disabled, QPalette::ButtonText),
                 QApplication::palette(start).color(QPalette::Disabled, QPalette::ButtonText));
    }

    void thePlayerWinsWithTheMouse() {
        StartGame();
        // Three in the bottom row, open at both ends: whatever the computer answers, one end
        // wins.
        LoadMoves("3344", false);
        const QPoint hole = Hole(5, 1);
        MoveTo(hole);
        QCOMPARE(Game().HoverColumn(), 5);
        QTest::mouseClick(mainWindow_.get(), Qt::LeftButton, {},
                          test::InWindow(*mainWindow_, hole + QPoint(0, -80)));
        QCOMPARE(Board().CellCodeOf(5, 1), CellCode::Player);
        QTRY_COMPARE(Text("moveNumberDisplay"), QString("7"));
        QCOMPARE(Text("messageLine"), QString("... doe een zet ... "));
        ClickColumn(Board().ColumnFillOf(2) == 0 ? 2 : 6);
        QCOMPARE(Text("messageLine"), QString(" ... je hebt gewonnen ... !"));
        QCOMPARE(Game().CurrentFameState(), game::FameState::Winner);
        for (int column = 3; column <= 5; ++column) {
            QCOMPARE(Board().CellCodeOf(column, 1), CellCode::PlayerWin);
            // On the disc's horizontal axis a winning disc is (220, 220, 255).
            QCOMPARE(CanvasPixel(Hole(column, 1) + QPoint(-15, 0)), qRgb(220, 220, 255) & 0xFFFFFF);
        }
        QCOMPARE(Child<QPushButton>("startButton")->text(), QString("nieuw"));
    }

    void theComputerWins() {
        StartGame();
        LoadMoves("617161", false);  // the computer has three in column 1
        ClickColumn(7);
        QTRY_COMPARE(Text("messageLine"), QString(" ... computer wint ... "));
        for (int row = 1; row <= 4; ++row)
            QCOMPARE(Board().CellCodeOf(1, row), CellCode::ComputerWin);
        QCOMPARE(CanvasPixel(Hole(1, 4) + QPoint(-15, 0)), qRgb(255, 220, 220) & 0xFFFFFF);
        QCOMPARE(Game().CurrentFameState(), game::FameState::Barred);
        QVERIFY(Child<QWidget>("startButton")->isEnabled());
    }

    void nieuwAbandonsTheGame() {
        StartGame();
        ClickColumn(4);
        QTRY_COMPARE(Text("moveNumberDisplay"), QString("3"));
        QTest::mouseClick(Child<QPushButton>("startButton"), Qt::LeftButton);
        QTRY_COMPARE(Text("messageLine"), QString("kies level/strategie .. en start"));
        QCOMPARE(Board().DiscCount(), 0);
        QCOMPARE(Text("moveNumberDisplay"), QString("0"));
        QCOMPARE(Child<QPushButton>("startButton")->text(), QString("start"));
        QVERIFY(Child<QWidget>("firstMoveChoice")->isEnabled());
    }

    void aTakeBackReturnsToTheFirstMove() {
        StartGame();
        ClickColumn(4);
        QTRY_COMPARE(Text("moveNumberDisplay"), QString("3"));
        // The pointer goes to the button, off the board, where it would mark a column.
        MoveTo(Child<QPushButton>("takeBackButton")->geometry().center());
        QTest::mouseClick(Child<QPushButton>("takeBackButton"), Qt::LeftButton);
        QCOMPARE(Board().DiscCount(), 0);
        QVERIFY(!Child<QWidget>("takeBackButton")->isEnabled());
        QCOMPARE(Game().CurrentFameState(), game::FameState::Barred);
        QTRY_COMPARE(Text("moveNumberDisplay"), QString("1"));
        QVERIFY(Child<QWidget>("takeBackButton")->isEnabled());
        QCOMPARE(CanvasPixel(Hole(4, 1)), qRgb(150, 150, 150) & 0xFFFFFF);  // an empty hole
    }

    void aHeldLevelButtonRepeats() {
        ToSetUp();
        auto* up = Child<QPushButton>("levelUpButton");
        auto* down = Child<QPushButton>("levelDownButton");
        auto* timer2 = Child<QTimer>("repeatTimer");
        QTest::mousePress(down, Qt::RightButton);  // any mouse button steps
        QTest::mouseRelease(down, Qt::RightButton);
        QCOMPARE(Text("levelDisplay"), QString("1"));
        QVERIFY(!timer2->isActive());

        QTest::mousePress(up, Qt::LeftButton);
        QCOMPARE(Text("levelDisplay"), QString("2"));
        QVERIFY(timer2->isActive());
        QCOMPARE(timer2->interval(), 800);
        Game().OnRepeatTimer();
        QCOMPARE(Text("levelDisplay"), QString("3"));
        QCOMPARE(timer2->interval(), 300);
        for (int i = 0; i < 5; ++i)
            Game().OnRepeatTimer();
        QCOMPARE(Text("levelDisplay"), QString("8"));
        QCOMPARE(Child<QLabel>("levelDisplay")->toolTip(),
                 QString("computer zoekt 17 zetten vooruit"));
        // With the opening book found, the repeat goes on to level 9 and stops there.
        for (int i = 0; i < 2; ++i)
            Game().OnRepeatTimer();
        QCOMPARE(Text("levelDisplay"), QString("9"));
        QTest::mouseRelease(up, Qt::LeftButton);
        QVERIFY(!timer2->isActive());
        QCOMPARE(Game().CurrentFameState(), game::FameState::Eligible);
    }

    void keysAreSwallowedWhileThePlayerMayMove() {
        ToSetUp();
        auto* up = Child<QPushButton>("levelUpButton");
        up->setFocus();
        QTest::keyClick(up, 'b');
        QCOMPARE(Text("levelDisplay"), QString("3"));

        QTest::mouseClick(Child<QPushButton>("startButton"), Qt::LeftButton);
        QTRY_VERIFY(Game().PlayerMayMove());
        up->setFocus();
        QTest::keyClick(up, 'b');
        QTest::keyClick(up, Qt::Key_Space);
        QCOMPARE(Text("levelDisplay"), QString("3"));
        QCOMPARE(Game().CurrentFameState(), game::FameState::Eligible);

        // Space still clicks a focused button: "nieuw" abandons the game.
        auto* start = Child<QPushButton>("startButton");
        start->setFocus();
        QTest::keyClick(start, Qt::Key_Space);
        QTRY_COMPARE(Text("messageLine"), QString("kies level/strategie .. en start"));
    }

    void theToggleShowsAndHidesTheLabels() {
        auto* toggle = Child<QToolButton>("analysisButton");
        auto* label = Child<QLabel>("analysisLabel4");
        QTest::mouseClick(toggle, Qt::RightButton);
        QVERIFY(!toggle->isChecked());
        QVERIFY(!label->isVisible());
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(toggle->isChecked());
        QVERIFY(label->isVisible());
        QTest::mousePress(toggle, Qt::LeftButton);
        QTest::mouseRelease(toggle, Qt::LeftButton, {}, QPoint(-20, -20));  // dragged off
        QVERIFY(toggle->isChecked());
        QVERIFY(label->isVisible());
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(!label->isVisible());
    }

    void theAnalysisShowsWhatTheSearchFound() {
        ToSetUp();
        Child<QComboBox>("firstMoveChoice")->setCurrentIndex(1);
        QTest::mouseClick(Child<QToolButton>("analysisButton"), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>("startButton"), Qt::LeftButton);
        QTRY_COMPARE(Text("messageLine"), QString("... doe een zet ... "));
        // The player's disc in column 6 gives XX/XX/O/OOO/OX/XOO/X with the computer to move:
        // every column loses, column 4 latest.
        LoadMoves("1324657416245", true);
        ClickColumn(6);
        QTRY_COMPARE(Text("moveNumberDisplay"), QString("16"));
        QCOMPARE(Board().CellCodeOf(4, 4), CellCode::Computer);
        const struct {
            const char* text;
            QColor color;
        } expected[] = {{"  ", {}},
                        {" ==", QColor(0, 200, 0)},
                        {"V1", QColor(220, 0, 0)},
                        {" ==", QColor(0, 200, 0)},
                        {" ==", QColor(0, 200, 0)},
                        {"W2", QColor(0, 0, 250)},
                        {"  ", {}}};
        for (int i = 1; i <= 7; ++i) {
            auto* label = Child<QLabel>(qPrintable(QString("analysisLabel%1").arg(i)));
            QCOMPARE(label->text(), QString(expected[i - 1].text));
            if (expected[i - 1].color.isValid()) {
                QCOMPARE(label->palette().color(QPalette::WindowText), expected[i - 1].color);
            }
        }
    }

    void labelsSwitchedOnBetweenMovesAreBlank() {
        StartGame();
        ClickColumn(4);
        QTRY_COMPARE(Text("moveNumberDisplay"), QString("3"));
        QTest::mouseClick(Child<QToolButton>("analysisButton"), Qt::LeftButton);
        for (int i = 1; i <= 7; ++i) {
            auto* label = Child<QLabel>(qPrintable(QString("analysisLabel%1").arg(i)));
            QVERIFY(label->isVisible());
            QCOMPARE(label->text(), QString("  "));
        }
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
