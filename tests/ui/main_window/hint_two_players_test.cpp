// The hint and two players at one board through the main window: the H key, the hint's blink
// and its tooltip without the book, and the first-move choice's colours.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "ui/drawing/fonts.h"
#include "ui/main_window/hint_reason.h"
#include "ui/support/damaged_book.h"
#include "ui/support/main_window_fixture.h"

// Each test starts on the window init() has just shown and drives it with keys, clicks and direct
// calls on the game, then reads the result from the message line, the buttons and the game.
// Messages and the blink come and go by timers, so the tests wait for them with QTRY instead of
// comparing at once.
class HintTwoPlayersTest : public QObject, public test::MainWindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { ui::RegisterFontSubstitutes(); }
    void init() { QVERIFY(ShowNewWindow()); }
    void cleanup() { mainWindow_.reset(); }

    void theHKeyBlinksTheHintedHoleAndNamesItsColumn() {
        StartGame();
        // An empty reason means that a hint can be had; the last test checks the text that stands
        // here when the book is damaged.
        QCOMPARE(ui::HintUnavailableReason(Game()), QString());
        QTest::keyClick(mainWindow_.get(), Qt::Key_H);
        QTRY_VERIFY_WITH_TIMEOUT(Game().BlinkingHintColumn() != 0, 10000);
        // Kept in a variable because the game's own value falls back to 0 when the blink ends,
        // while the message is still to be compared with it.
        const int column = Game().BlinkingHintColumn();
        QCOMPARE(Text("messageLine"), QString(" ... tip: kolom %1 ... ").arg(column));
        // Asking for the hint is enough to bar the game from the hall of fame, though no disc has
        // been played yet.
        QCOMPARE(Game().CurrentFameState(), game::FameState::Barred);
        // About a second and a half.
        QTRY_COMPARE_WITH_TIMEOUT(Game().BlinkingHintColumn(), 0, 3000);
        // The hint only points: after the blink it is still the player's turn.
        QVERIFY(Game().PlayerMayMove());
    }

    void twoPlayersNameTheColoursAndGreyTheLevelAndStrategy() {
        ToSetUp();
        auto* choice = Child<QComboBox>("firstMoveChoice");
        // Set on the game itself, not through a control, so the checks below show that the window
        // follows the game.
        Game().SetTwoPlayers(true);
        QCOMPARE(choice->itemText(0), QString("blauw"));
        QCOMPARE(choice->itemText(1), QString("rood"));
        QCOMPARE(Text("messageLine"), QString("kies wie begint .. en start"));
        for (const char* name : {"levelUpButton", "levelDownButton", "strategyUpButton",
                                 "strategyDownButton", "levelDisplay", "strategyDisplay"}) {
            QVERIFY2(!Child<QWidget>(name)->isEnabled(), name);
        }
        QVERIFY(Child<QToolButton>("analysisButton")->isEnabled());

        choice->setCurrentIndex(1);
        QTest::mouseClick(Child<QPushButton>("startButton"), Qt::LeftButton);
        QTRY_COMPARE(Text("messageLine"), QString("... rood is aan zet ..."));
        ClickColumn(4);
        QTRY_COMPARE(Text("messageLine"), QString("... blauw is aan zet ..."));
        // Red, the second entry of the choice, began, and its disc has the computer's code: with
        // two players red takes the computer's place on the board.
        QCOMPARE(Board().CellCodeOf(4, 1), engine::CellCode::Computer);

        QTest::mouseClick(Child<QPushButton>("startButton"), Qt::LeftButton);  // "nieuw"
        QTRY_COMPARE(Text("messageLine"), QString("kies wie begint .. en start"));
        Game().SetTwoPlayers(false);
        QCOMPARE(choice->itemText(0), QString("speler"));
        QCOMPARE(choice->itemText(1), QString("computer"));
        for (const char* name : {"levelUpButton", "levelDisplay", "strategyDisplay"})
            QVERIFY2(Child<QWidget>(name)->isEnabled(), name);
    }

    void withoutTheBookTheTooltipsSayWhyThereIsNoHintNorAnalysis() {
        // The damaged book has to be in place before the window is made, so the one from init() is
        // dropped and a new one shown.
        const test::DamagedBook book;
        mainWindow_.reset();
        QVERIFY(ShowNewWindow());
        const QString why = book.Reason();
        const QString hint = ui::HintUnavailableReason(Game());
        QVERIFY2(hint.startsWith("tip niet beschikbaar: " + why), qPrintable(hint));

        StartGame();
        QVERIFY(!Game().CanHint());
        QTest::keyClick(mainWindow_.get(), Qt::Key_H);
        QCOMPARE(Text("messageLine"), QString("... doe een zet ... "));

        QTest::mouseClick(Child<QPushButton>("startButton"), Qt::LeftButton);  // "nieuw"
        ToSetUp();
        Game().SetTwoPlayers(true);
        auto* analysis = Child<QToolButton>("analysisButton");
        // Without the book the analysis is greyed only for two players; against the computer the
        // button comes back, with its usual tooltip.
        QVERIFY(!analysis->isEnabled());
        QVERIFY2(analysis->toolTip().startsWith("analyse niet beschikbaar: " + why),
                 qPrintable(analysis->toolTip()));
        Game().SetTwoPlayers(false);
        QVERIFY(analysis->isEnabled());
        QCOMPARE(analysis->toolTip(), QString("vanaf niveau 2"));
    }
};

QTEST_MAIN(HintTwoPlayersTest)
#include "hint_two_players_test.moc"
