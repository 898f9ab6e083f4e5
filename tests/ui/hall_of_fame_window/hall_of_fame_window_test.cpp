/*
 * Drives the hall-of-fame window as a player would, with keys and clicks, and checks the result in
 * four places: the table in memory, the widgets, the painted pixels and the file on disk. A test
 * usually fills connect4.hof in its own temporary directory, builds the windows over that
 * directory, puts the game in the fame state it needs and opens the window from the main one. The
 * file must be prepared before the opening, because the window reads it when shown. Pixel checks
 * share the geometry and colour helpers below, which count places and stripes from 1.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "halloffame/hall_of_fame.h"
#include "ui/drawing/fame_glyph.h"
#include "ui/drawing/fonts.h"
#include "ui/hall_of_fame_window/date.h"
#include "ui/hall_of_fame_window/hall_of_fame_window.h"
#include "ui/hall_of_fame_window/qt_hof_services.h"
#include "ui/support/hall_of_fame_windows.h"
#include "ui/support/pixels.h"

namespace {

using halloffame::HofRecordNumber;

const QRgb kWindowColor = qRgb(132, 171, 198);
// Indexed by place, so entry 0 only fills the gap before place 1. Entry 4 serves place 4 and those
// after it.
const QRgb kPlaceColors[] = {0, qRgb(255, 255, 166), qRgb(217, 217, 217), qRgb(255, 205, 0),
                             qRgb(252, 173, 228)};
const QPoint kTable(3, 88);  // the table box's top-left in the window
const QPoint kTitle(88, 8);  // the title box's

// Odd stripes are the lighter blue and even ones the darker, so stripe 1 is 170 and stripe 2 is
// 150.
QRgb Stripe(int n) {
    return n % 2 == 1 ? qRgb(0, 0, 170) : qRgb(0, 0, 150);
}

// Places 1 to 3 have a colour of their own; from 4 on the index is held at 4, so place 10 gives
// the same colour as place 4 and never reads past the array.
QRgb PlaceColor(int place) {
    return kPlaceColors[place < 4 ? place : 4];
}

// Stripe n of the table, in window coordinates.
QRect StripeRect(int n) {
    // Stripes lie 25 pixels apart but are 24 high, which leaves one row of window colour below
    // each. Stripe 1 starts at (28, 113) in the window and stripe 10 at (28, 338).
    return QRect(kTable + QPoint(25, 25 * n), QSize(469, 24));
}

}  // namespace

// QTest runs the private slots itself: initTestCase once, init before each test or table row, and
// a slot whose name ends in _data to supply the rows of the test it is named after. A new table
// test needs both slots, with column names that match its QFETCH lines.
class HallOfFameWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before the first window is built, so the fonts are settled before anything is
    // measured or painted.
    void initTestCase() { ui::RegisterFontSubstitutes(); }

    // Every test, and every row of a table, starts in a directory of its own.
    void init() {
        // Assigning the new directory destroys the previous one, which deletes its files, so no
        // connect4.hof passes from one row to the next.
        directory_ = std::make_unique<QTemporaryDir>();
        // A failure here makes QTest skip the test that follows, so no test runs with an unusable
        // path.
        QVERIFY(directory_->isValid());
    }

    // A clean win, the hall-of-fame button, a name typed and Enter: the entry at its rank in the
    // won game's strategy, dated today and written to the file; the entry locked, the cross on the
    // hall-of-fame button, the main window blocked while the window is shown.
    void aCleanWinEntersItsName() {
        // Each entry is strategy, name, level and moves. The three leave a gap for the new one:
        // level 3 in 7 moves belongs between Bert and Cor.
        test::WriteHallOfFame(Directory(),
                              {{2, "Anna", 5, 20}, {2, "Bert", 3, 5}, {2, "Cor", 2, 9}});
        test::HallOfFameWindows w(Directory());
        QVERIFY(w.ToSetUp());
        // Both changes are relative. The strategy 2 and level 3 expected below rest on a game that
        // starts at strategy 0 and level 2.
        w.Game().ChangeStrategy(+2);
        w.Game().ChangeLevel(+1);
        w.WinCleanGame();
        QCOMPARE(w.Game().CurrentFameState(), game::FameState::Winner);

        QVERIFY(w.OpenHallOfFame());
        QVERIFY(w.mainWindow.InputBlocked());
        auto* edit = w.Child<QLineEdit>("nameEdit");
        auto* add = w.Child<QPushButton>("addNameButton");
        QCOMPARE(w.hallOfFameWindow.ShownStrategy(), 2);
        QCOMPARE(w.Child<QLabel>("strategyDisplay")->text(), QString("2"));
        QVERIFY(!edit->isReadOnly());
        QVERIFY(edit->text().isEmpty());
        QVERIFY(add->isEnabled());
        // The focus arrives through the event loop once the window is active, so this waits for it
        // instead of comparing at once.
        QTRY_COMPARE(QApplication::focusWidget(), edit);

        QTest::keyClicks(edit, "Zo");
        // The ë goes in as a key event that carries its own text, since it lies outside the ASCII
        // that keyClicks types.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Ediaeresis, QString::fromUtf8("ë"),
                            Qt::NoModifier);
        QTest::keyClick(edit, Qt::Key_Return);

        // Level 3 in 7 moves ranks below (3, 5) and above (2, 9).
        const halloffame::HofRecord& entry =
            w.hallOfFameWindow.Table().Record(HofRecordNumber(2, 3));
        // The record stores ë as the single byte EB, as in Latin-1, not as the two bytes of UTF-8.
        // A comparison with a UTF-8 literal would fail.
        QCOMPARE(std::string(halloffame::HofName(entry)), std::string("Zo\xEB"));
        QCOMPARE(int(entry.level), 3);
        QCOMPARE(int(entry.moves), 7);
        // The date comes from the same calendar class the window uses, so the two numbers agree
        // exactly and need no tolerance.
        QCOMPARE(double(entry.date), ui::QtHofCalendar().Today());
        // Cor was third in the prepared file and must have moved down one place, not been
        // overwritten.
        QCOMPARE(std::string(
                     halloffame::HofName(w.hallOfFameWindow.Table().Record(HofRecordNumber(2, 4)))),
                 std::string("Cor"));
        // Text pixels in the exact place colour show that the row was repainted. Stripe 4 held no
        // entry before, so its colour proves that Cor was drawn again one row lower.
        QVERIFY(test::CountColor(w.Image(), PlaceColor(3), StripeRect(3)) > 0);
        QVERIFY(test::CountColor(w.Image(), PlaceColor(4), StripeRect(4)) > 0);

        // The file holds the entry: a table read afresh from it finds it.
        QCOMPARE(QFileInfo(QDir(Directory()).filePath("connect4.hof")).size(), qint64(2880));
        QCOMPARE(NameInFile(2, 3), std::string("Zo\xEB"));

        // The Dutch text means "no access". Its three leading spaces are part of what the field
        // shows and must match.
        QCOMPARE(edit->text(), QString("   geen toegang"));
        QVERIFY(edit->isReadOnly());
        QVERIFY(!add->isEnabled());
        QCOMPARE(w.Game().CurrentFameState(), game::FameState::Barred);
        // Both pictures are brought to RGB32 before comparing, because QImage equality would
        // otherwise also depend on their formats. The size asked of the icon must be the glyph's
        // own, as images of different sizes are never equal.
        const QImage glyph =
            w.Child<QPushButton>(w.mainWindow, "hallOfFameButton")->icon().pixmap(34, 34).toImage();
        QCOMPARE(
            glyph.convertToFormat(QImage::Format_RGB32),
            ui::FameGlyph(game::FameState::Barred).toImage().convertToFormat(QImage::Format_RGB32));

        // Browsing is allowed again; closing gives the main window back, and the next showing
        // is on the game's strategy with the entry locked.
        QTest::mouseClick(w.Child<QPushButton>("nextStrategyButton"), Qt::LeftButton);
        QCOMPARE(w.hallOfFameWindow.ShownStrategy(), 3);
        // Closing only hides the window here: the same object is shown again below, which is why
        // edit can still be used after it.
        w.hallOfFameWindow.close();
        QVERIFY(!w.hallOfFameWindow.isVisible());
        QVERIFY(!w.mainWindow.InputBlocked());
        QVERIFY(w.OpenHallOfFame());
        QCOMPARE(w.hallOfFameWindow.ShownStrategy(), 2);
        QCOMPARE(edit->text(), QString("   geen toegang"));
        // With the entry locked the focus goes to the next-strategy button, whereas a winner
        // started in the name field.
        QTRY_COMPARE(QApplication::focusWidget(), w.Child<QPushButton>("nextStrategyButton"));
        QTest::mouseClick(w.Child<QPushButton>("closeButton"), Qt::LeftButton);
        QVERIFY(!w.hallOfFameWindow.isVisible());
        QVERIFY(!w.mainWindow.InputBlocked());
        QVERIFY(w.messages.Messages().empty());
    }

    // Another copy of the game adds Bob while this window is open: the name added here is
    // ranked into the file among Bob, and the rows show what the file then holds.
    void anotherGamesEntryStaysAndIsShown() {
        test::WriteHallOfFame(Directory(), {{2, "Anna", 5, 20}});
        test::HallOfFameWindows w(Directory());
        QVERIFY(w.ToSetUp());
        w.Game().ChangeStrategy(+2);
        w.Game().ChangeLevel(+1);
        w.WinCleanGame();
        QVERIFY(w.OpenHallOfFame());
        // Bob reaches the file after the window has read it. A window that ranked Zo only against
        // its own copy would put it second, behind Anna; with the file read again, level 5, level
        // 4 and level 3 give Anna, Bob, Zo.
        test::WriteHallOfFame(Directory(), {{2, "Bob", 4, 15}});

        auto* edit = w.Child<QLineEdit>("nameEdit");
        QTest::keyClicks(edit, "Zo");
        QTest::keyClick(edit, Qt::Key_Return);

        const char* const names[] = {"Anna", "Bob", "Zo"};
        for (int place = 1; place <= 3; ++place) {
            const halloffame::HofRecord& entry =
                w.hallOfFameWindow.Table().Record(HofRecordNumber(2, place));
            QCOMPARE(std::string(halloffame::HofName(entry)), std::string(names[place - 1]));
            QVERIFY(test::CountColor(w.Image(), PlaceColor(place), StripeRect(place)) > 0);
        }
        // The window's rows could be right while the file had lost Bob, so the file is read
        // separately.
        QCOMPARE(NameInFile(2, 2), std::string("Bob"));
        QVERIFY(w.messages.Messages().empty());
    }

    // Two copies of the game on one file: the window shown again reads the file again, and shows
    // the winner the other copy added meanwhile.
    void aReopenedWindowShowsAnotherCopysWinner() {
        test::WriteHallOfFame(Directory(), {{0, "Anna", 5, 20}});
        test::HallOfFameWindows w(Directory());
        QVERIFY(w.ToSetUp());
        QVERIFY(w.OpenHallOfFame());
        QTest::mouseClick(w.Child<QPushButton>("closeButton"), Qt::LeftButton);
        QVERIFY(!w.hallOfFameWindow.isVisible());
        // Activation follows the close through the window system, so the test waits until the main
        // window is active before it opens the other one again.
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w.mainWindow; }));
        // Stripe 2 has no text yet. This makes the later check on it meaningful, as colour there
        // can only come from the second reading.
        QVERIFY(test::CountColor(w.Image(), PlaceColor(2), StripeRect(2)) == 0);

        // Level 6 ranks above Anna's level 5, so Bob takes place 1 and Anna moves to place 2. Both
        // rows must change, not just one be added at the end.
        test::WriteHallOfFame(Directory(), {{0, "Bob", 6, 15}});
        QVERIFY(w.OpenHallOfFame());
        const char* const names[] = {"Bob", "Anna"};
        for (int place = 1; place <= 2; ++place) {
            const halloffame::HofRecord& entry =
                w.hallOfFameWindow.Table().Record(HofRecordNumber(0, place));
            QCOMPARE(std::string(halloffame::HofName(entry)), std::string(names[place - 1]));
            QVERIFY(test::CountColor(w.Image(), PlaceColor(place), StripeRect(place)) > 0);
        }
        QVERIFY(w.messages.Messages().empty());
    }

    // A damaged file is set aside at the first showing, and the player told once where it went.
    void aDamagedFileIsToldWhereItWent() {
        QFile damaged(QDir(Directory()).filePath("connect4.hof"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // A hundred bytes cannot be a whole table, which takes 2880. The file is closed before the
        // windows exist, so the bytes are on disk when it is first read.
        damaged.write(QByteArray(100, 'x'));
        damaged.close();
        test::HallOfFameWindows w(Directory());
        QVERIFY(w.ToSetUp());
        QVERIFY(w.OpenHallOfFame());
        const QString aside = QDir(Directory()).filePath("connect4.hof.bad");
        QCOMPARE(w.messages.Texts(), QStringList{"beschadigde ere-galerij bewaard als " + aside});
        // The size shows that the damaged file itself was kept under the new name, not a fresh
        // table.
        QCOMPARE(QFileInfo(aside).size(), 100);

        QTest::mouseClick(w.Child<QPushButton>("closeButton"), Qt::LeftButton);
        QVERIFY(w.OpenHallOfFame());
        // The list still holds the one message from the first showing, so reopening reported
        // nothing.
        QCOMPARE(w.messages.Texts().size(), 1);
    }

    // Strategies run from 0 to 7, and a click at either end leaves the shown one as it is. A
    // winner who has not yet entered a name cannot browse at all, even from the middle: from 3 the
    // window stays on 3.
    void browsingStaysWithinTheStrategies_data() {
        QTest::addColumn<int>("strategy");
        QTest::addColumn<bool>("winner");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("shown");
        QTest::newRow("up from 3") << 3 << false << "nextStrategyButton" << 4;
        QTest::newRow("down from 5") << 5 << false << "previousStrategyButton" << 4;
        QTest::newRow("up from 7") << 7 << false << "nextStrategyButton" << 7;
        QTest::newRow("down from 0") << 0 << false << "previousStrategyButton" << 0;
        QTest::newRow("up refused to a winner") << 3 << true << "nextStrategyButton" << 3;
        QTest::newRow("down refused to a winner") << 5 << true << "previousStrategyButton" << 5;
    }
    // Strategy 4 alone has an entry: its first stripe is written only when 4 is shown.
    void browsingStaysWithinTheStrategies() {
        QFETCH(int, strategy);
        QFETCH(bool, winner);
        QFETCH(QString, button);
        QFETCH(int, shown);
        test::WriteHallOfFame(Directory(), {{4, "Dirk", 4, 15}});
        test::HallOfFameWindows w(Directory());
        QVERIFY(w.ToSetUp());
        w.Game().ChangeStrategy(strategy);
        // Sets the state directly, so the row needs no played game. The other rows keep the state
        // the game starts with.
        if (winner) w.Game().SetFameState(game::FameState::Winner);
        QVERIFY(w.OpenHallOfFame());

        QTest::mouseClick(w.Child<QPushButton>(qPrintable(button)), Qt::LeftButton);
        QCOMPARE(w.hallOfFameWindow.ShownStrategy(), shown);
        QCOMPARE(w.Child<QLabel>("strategyDisplay")->text(), QString::number(shown));
        // Compares two truths: place colour must be present when 4 is shown and absent otherwise.
        // This catches a display number that changes without the rows following it.
        QCOMPARE(test::CountColor(w.Image(), PlaceColor(1), StripeRect(1)) > 0, shown == 4);
    }

    // The shaded title, the rings, the headings, the stripes with the window's colour between
    // them, and three entries in their place colours over ten stripes.
    void theTableIsDrawnInItsColours() {
        test::WriteHallOfFame(Directory(),
                              {{0, "Anna", 5, 20}, {0, "Bert", 4, 12}, {0, "Cor", 3, 8}});
        test::HallOfFameWindows w(Directory());
        QVERIFY(w.ToSetUp());
        QVERIFY(w.OpenHallOfFame());
        const QImage image = w.Image();

        // Every pixel of the title is the window's colour or its row's shade, none black; its
        // last rows, from window row 65 on, hold the tops of the headings.
        const auto shade = [](int y) { return qRgb(255, 255 - 5 * std::abs(29 - y), 0); };
        const QRect title(kTitle, QSize(385, 65 - kTitle.y()));
        // The positions handed to the check are in window coordinates, so the title's top is taken
        // off to find the row's shade. Exact matching also rules out smoothed letter edges, whose
        // blended colours would be neither of the two.
        QCOMPARE(test::FirstMisfit(image, title,
                                   [&](QPoint at, QRgb pixel) {
                                       return pixel == kWindowColor ||
                                              pixel == shade(at.y() - kTitle.y());
                                   }),
                 QString());
        // A title that was never painted would pass the check above, being all window colour.
        // Counting the shaded pixels row by row closes that gap.
        int shaded = 0;
        for (int y = 0; y < title.height(); ++y) {
            shaded += test::CountColor(image, shade(y),
                                       QRect(kTitle + QPoint(0, y), QSize(title.width(), 1)));
        }
        QVERIFY(shaded > 1000);
        QVERIFY(test::CountColor(image, qRgb(255, 255, 0),
                                 QRect(kTitle + QPoint(0, 29), QSize(385, 1))) > 0);

        // The inner ring touches the stripes: these start at column 25 and are 469 wide, so the
        // ring is met at column 24 on the left and 494 on the right. The outer points lie on the
        // box's edges, columns 0 and 517 and rows 0 and 299.
        const struct {
            QPoint at;  // in the table
            QRgb color;
        } rings[] = {
            {{0, 0}, qRgb(0, 120, 255)},     {{250, 0}, qRgb(0, 120, 255)},
            {{0, 150}, qRgb(0, 120, 255)},   {{517, 150}, qRgb(0, 125, 255)},
            {{250, 299}, qRgb(0, 125, 255)}, {{24, 150}, qRgb(0, 240, 255)},
            {{494, 150}, qRgb(0, 240, 255)}, {{250, 24}, qRgb(0, 240, 255)},
            {{250, 276}, qRgb(0, 240, 255)},
        };
        for (const auto& ring : rings)
            QCOMPARE(image.pixel(kTable + ring.at), ring.color);

        // Looks for the headings' colour just above the table box, which begins at window row 88.
        QVERIFY(test::CountColor(image, qRgb(255, 212, 0), QRect(60, 65, 250, 20)) > 0);

        for (int n = 1; n <= 10; ++n) {
            const QRect stripe = StripeRect(n);
            // The corners are free of text, so they show the stripe's own colour and pin its exact
            // extent. The row below the bottom left corner must already be window colour.
            QCOMPARE(image.pixel(stripe.topLeft()), Stripe(n));
            QCOMPARE(image.pixel(stripe.bottomRight()), Stripe(n));
            QCOMPARE(image.pixel(stripe.bottomLeft() + QPoint(0, 1)), kWindowColor);
            if (n <= 3) {
                QVERIFY2(test::CountColor(image, PlaceColor(n), stripe) > 0,
                         qPrintable(QString::number(n)));
            } else {
                // A place without an entry must be plain throughout: all 469 * 24 = 11256 pixels
                // have the stripe's colour.
                QCOMPARE(test::CountColor(image, Stripe(n), stripe),
                         stripe.width() * stripe.height());
            }
        }
        QVERIFY(w.messages.Messages().empty());
    }

    // A full strategy: places 4 to 10 share one colour, and browsing wipes the stripes.
    void placesFourToTenShareTheirColour() {
        // Anna is alone in strategy 0, so stripe 2 is empty there but filled in strategy 1. Ten
        // Evas of one level, in 10 to 19 moves, fill places 1 to 10 of strategy 1.
        std::vector<test::HofEntry> entries = {{0, "Anna", 5, 20}};
        for (int i = 0; i < 10; ++i)
            entries.push_back({1, "Eva", 8, 10 + i});
        test::WriteHallOfFame(Directory(), entries);
        test::HallOfFameWindows w(Directory());
        QVERIFY(w.ToSetUp());
        QVERIFY(w.OpenHallOfFame());
        QTest::mouseClick(w.Child<QPushButton>("nextStrategyButton"), Qt::LeftButton);
        for (int n = 1; n <= 10; ++n) {
            QVERIFY2(test::CountColor(w.Image(), PlaceColor(n), StripeRect(n)) > 0,
                     qPrintable(QString::number(n)));
        }
        QTest::mouseClick(w.Child<QPushButton>("previousStrategyButton"), Qt::LeftButton);
        // Back at strategy 0, one leftover pixel of the second Eva would make this count fall
        // short.
        QCOMPARE(test::CountColor(w.Image(), Stripe(2), StripeRect(2)), 469 * 24);
    }

    // Day 0 is 30 December 1899, and whole days from -693593 to 2958465 are shown. The fraction is
    // cut towards zero: -693593.9 is still 1 January 0001, while rounding down would put it
    // outside. The last rows matter because turning such doubles into an integer is undefined in
    // C++, and because NaN compares false with both limits, so a test for "too low or too high"
    // would let it through.
    void datesOutsideTheCalendarAreLeftBlank_data() {
        QTest::addColumn<double>("date");
        QTest::addColumn<QString>("text");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double infinity = std::numeric_limits<double>::infinity();
        QTest::newRow("day 0") << 0.0 << "12/30/99";
        QTest::newRow("time of day ignored") << 45658.75 << "1/1/25";
        QTest::newRow("1 January 0001") << -693593.0 << "1/1/01";
        QTest::newRow("its whole part") << -693593.9 << "1/1/01";
        QTest::newRow("the day before") << -693594.0 << "";
        QTest::newRow("31 December 9999") << 2958465.9 << "12/31/99";
        QTest::newRow("the day after") << 2958466.0 << "";
        QTest::newRow("huge") << 1e300 << "";
        QTest::newRow("infinite") << -infinity << "";
        QTest::newRow("not a number") << nan << "";
    }
    void datesOutsideTheCalendarAreLeftBlank() {
        QFETCH(double, date);
        QFETCH(QString, text);
        // The format is passed in, so the expected texts do not depend on the machine's locale.
        // Its two-digit year is why year 1 reads as 01.
        QCOMPARE(ui::HofDateText(date, "M/d/yy"), text);
    }

    // The Dutch texts say that the hall of fame cannot be written and cannot be read. A missing
    // directory gives only the first and a directory in the file's place only the second, so each
    // row expects exactly one message.
    void fileFailuresReachTheMessageBox_data() {
        QTest::addColumn<bool>("fileIsDirectory");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("no such directory")
            << false << QStringList{"kan ere-galerij niet schrijven"};
        QTest::newRow("the file is a directory")
            << true << QStringList{"kan ere-galerij niet lezen"};
    }
    // The messages come at the first showing, over the window, titled with its caption; the
    // window goes on, and a name added afterwards is shown though it is never written.
    void fileFailuresReachTheMessageBox() {
        QFETCH(bool, fileIsDirectory);
        QFETCH(QStringList, texts);
        QDir start(Directory());
        if (fileIsDirectory) {
            // A directory with the file's own name makes reading fail without touching
            // permissions.
            QVERIFY(start.mkdir("connect4.hof"));
        } else {
            start.setPath(start.filePath("missing"));
        }
        test::HallOfFameWindows w(start.path());
        QVERIFY(w.ToSetUp());
        w.Game().SetFameState(game::FameState::Winner);
        QVERIFY(w.OpenHallOfFame());
        QCOMPARE(w.messages.Texts(), texts);
        for (const auto& message : w.messages.Messages()) {
            QCOMPARE(message.title, QString("ere - galerij"));
            QCOMPARE(message.owner, &w.hallOfFameWindow);
        }

        auto* edit = w.Child<QLineEdit>("nameEdit");
        QTest::keyClicks(edit, "Ida");
        QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
        // The list is unchanged, so adding the name reported nothing beyond what the first showing
        // had told.
        QCOMPARE(w.messages.Texts(), texts);
        QVERIFY(test::CountColor(w.Image(), PlaceColor(1), StripeRect(1)) > 0);
        QCOMPARE(edit->text(), QString("   geen toegang"));
    }

    // The rows tell who gets the key. A winner's Enter is taken before the field sees it, even
    // when the field is empty and nothing is added. A focused button is clicked instead: Jan is
    // typed but not entered, and the window closes. Without a winner the key reaches the field,
    // which reports it once.
    void enterAddsTheNameWhenNoButtonHasTheFocus_data() {
        QTest::addColumn<bool>("winner");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("added");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("editReturns");  // Enter keys that reached the field itself
        QTest::newRow("Return in an empty field")
            << true << ""
            << "nameEdit" << int(Qt::Key_Return) << false << true << 0;
        QTest::newRow("Enter in the field")
            << true << "Jan"
            << "nameEdit" << int(Qt::Key_Enter) << true << true << 0;
        QTest::newRow("Return on a focused button clicks it")
            << true << "Jan"
            << "closeButton" << int(Qt::Key_Return) << false << false << 0;
        QTest::newRow("Return without a winner passes on")
            << false << ""
            << "nameEdit" << int(Qt::Key_Return) << false << true << 1;
    }
    void enterAddsTheNameWhenNoButtonHasTheFocus() {
        QFETCH(bool, winner);
        QFETCH(QString, text);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, added);
        QFETCH(bool, shown);
        QFETCH(int, editReturns);
        test::HallOfFameWindows w(Directory());
        QVERIFY(w.ToSetUp());
        if (winner) w.Game().SetFameState(game::FameState::Winner);
        QVERIFY(w.OpenHallOfFame());
        auto* edit = w.Child<QLineEdit>("nameEdit");
        QSignalSpy returns(edit, &QLineEdit::returnPressed);
        // Without a winner the field is locked and shows its own text, so nothing is typed.
        if (winner) QTest::keyClicks(edit, text);
        QWidget* target = w.Child<QWidget>(qPrintable(focus));
        target->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), target);

        QTest::keyClick(target, Qt::Key(key));
        // The game is still at strategy 0 and the table is empty, so a new entry can only land in
        // record 1. A level of 0 marks a place that has no entry.
        QCOMPARE(w.hallOfFameWindow.Table().Record(1).level != 0, added);
        const game::FameState before = winner ? game::FameState::Winner : game::FameState::Eligible;
        QCOMPARE(w.Game().CurrentFameState(), added ? game::FameState::Barred : before);
        QCOMPARE(w.hallOfFameWindow.isVisible(), shown);
        QCOMPARE(int(returns.count()), editReturns);
        // Adding a name locks the field but must not move the focus from it. When the window has
        // closed there is no focus to check.
        if (shown) QTRY_COMPARE(QApplication::focusWidget(), target);
    }

    // The settings of the window and of its name field that the user meets.
    void windowAndNameFieldSettings() {
        test::HallOfFameWindows w(Directory());
        QVERIFY(w.ToSetUp());
        // As a winner the field accepts typing, which the length and selection checks below need.
        w.Game().SetFameState(game::FameState::Winner);
        QVERIFY(w.OpenHallOfFame());
        QCOMPARE(w.hallOfFameWindow.windowTitle(), QString("ere - galerij"));
        QCOMPARE(w.hallOfFameWindow.size(), QSize(632, 440));
        // Equal smallest and largest sizes mean the user cannot resize the window.
        QCOMPARE(w.hallOfFameWindow.minimumSize(), w.hallOfFameWindow.maximumSize());
        QVERIFY(!(w.hallOfFameWindow.windowFlags() &
                  (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        // The controls that take the focus, in the order Tab visits them.
        QStringList order;
        QWidget* widget = w.Child<QWidget>("addNameButton");
        // The chain also holds widgets that Tab passes over, such as labels, so the inner loop
        // skips to the next one that accepts it. The step in the for line first leaves the widget
        // just recorded; without it the same name would be listed five times.
        for (int i = 0; i < 5; ++i, widget = widget->nextInFocusChain()) {
            while (!(widget->focusPolicy() & Qt::TabFocus))
                widget = widget->nextInFocusChain();
            order.append(widget->objectName());
        }
        QCOMPARE(order, QStringList({"addNameButton", "previousStrategyButton",
                                     "nextStrategyButton", "closeButton", "nameEdit"}));

        auto* edit = w.Child<QLineEdit>("nameEdit");
        QTest::keyClicks(edit, "abcdefghijklmnopqrstu");
        // Of the 21 letters typed the field keeps the first 17, a to q.
        QCOMPARE(edit->text(), QString("abcdefghijklmnopq"));
        // Tabbing into the field leaves its text unselected; a selection outlives the focus.
        QTest::keyClick(edit, Qt::Key_Tab);
        // The name field is last in the order, so Tab wraps round to the first button and Backtab
        // comes back.
        QCOMPARE(QApplication::focusWidget(), w.Child<QWidget>("addNameButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), edit);
        // A plain QLineEdit selects all its text when Tab brings the focus and drops the selection
        // when the focus moves on. The field departs from both, so replacing it with a plain one
        // fails here and below.
        QVERIFY(!edit->hasSelectedText());
        edit->setSelection(2, 3);
        w.Child<QWidget>("closeButton")->setFocus();
        // Three characters from index 2 of "abcdefghijklmnopq" are "cde".
        QCOMPARE(edit->selectedText(), QString("cde"));
    }

  private:
    QString Directory() const { return directory_->path(); }

    // The name at `place` of `strategy` in the file, as a table loaded afresh from it reads it.
    std::string NameInFile(int strategy, int place) const {
        // A separate table object is used so that the answer comes from the disk and not from the
        // window's memory. The name is copied into a string before that table goes out of scope.
        test::NoHofMessages noMessages;
        ui::QtHofCalendar calendar;
        halloffame::HallOfFame reread(noMessages, calendar, Directory().toStdString());
        reread.LoadHallOfFame();
        return std::string(halloffame::HofName(reread.Record(HofRecordNumber(strategy, place))));
    }

    // Held by pointer because a QTemporaryDir cannot be reassigned. It is empty until init has
    // run, so Directory() may only be called from a test.
    std::unique_ptr<QTemporaryDir> directory_;
};

// Starts a QApplication, which widgets need, and so requires a platform plugin to run on.
QTEST_MAIN(HallOfFameWindowTest)
#include "hall_of_fame_window_test.moc"
