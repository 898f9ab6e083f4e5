// Level 9 through the main window: the level control reaches it and no further, its hint, and
// the analysis labels of the exact solver.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "ui/drawing/fonts.h"
#include "ui/support/damaged_book.h"
#include "ui/support/main_window_fixture.h"

class PerfectLevelTest : public QObject, public test::MainWindowFixture {
    Q_OBJECT

  private:
    void ClickLevelUp(int times) {
        auto* up = Child<QPushButton>("levelUpButton");
        for (int i = 0; i < times; ++i) {
            QTest::mousePress(up, Qt::LeftButton);
            QTest::mouseRelease(up, Qt::LeftButton);
        }
    }

  private slots:
    void initTestCase() { ui::RegisterFontSubstitutes(); }
    void init() { QVERIFY(ShowNewWindow()); }
    void cleanup() { mainWindow_.reset(); }

    void theLevelControlReachesNineAndNoFurther() {
        ToSetUp();
        ClickLevelUp(6);
        QCOMPARE(Text("levelDisplay"), QString("8"));
        QCOMPARE(Child<QLabel>("levelDisplay")->toolTip(),
                 QString("computer zoekt 17 zetten vooruit"));
        ClickLevelUp(3);
        QCOMPARE(Text("levelDisplay"), QString("9"));
        QCOMPARE(Child<QLabel>("levelDisplay")->toolTip(), QString("computer speelt foutloos"));
        QCOMPARE(Child<QPushButton>("levelUpButton")->toolTip(), QString());
        QCOMPARE(int(Game().Level()), 9);
    }

    void withADamagedBookTheLevelControlStopsAtEight() {
        const test::DamagedBook book;
        mainWindow_.reset();
        QVERIFY(ShowNewWindow());
        ToSetUp();
        ClickLevelUp(10);
        QCOMPARE(Text("levelDisplay"), QString("8"));
        // Where the player looks for level 9: why it is not there.
        const QString hint = Child<QPushButton>("levelUpButton")->toolTip();
        QVERIFY2(hint.startsWith("level 9 niet beschikbaar: " + book.Reason()), qPrintable(hint));
    }

    void atLevelNineTheLabelsShowTheExactOutcomes() {
        ToSetUp();
        ClickLevelUp(7);
        QCOMPARE(Text("levelDisplay"), QString("9"));
        Child<QComboBox>("firstMoveChoice")->setCurrentIndex(1);
        QTest::mouseClick(Child<QToolButton>("analysisButton"), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>("startButton"), Qt::LeftButton);
        QTRY_COMPARE(Text("messageLine"), QString("... doe een zet ... "));
        QCOMPARE(Board().CellCodeOf(4, 1), engine::CellCode::Computer);
        // The player's disc in column 6 gives XX/XX/O/OOO/OX/XOO/X with the computer to move:
        // it loses whatever it plays, latest in column 4 (kolomix-engine --solve: -13 there,
        // -14 elsewhere). After it the player's replies score, in the player's view, 4, 3,
        // -13, 4, 10, 13 and 0 (--solve --moves 13246574162456 4): with 7 discs of the player
        // on the board, its 18th, 19th, 12th and 9th disc win, the computer's next disc wins
        // after column 3, and column 7 draws.
        LoadMoves("1324657416245", true);
        ClickColumn(6);
        QTRY_COMPARE_WITH_TIMEOUT(Text("moveNumberDisplay"), QString("16"), 30000);
        QCOMPARE(Board().CellCodeOf(4, 4), engine::CellCode::Computer);
        const QColor blue(0, 0, 250);
        const QColor green(0, 200, 0);
        const QColor red(220, 0, 0);
        const struct {
            const char* text;
            QColor color;
        } expected[] = {{"W11", blue}, {"W12", blue}, {"V1", red},   {"W11", blue},
                        {"W5", blue},  {"W2", blue},  {" ==", green}};
        for (int i = 1; i <= 7; ++i) {
            auto* label = Child<QLabel>(qPrintable(QString("analysisLabel%1").arg(i)));
            QCOMPARE(label->text(), QString(expected[i - 1].text));
            QCOMPARE(label->palette().color(QPalette::WindowText), expected[i - 1].color);
        }
    }
};

QTEST_MAIN(PerfectLevelTest)
#include "perfect_level_test.moc"
