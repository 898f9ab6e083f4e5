// The main window's menu bar: which entries are greyed in each state of the game, every key
// acting once, and the letters of the menu's keys staying letters in a text field.

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "ui/drawing/fonts.h"
#include "ui/help_window/help_window.h"
#include "ui/main_window/menu_bar.h"
#include "ui/statistics_window/statistics_window.h"
#include "ui/support/damaged_book.h"
#include "ui/support/hall_of_fame_windows.h"

using ui::MenuEntry;

namespace {

// The entries in the order of MenuEntry, as a table's letters: one a digit, 1 for enabled.
constexpr const char* kEntryNames[] = {"new game",     "two players", "open game",  "save game",
                                       "hall of fame", "review",      "statistics", "quit",
                                       "take back",    "redo",        "hint",       "analysis",
                                       "help",         "keys",        "about"};
static_assert(std::size(kEntryNames) == ui::kMenuEntries);

}  // namespace

class MenuBarTest : public QObject {
    Q_OBJECT

  private:
    // The program's three windows, brought to the set-up.
    struct Windows {
        QTemporaryDir directory;
        test::HallOfFameWindows windows{directory.path()};
        ui::HelpWindow help{windows.mainWindow};
        statistics::StatisticsFile statistics{
            {QDir(directory.path()).filePath("statistics.txt").toStdString(), false}};
        ui::StatisticsWindow statisticsWindow{statistics, windows.mainWindow};
        Windows() {
            windows.mainWindow.SetOtherWindows(&help, &windows.hallOfFameWindow);
            windows.mainWindow.SetStatisticsWindow(&statisticsWindow);
        }
        ui::MainWindow& Main() { return windows.mainWindow; }
        game::Game& Game() { return windows.Game(); }
        ui::MenuBar& Menu() { return *Main().findChild<ui::MenuBar*>("menuBar"); }
        QAction& Action(MenuEntry entry) { return Menu().Action(entry); }
        template <typename T>
        T* Child(const char* name) {
            return Main().findChild<T*>(name);
        }
        void Type(int key, Qt::KeyboardModifiers modifiers = {}) {
            QTest::keyClick(Main().windowHandle(), Qt::Key(key), modifiers);
        }
        // Starts a game with the player to move.
        void Start() {
            QTest::mouseClick(Child<QPushButton>("startButton"), Qt::LeftButton);
            QTRY_VERIFY(Game().PlayerMayMove());
        }
        // The player's disc in `column` and the computer's answer.
        void Play(int column) {
            Type(Qt::Key_0 + column);
            QTRY_VERIFY_WITH_TIMEOUT(Game().PlayerMayMove(), 20000);
        }
        // What a player opening each menu sees: a digit per entry, 1 for enabled.
        QString Enabled() {
            for (QMenu* menu : Menu().findChildren<QMenu*>())
                emit menu->aboutToShow();
            QString flags;
            for (int i = 0; i < ui::kMenuEntries; ++i)
                flags += Action(static_cast<MenuEntry>(i)).isEnabled() ? '1' : '0';
            return flags;
        }
    };

    // Brings `w` to `state`, one of the rows of theEntriesGreyedAreThoseThatWouldDoNothing.
    static void Into(Windows& w, const QString& state) {
        w.Main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.Main()));
        if (state == "welcome") return;
        QVERIFY(w.windows.ToSetUp());
        if (state == "set-up") return;
        if (state == "two players' set-up") {
            w.Action(MenuEntry::TwoPlayers).trigger();
            return;
        }
        if (state == "two players, a disc played") {
            w.Action(MenuEntry::TwoPlayers).trigger();
            w.Start();
            w.Type(Qt::Key_4);
            QTRY_VERIFY(w.Game().PlayerMayMove());
            QCOMPARE(w.Game().GameBoard().DiscCount(), 1);
            return;
        }
        if (state == "hall of fame shown") {
            QVERIFY(w.windows.OpenHallOfFame());
            return;
        }
        if (state == "won") {
            w.windows.WinCleanGame();
            QTRY_VERIFY(w.Game().CurrentState() == game::GameState::Setup);
            return;
        }
        w.Start();
        if (state == "first move") return;
        w.Play(4);
        if (state == "player's turn") return;
        if (state == "computer's turn") {
            w.windows.clock.SetAdvance(0);
            w.Type(Qt::Key_4);
            QTRY_VERIFY(w.Game().ComputerSearch().Busy());
            return;
        }
        w.Type(Qt::Key_Z, Qt::ControlModifier);
        if (state == "take-back's wipe") {
            QVERIFY(w.Game().WipingTakeBack());
            return;
        }
        QTRY_VERIFY(w.Game().PlayerMayMove());
        if (state == "after a take-back") return;
        QFAIL(qPrintable("no state " + state));
    }

  private slots:
    void initTestCase() { ui::RegisterFontSubstitutes(); }

    // The menu bar is the window's own, with its entries in three menus.
    void theMenuBarIsInTheWindow() {
        Windows w;
        QVERIFY(!w.Menu().isNativeMenuBar());
        QCOMPARE(w.Menu().actions().size(), 3);
        QCOMPARE(w.Action(MenuEntry::Redo).shortcuts(),
                 (QList<QKeySequence>{Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}));
        QCOMPARE(w.Action(MenuEntry::Hint).shortcut(), QKeySequence(Qt::Key_H));
        QCOMPARE(w.Action(MenuEntry::HallOfFame).shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    }

    // Entries in the order new game, two players, open game, save game, hall of fame, review,
    // statistics, quit, take back, redo, hint, analysis, help, keys, about.
    void theEntriesGreyedAreThoseThatWouldDoNothing_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("enabled");
        QTest::newRow("welcome") << "welcome"
                                 << "011010110001111";
        QTest::newRow("set-up") << "set-up"
                                << "111010110001111";
        QTest::newRow("two players' set-up") << "two players' set-up"
                                             << "111010110001111";
        QTest::newRow("first move") << "first move"
                                    << "101010110011111";
        QTest::newRow("player's turn") << "player's turn"
                                       << "101111111011111";
        QTest::newRow("computer's turn") << "computer's turn"
                                         << "000110110001111";
        QTest::newRow("take-back's wipe") << "take-back's wipe"
                                          << "000010111001111";
        QTest::newRow("after a take-back") << "after a take-back"
                                           << "101010110111111";
        QTest::newRow("two players, a disc played") << "two players, a disc played"
                                                    << "101111111011111";
        QTest::newRow("won") << "won"
                             << "111111111001111";
        QTest::newRow("hall of fame shown") << "hall of fame shown"
                                            << "000000000000000";
    }

    void theEntriesGreyedAreThoseThatWouldDoNothing() {
        QFETCH(QString, state);
        QFETCH(QString, enabled);
        Windows w;
        Into(w, state);
        const QString seen = w.Enabled();
        for (int i = 0; i < ui::kMenuEntries; ++i) {
            QVERIFY2(seen[i] == enabled[i],
                     qPrintable(QString("%1 is %2")
                                    .arg(kEntryNames[i], seen[i] == '1' ? "enabled" : "greyed")));
        }
        w.windows.clock.SetAdvance(13);
    }

    // Without the opening book the hint is greyed where it would act, and its tooltip says why.
    void withoutTheBookTheHintsTooltipSaysWhy() {
        const test::DamagedBook book;
        auto w = std::make_unique<Windows>();
        Into(*w, "first move");
        QCOMPARE(w->Enabled(), QString("101010110001111"));
        const QString tip = w->Action(MenuEntry::Hint).toolTip();
        QVERIFY2(tip.startsWith("tip niet beschikbaar: " + book.Reason()), qPrintable(tip));
    }

    // The checkable entries show what is on.
    void theCheckableEntriesFollowTheirSettings() {
        Windows w;
        Into(w, "set-up");
        QVERIFY(!w.Action(MenuEntry::TwoPlayers).isChecked());
        w.Action(MenuEntry::TwoPlayers).trigger();
        QVERIFY(w.Game().TwoPlayers());
        QVERIFY(w.Action(MenuEntry::TwoPlayers).isChecked());
        QTest::mouseClick(w.Child<QToolButton>("analysisButton"), Qt::LeftButton);
        QVERIFY(w.Action(MenuEntry::Analysis).isChecked());
        w.Action(MenuEntry::Analysis).trigger();
        QVERIFY(!w.Child<QToolButton>("analysisButton")->isChecked());
        QVERIFY(!w.Action(MenuEntry::Analysis).isChecked());
    }

    // Each key acts once, through its entry: a take-back takes one move back, a redo puts one
    // back, A switches the analysis on and nothing more, H asks for a hint and plays nothing.
    void noKeyActsTwice_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<int>("discs");
        QTest::addColumn<bool>("analysis");
        QTest::newRow("Ctrl+Z") << "player's turn" << (Qt::CTRL | Qt::Key_Z) << 0 << false;
        QTest::newRow("Ctrl+Shift+Z")
            << "after a take-back" << (Qt::CTRL | Qt::SHIFT | Qt::Key_Z) << 2 << false;
        QTest::newRow("Ctrl+Y") << "after a take-back" << (Qt::CTRL | Qt::Key_Y) << 2 << false;
        QTest::newRow("A") << "player's turn" << QKeyCombination(Qt::Key_A) << 2 << true;
        QTest::newRow("H") << "player's turn" << QKeyCombination(Qt::Key_H) << 2 << false;
        QTest::newRow("4") << "player's turn" << QKeyCombination(Qt::Key_4) << 4 << false;
    }

    void noKeyActsTwice() {
        QFETCH(QString, state);
        QFETCH(QKeyCombination, key);
        QFETCH(int, discs);
        QFETCH(bool, analysis);
        Windows w;
        Into(w, state);
        w.Type(key.key(), key.keyboardModifiers());
        QTRY_VERIFY_WITH_TIMEOUT(w.Game().PlayerMayMove() && !w.Game().MakingMove(), 20000);
        QCOMPARE(w.Game().GameBoard().DiscCount(), discs);
        QCOMPARE(w.Child<QToolButton>("analysisButton")->isChecked(), analysis);
        QCOMPARE(w.Game().Level(), 2);
    }

    // A letter of the menu's keys typed on a focused step button is the menu's, and steps
    // nothing: A switches the analysis on.
    void aOnAFocusedStepButtonIsTheAnalysis() {
        Windows w;
        Into(w, "set-up");
        auto* up = w.Child<QPushButton>("levelUpButton");
        up->setFocus();
        QTest::keyClick(up, Qt::Key_A);
        QCOMPARE(w.Game().Level(), 2);
        QVERIFY(w.Child<QToolButton>("analysisButton")->isChecked());
    }

    // In the hall of fame's name field H and A are letters of the name: no hint, no analysis.
    void lettersInTheNameFieldStayLetters() {
        Windows w;
        Into(w, "won");
        QVERIFY(w.windows.OpenHallOfFame());
        auto* edit = w.windows.Child<QLineEdit>("nameEdit");
        QVERIFY(edit != nullptr && edit->isVisible());
        edit->setFocus();
        QTest::keyClicks(edit, "Hah");
        QCOMPARE(edit->text(), QString("Hah"));
        QCOMPARE(w.Game().BlinkingHintColumn(), 0);
        QVERIFY(!w.Child<QToolButton>("analysisButton")->isChecked());
    }
};

QTEST_MAIN(MenuBarTest)
#include "menu_bar_test.moc"
