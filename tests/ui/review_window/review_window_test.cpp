// The review window: its sentences in both languages, the list of moves and the board of the
// chosen row, the arrow keys, and the review asked for from the main window, which leaves the
// game as it was.

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTranslator>

#include "ui/drawing/fonts.h"
#include "ui/main_window/menu_bar.h"
#include "ui/review_window/review_text.h"
#include "ui/review_window/review_window.h"
#include "ui/support/damaged_book.h"
#include "ui/support/main_window_fixture.h"

namespace {

// A review of `count` discs, all kept but those given: (index, before, after, best columns
// from 1).
struct Mistake {
    // Counted from 0: even indices belong to the side that began, odd ones to the other, so index
    // 12 is the first side's 12 / 2 + 1 = 7th disc.
    std::size_t index;
    // The values are seen from the side that plays the disc: above 0 a win, 0 a draw, below 0 a
    // loss. The further from 0, the sooner the game ends.
    int before;
    int after;
    std::vector<int> best;
};

// The discs need not form a playable game. Each index in `mistakes` must be below `count`, as
// nothing here checks it.
engine::GameReview ReviewWith(std::size_t count, const std::vector<Mistake>& mistakes) {
    engine::GameReview review;
    // Discs that no mistake touches keep the values of a fresh entry, which a row shows as "== →
    // ==, goed".
    review.discs.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        review.discs[i].column = static_cast<int>(i % 7);
    for (const Mistake& mistake : mistakes) {
        engine::ReviewedDisc& disc = review.discs[mistake.index];
        // Columns are stored from 0, so every mistake made here reads as column 2 in the expected
        // texts.
        disc.column = 1;
        disc.before = mistake.before;
        disc.after = mistake.after;
        for (const int column : mistake.best)
            disc.best.push_back(column - 1);
        // The engine derives the mark from the two values, so the sentences are tested against its
        // own grading and not against a mark chosen by the test.
        disc.mark = engine::MarkOf(mistake.before, mistake.after);
    }
    return review;
}

}  // namespace

// QTest runs the private slots in order, and a slot ending in _data supplies the rows of its
// namesake. The fixture's main window serves only the last two tests; the others call the text
// functions or make a review window of their own.
class ReviewWindowTest : public QObject, public test::MainWindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { ui::RegisterFontSubstitutes(); }
    // Runs after every test and every data row, so no main window is carried over to the next one.
    void cleanup() { mainWindow_.reset(); }

    // All rows describe the same review; only the language, the number of players and who began
    // differ. The values of a row must follow the order in which the columns are added.
    void theSummaryNamesEachSidesFirstDecisiveMistake_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("twoPlayers");
        QTest::addColumn<bool>("blueBegan");
        QTest::addColumn<QString>("summary");
        // Disc 13 is the first side's 7th, disc 6 the second side's 3rd.
        QTest::newRow("Dutch, the player began") << false << false << true
                                                 << "Je 7e schijf, in kolom 2, maakte van een "
                                                    "winst een verlies; kolom 4 hield de winst.";
        QTest::newRow("English, the player began")
            << true << false << true
            << "Your 7th disc, in column 2, turned a win into a loss; column 4 kept the win.";
        // With the computer first, the player owns the odd indices, so the mistake at index 5 is
        // the player's disc 5 / 2 + 1 = 3.
        QTest::newRow("English, the computer began")
            << true << false << false
            << "Your 3rd disc, in column 2, turned a draw into a loss; column 3 or 5 kept the "
               "draw.";
        QTest::newRow("Dutch, two players")
            << false << true << true
            << "De 7e schijf van blauw, in kolom 2, maakte van een winst een verlies; kolom 4 "
               "hield de winst.\nDe 3e schijf van rood, in kolom 2, maakte van een gelijkspel "
               "een verlies; kolom 3 of 5 hield het gelijkspel.";
        // Blue's sentence comes first even when red began; only the discs change sides.
        QTest::newRow("English, two players, red began")
            << true << true << false
            << "Blue's 3rd disc, in column 2, turned a draw into a loss; column 3 or 5 kept the "
               "draw.\nRed's 7th disc, in column 2, turned a win into a loss; column 4 kept the "
               "win.";
    }
    void theSummaryNamesEachSidesFirstDecisiveMistake() {
        QFETCH(bool, english);
        QFETCH(bool, twoPlayers);
        QFETCH(bool, blueBegan);
        QFETCH(QString, summary);
        // Set before the summary is built, because the sentences are translated while they are put
        // together.
        InLanguage(english);
        // A slower win before either mistake is no decisive one.
        const engine::GameReview review =
            ReviewWith(20, {{2, 5, 3, {1}}, {5, 0, -2, {3, 5}}, {12, 1, -3, {4}}});
        QCOMPARE(ui::ReviewSummary(review, {twoPlayers, blueBegan}), summary);
        // Later tests expect the Dutch texts, so the translator is taken out again.
        InLanguage(false);
    }

    void theSummarySaysWhenNoDiscChangedTheOutcome() {
        // From 3 to 1 is a slower win but still a win, so the outcome stands. Index 4 belongs to
        // the side that began, which is the player in the first check below.
        const engine::GameReview review = ReviewWith(9, {{4, 3, 1, {2}}});
        QCOMPARE(ui::ReviewSummary(review, {false, true}),
                 QString("Geen van je schijven veranderde de uitslag."));
        QCOMPARE(ui::ReviewSummary(review, {true, true}),
                 QString("Geen schijf van blauw veranderde de uitslag.\n"
                         "Geen schijf van rood veranderde de uitslag."));
        InLanguage(true);
        // Here the computer began: the slower win at index 4 is the computer's, and the player's
        // discs hold no mistake at all.
        QCOMPARE(ui::ReviewSummary(review, {false, false}),
                 QString("None of your discs changed the outcome."));
        InLanguage(false);
    }

    // 11, 12 and 13 take "th" although they end in 1, 2 and 3, while 21 goes back to "st".
    void theOrdinalsOfEnglish_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("ordinal");
        for (const auto& [disc, text] : std::vector<std::pair<int, const char*>>{{1, "1st"},
                                                                                 {2, "2nd"},
                                                                                 {3, "3rd"},
                                                                                 {4, "4th"},
                                                                                 {11, "11th"},
                                                                                 {12, "12th"},
                                                                                 {13, "13th"},
                                                                                 {21, "21st"}}) {
            // Turns the n-th disc of the side that began into its index in the game: disc 21 is at
            // 2 * 20 = 40.
            QTest::newRow(text) << 2 * (disc - 1) << QString(text);
        }
    }
    void theOrdinalsOfEnglish() {
        QFETCH(int, index);
        QFETCH(QString, ordinal);
        InLanguage(true);
        // The review ends with the mistake itself. From 1 to 0 turns a win into a draw, which is
        // decisive, so the summary has to name this disc.
        const engine::GameReview review = ReviewWith(
            static_cast<std::size_t>(index + 1), {{static_cast<std::size_t>(index), 1, 0, {4}}});
        QVERIFY2(ui::ReviewSummary(review, {false, true}).startsWith("Your " + ordinal + " disc"),
                 qPrintable(ui::ReviewSummary(review, {false, true})));
        InLanguage(false);
    }

    void aRowShowsTheValuesAsTheAnalysisDoes() {
        // On the empty board the first player wins with its last disc; a disc beside loses.
        const engine::GameReview review = ReviewWith(1, {{0, 1, -2, {4}}});
        // The row index counts from 0 and is shown from 1. For this first disc the number after W
        // or V is 22 less the size of the value: 1 gives W21, -2 gives V20.
        QCOMPARE(ui::ReviewRow(review, 0, {false, true}),
                 QString("1. jij in kolom 2: W21 → V20, winst weggegeven (beste: 4)"));
        // Index 1 is the second side's disc, red here as blue began. A good disc gets no list of
        // best columns.
        QCOMPARE(ui::ReviewRow(ReviewWith(2, {}), 1, {true, true}),
                 QString("2. rood in kolom 2: == → ==, goed"));
    }

    // The smaller mark says which way the outcome moved: a win later, a loss sooner.
    void aRowSaysWhetherAWinCameLaterOrALossSooner_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("row");
        // A win going from 3 to 1 moves from the 19th disc to the 21st, so it comes later; a loss
        // going from -1 to -3 moves from the 21st to the 19th, so it comes sooner.
        QTest::newRow("Dutch, a slower win")
            << false << 3 << 1 << "1. jij in kolom 2: W19 → W21, trager (beste: 4)";
        QTest::newRow("Dutch, a quicker loss")
            << false << -1 << -3 << "1. jij in kolom 2: V21 → V19, sneller verloren (beste: 4)";
        QTest::newRow("English, a slower win")
            << true << 3 << 1 << "1. you in column 2: W19 → W21, slower (best: 4)";
        QTest::newRow("English, a quicker loss")
            << true << -1 << -3 << "1. you in column 2: V21 → V19, quicker loss (best: 4)";
    }
    void aRowSaysWhetherAWinCameLaterOrALossSooner() {
        QFETCH(bool, english);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, row);
        InLanguage(english);
        const engine::GameReview review = ReviewWith(1, {{0, before, after, {4}}});
        QCOMPARE(ui::ReviewRow(review, 0, {false, true}), row);
        InLanguage(false);
    }

    // The game of 1212121 from the window: the player's first disc threw the win away.
    void theWindowListsTheMovesAndShowsTheChosenRow() {
        ui::ReviewWindow window(nullptr);
        // An empty reason means that the window can review; the steps below depend on it.
        QCOMPARE(window.UnavailableReason(), QString());
        // Columns are passed from 0, so the game 1212121 alternates between 0 and 1.
        window.Review({0, 1, 0, 1, 0, 1, 0}, {false, true});
        QVERIFY(window.isVisible());
        // The result comes after Review has returned, so the event loop is kept running until it
        // is there, for 20 seconds at most.
        QTRY_VERIFY_WITH_TIMEOUT(window.Result().has_value(), 20000);
        auto* moves = window.findChild<QListWidget*>("reviewMoves");
        QCOMPARE(moves->count(), 7);
        QCOMPARE(window.ChosenRow(), 0);
        QCOMPARE(
            window.findChild<QLabel*>("reviewSummary")->text(),
            QString("Je 1e schijf, in kolom 1, maakte van een winst een verlies; kolom 4 hield "
                    "de winst."));
        // Right and Down both go one row forward.
        QTest::keyClick(moves, Qt::Key_Right);
        QCOMPARE(window.ChosenRow(), 1);
        QTest::keyClick(moves, Qt::Key_Down);
        QCOMPARE(window.ChosenRow(), 2);
        // Three steps back from row 2 end at row 0: the last one finds no earlier row and does not
        // wrap round to the end.
        QTest::keyClick(moves, Qt::Key_Left);
        QTest::keyClick(moves, Qt::Key_Left);
        QTest::keyClick(moves, Qt::Key_Left);
        QCOMPARE(window.ChosenRow(), 0);
    }

    // A review asked for again replaces the one under way; closing ends the work.
    void aNewReviewReplacesTheOldAndClosingStopsIt() {
        ui::ReviewWindow window(nullptr);
        window.Review({3, 3, 3}, {false, true});
        // Asked for without waiting for the first. The games differ in length, so the two discs of
        // the result show which one was reviewed.
        window.Review({3, 3}, {true, false});
        QTRY_VERIFY_WITH_TIMEOUT(window.Result().has_value(), 20000);
        QCOMPARE(window.Result()->discs.size(), std::size_t{2});
        window.Review({3, 3, 3, 3}, {false, true});
        window.close();
        // Checked without running the event loop in between: the work must have ended by the time
        // close() returns.
        QVERIFY(!window.Working());
    }

    void theMainWindowsEntryReviewsTheGameAndLeavesItToGoOn() {
        QVERIFY(ShowNewWindow());
        StartGame();
        QAction& entry = Child<ui::MenuBar>("menuBar")->Action(ui::MenuEntry::Review);
        QTest::keyClick(mainWindow_.get(), Qt::Key_R, Qt::ControlModifier);
        QVERIFY2(mainWindow_->Review() == nullptr, "no disc yet: nothing to review");
        QVERIFY(!entry.isEnabled());
        // Two discs give the review something to work on, and the game may still count for the
        // hall of fame.
        LoadMoves("34", false);
        QCOMPARE(Game().CurrentFameState(), game::FameState::Eligible);
        QTest::keyClick(mainWindow_.get(), Qt::Key_R, Qt::ControlModifier);
        ui::ReviewWindow* review = mainWindow_->Review();
        QVERIFY(review != nullptr);
        QVERIFY(review->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(review->Result().has_value(), 20000);
        QCOMPARE(review->Result()->discs.size(), std::size_t{2});
        // The player's disc beside the centre threw the win away, to a draw.
        QCOMPARE(review->Result()->discs[0].mark, engine::ReviewMark::WinLost);
        // Asking for a review costs the game its place in the hall of fame, but the turn and the
        // discs stay as they were.
        QCOMPARE(Game().CurrentFameState(), game::FameState::Barred);
        QVERIFY(Game().PlayerMayMove());
        QCOMPARE(Board().DiscCount(), 2);
        ClickColumn(4);
        // Four discs are the two loaded, the player's in column 4 and the computer's answer, so
        // the game really goes on.
        QTRY_COMPARE_WITH_TIMEOUT(Board().DiscCount(), 4, 20000);
    }

    // Without the book the entry is greyed, its tooltip says why, and Ctrl+R does nothing.
    void withoutTheBookTheReviewIsGreyed() {
        // Must come before the windows, which look for the book when they are made.
        const test::DamagedBook book;
        QVERIFY(ShowNewWindow());
        StartGame();
        // With discs on the board, an empty game cannot be the reason for the greyed entry.
        LoadMoves("44", false);
        QTest::keyClick(mainWindow_.get(), Qt::Key_R, Qt::ControlModifier);
        // Made directly, as the main window opens none without the book.
        ui::ReviewWindow window(nullptr);
        QAction& entry = Child<ui::MenuBar>("menuBar")->Action(ui::MenuEntry::Review);
        QVERIFY(!entry.isEnabled());
        QVERIFY2(entry.toolTip().startsWith("terugblik niet beschikbaar: " + book.Reason()),
                 qPrintable(entry.toolTip()));
        QVERIFY(mainWindow_->Review() == nullptr);
        // The window made without the book says so in place of a review.
        window.Review({3, 3}, {false, true});
        QVERIFY(!window.Working());
        QVERIFY(!window.Result());
        QCOMPARE(window.findChild<QLabel*>("reviewSummary")->text(), window.UnavailableReason());
    }

  private:
    // The game's texts in English, or as they are written, in Dutch.
    void InLanguage(bool english) {
        // The translator is loaded anew at each switch; a failed load fails the test and installs
        // nothing.
        if (english) {
            QVERIFY(english_.load(":/i18n/kolomix_en"));
            QCoreApplication::installTranslator(&english_);
        } else {
            QCoreApplication::removeTranslator(&english_);
        }
    }

    // A member because the application keeps only a pointer to it, so it must outlive the call
    // that installs it.
    QTranslator english_;
};

QTEST_MAIN(ReviewWindowTest)
#include "review_window_test.moc"
