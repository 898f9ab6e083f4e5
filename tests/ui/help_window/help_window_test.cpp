/*
 * Checks the help window from its stored text to its behaviour on screen. Plain help lines are
 * read from the source tree and compared with the scrambled items in the program and with what an
 * opened window shows; other tests hand the window small items made by Scrambled. A window test
 * builds a FakeMainWindow, passes it to a HelpWindow and calls Open, because the text view stays
 * empty until the window is shown. The fake's counters then tell whether hiding, closing, losing
 * activation or destruction gave control back.
 */
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QHideEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <memory>

#include "ui/drawing/fonts.h"
#include "ui/help_window/help_code.h"
#include "ui/help_window/help_items.h"
#include "ui/help_window/help_window.h"
#include "ui/main_window_access.h"

namespace {

// The main window as the help window sees it: a window of the program that counts how often it
// was given control back.
class FakeMainWindow : public QWidget, public ui::MainWindowAccess {
  public:
    FakeMainWindow() { setWindowTitle("main"); }
    void DisableMainWindow() override { ++disables; }
    void EnableMainWindow() override { ++enables; }
    void DropActivatingClick() override {}

    int disables = 0;
    // A count rather than a flag, so that a test can tell a hand-back made twice from one made
    // once.
    int enables = 0;
};

// The stored item for a help line of Latin-1 characters.
QString Scrambled(const QString& line) {
    QString stored;
    // The start value does not matter to the tests: unscrambling is given only the stored pair, so
    // the filler must drop out of the result.
    std::uint16_t filler = 0x2B7;
    for (const QChar c : line) {
        const ui::HelpCharPair pair =
            ui::ScrambleHelpChar(static_cast<std::uint8_t>(c.unicode()), filler);
        // Moves the filler on for each character. The product is worked out as an int and cut back
        // to 16 bits: 695 gives 695 * 75 + 74 = 52199, and that gives 3914999, which is kept as
        // 48375.
        filler = static_cast<std::uint16_t>(filler * 75 + 74);
        stored += QChar::fromLatin1(pair.first);
        stored += QChar::fromLatin1(pair.second);
    }
    return stored;
}

// The plain help text in `language` as the repository keeps it, one string per line.
QStringList PlainHelpLines(ui::Language language = ui::Language::Dutch) {
    QFile file(language == ui::Language::English
                   ? QStringLiteral(KOLOMIX_SOURCE_DIR "/ui/help_window/help_en.txt")
                   : QStringLiteral(KOLOMIX_SOURCE_DIR "/ui/help_window/help.txt"));
    // An unreadable file gives an empty list, which helpTextRoundTripsThroughTheBuild catches by
    // asking for more than 20 lines.
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(file.readAll());
    // Without this, split would give an extra empty string for the newline that ends the last
    // line: "a\nb\n" would become three lines. Only one newline is cut, so a blank line closing
    // the text itself is kept.
    if (text.endsWith('\n')) text.chop(1);
    return text.split('\n');
}

QPlainTextEdit* TextView(const ui::HelpWindow& helpWindow) {
    return helpWindow.findChild<QPlainTextEdit*>("textView");
}

// Shows the help window as the main window's info button does and waits until it is active.
bool Open(ui::HelpWindow& helpWindow) {
    helpWindow.show();
    // The activation tests depend on this wait, as a window that never became active cannot lose
    // activation. It gives false when the time runs out, and the callers pass that to QVERIFY.
    return QTest::qWaitForWindowActive(&helpWindow);
}

// A row for each help text.
void LanguageRows() {
    QTest::addColumn<ui::Language>("language");
    QTest::newRow("Dutch") << ui::Language::Dutch;
    QTest::newRow("English") << ui::Language::English;
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this once before the other tests, so the substitutes are registered before a
    // window is built or a line is measured.
    void initTestCase() { ui::RegisterFontSubstitutes(); }

    void schemeRoundTripsEveryByteWhateverTheFiller() {
        for (const std::uint16_t filler : {0x0000, 0xFFFF, 0x5A5A, 0xA5A5, 0x0F0F}) {
            for (int c = 0; c < 256; ++c) {
                const ui::HelpCharPair pair = ui::ScrambleHelpChar(std::uint8_t(c), filler);
                // '?' to '~' is a range of 64 characters, or six bits each. A pair can thus carry
                // twelve bits: the eight of the byte and four to spare.
                for (const char stored : {pair.first, pair.second}) {
                    QVERIFY2(stored >= '?' && stored <= '~', "stored characters are printable");
                }
                QCOMPARE(
                    ui::UnscrambleHelpChar(std::uint8_t(pair.first), std::uint8_t(pair.second)),
                    std::uint8_t(c));
            }
        }
    }

    void helpTextRoundTripsThroughTheBuild_data() { LanguageRows(); }
    void helpTextRoundTripsThroughTheBuild() {
        QFETCH(ui::Language, language);
        const QStringList plain = PlainHelpLines(language);
        const std::span<const std::string_view> items = language == ui::Language::English
                                                            ? ui::ScrambledEnglishHelpItems()
                                                            : ui::ScrambledHelpItems();
        QVERIFY(plain.size() > 20);
        // Has to come before the loop, which indexes the items by the number of plain lines; a
        // failed QCOMPARE leaves the test.
        QCOMPARE(qsizetype(items.size()), plain.size());
        for (qsizetype i = 0; i < plain.size(); ++i) {
            // Each character is stored as a pair, so a line of 10 characters takes 20. The count
            // fits as long as the help text keeps to characters that take one QChar and one pair
            // each.
            QCOMPARE(qsizetype(items[i].size()), 2 * plain[i].size());
        }

        FakeMainWindow main;
        ui::HelpWindow helpWindow(main, language);
        QVERIFY(Open(helpWindow));
        QCOMPARE(TextView(helpWindow)->toPlainText(), plain.join('\n') + '\n');
    }

    void helpTextNamesEveryStrategyAsTheMainWindowShowsIt_data() {
        QTest::addColumn<ui::Language>("language");
        QTest::addColumn<QStringList>("names");
        // A name's place in the list is its strategy number, 0 to 7, so the order matters and each
        // row needs eight names.
        QTest::newRow("Dutch") << ui::Language::Dutch << QStringList{"random",
                                                                     "expansief",
                                                                     "restrictief",
                                                                     "neutraal",
                                                                     "tactisch",
                                                                     "tactisch, expansief",
                                                                     "tactisch, restrictief",
                                                                     "tactisch, neutraal"};
        QTest::newRow("English")
            << ui::Language::English
            << QStringList{
                   "random",   "expansive",           "restrictive",           "neutral",
                   "tactical", "tactical, expansive", "tactical, restrictive", "tactical, neutral"};
    }
    void helpTextNamesEveryStrategyAsTheMainWindowShowsIt() {
        QFETCH(ui::Language, language);
        QFETCH(QStringList, names);
        const QString text = PlainHelpLines(language).join('\n');
        for (int strategy = 0; strategy < 8; ++strategy) {
            // MultilineOption lets ^ and $ match at the ends of each line. Without the $, a line
            // "4 tactisch, expansief" after its indent would pass for strategy 4, which is plain
            // "tactisch".
            const QRegularExpression row(QString("^ +%1 +%2$")
                                             .arg(strategy)
                                             .arg(QRegularExpression::escape(names[strategy])),
                                         QRegularExpression::MultilineOption);
            QVERIFY2(text.contains(row), qPrintable(names[strategy]));
        }
    }

    void everyHelpLineFitsTheTextView_data() { LanguageRows(); }
    void everyHelpLineFitsTheTextView() {
        QFETCH(ui::Language, language);
        FakeMainWindow main;
        ui::HelpWindow helpWindow(main, language);
        QVERIFY(Open(helpWindow));
        QPlainTextEdit* textView = TextView(helpWindow);
        const QFontMetrics metrics(textView->font());
        // The view neither wraps nor has a horizontal scroll bar, so a wider line would be cut
        // off. The viewport already leaves out the frame and the vertical scroll bar; the document
        // margin is taken off for both sides. It is measured after Open, when the layout is
        // settled.
        const int room =
            textView->viewport()->width() - 2 * int(textView->document()->documentMargin());
        for (const QString& line : PlainHelpLines(language)) {
            QVERIFY2(metrics.horizontalAdvance(line) <= room, qPrintable(line));
        }
    }

    void storedItemsGiveTheirLines_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain lines") << QStringList{Scrambled("help"), Scrambled("één regel")}
                                     << QString("help\néén regel\n");
        QTest::newRow("empty item, empty line")
            << QStringList{Scrambled("boven"), "", Scrambled("onder")}
            << QString("boven\n\nonder\n");
        // Five characters make two pairs and a leftover Z, which is dropped. A lone Q makes no
        // pair at all, yet its item still gives an empty line.
        QTest::newRow("odd item loses its last character")
            << QStringList{Scrambled("ab") + "Z", "Q"} << QString("ab\n\n");
    }

    void storedItemsGiveTheirLines() {
        QFETCH(QStringList, items);
        QFETCH(QString, shown);
        FakeMainWindow main;
        ui::HelpWindow helpWindow(main, items);
        QVERIFY(TextView(helpWindow)->toPlainText().isEmpty());
        QVERIFY(Open(helpWindow));
        QCOMPARE(TextView(helpWindow)->toPlainText(), shown);
    }

    void unscramblesOnlyOncePerRun() {
        FakeMainWindow main;
        ui::HelpWindow helpWindow(main, {Scrambled("eens"), Scrambled("maar")});
        QVERIFY(Open(helpWindow));
        const QString first = TextView(helpWindow)->toPlainText();
        QCOMPARE(first, QString("eens\nmaar\n"));

        helpWindow.close();
        QVERIFY(Open(helpWindow));
        // Tries a direct call on top of the reopening. A second run that appended its lines would
        // leave four of them instead of two.
        helpWindow.UnscrambleOnce();
        QCOMPARE(TextView(helpWindow)->toPlainText(), first);
    }

    void losingActivationToAnotherWindowOfTheProgramGivesControlBack() {
        FakeMainWindow main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        ui::HelpWindow helpWindow(main, {Scrambled("tekst")});
        QVERIFY(Open(helpWindow));

        main.activateWindow();
        // Activation changes arrive through the event loop, so the state is polled until it holds
        // or the time runs out.
        QTRY_VERIFY(helpWindow.isHidden());
        QCOMPARE(main.enables, 1);
        QCOMPARE(main.disables, 0);

        QVERIFY(Open(helpWindow));
        QCOMPARE(TextView(helpWindow)->toPlainText(), QString("tekst\n"));
    }

    void activationLeavingTheProgramKeepsItOpen() {
        FakeMainWindow main;
        ui::HelpWindow helpWindow(main, {Scrambled("tekst")});
        QVERIFY(Open(helpWindow));

        // A window that is none of the program's widgets stands in for another application.
        QWindow elsewhere;
        elsewhere.show();
        elsewhere.requestActivate();
        QTRY_VERIFY(!helpWindow.isActiveWindow());
        // Null because `elsewhere` is a QWindow and not a widget. That sets this case apart from
        // the test above, where the window taking over was `main`, a widget of the program.
        QVERIFY(QApplication::activeWindow() == nullptr);
        QVERIFY(helpWindow.isVisible());
        QCOMPARE(main.enables, 0);
    }

    void closeBoxHidesAndGivesControlBack() {
        FakeMainWindow main;
        ui::HelpWindow helpWindow(main, {Scrambled("tekst")});
        QVERIFY(Open(helpWindow));
        QVERIFY(helpWindow.close());
        QVERIFY(helpWindow.isHidden());
        QCOMPARE(main.enables, 1);

        QVERIFY(Open(helpWindow));
        QCOMPARE(TextView(helpWindow)->toPlainText(), QString("tekst\n"));
        // Hides by a direct call instead of the close box. Each way gives control back once, which
        // takes the count from 1 to 2.
        helpWindow.HideAndReturn();
        QCOMPARE(main.enables, 2);
    }

    void theWindowSystemsOwnHidingGivesNothingBack() {
        FakeMainWindow main;
        ui::HelpWindow helpWindow(main, {Scrambled("tekst")});
        QVERIFY(Open(helpWindow));
        // Delivered as the window system's own, as minimising or a switch of desktops does
        // (sendEvent would mark it as the program's).
        QHideEvent hidden;
        QSpontaneKeyEvent::setSpontaneous(&hidden);
        qApp->notify(&helpWindow, &hidden);
        // Only the event was delivered and nothing hid the window itself, so it still counts as
        // visible.
        QVERIFY(helpWindow.isVisible());
        QCOMPARE(main.enables, 0);
    }

    void destructionLeavesTheMainWindowAlone() {
        FakeMainWindow main;
        auto helpWindow = std::make_unique<ui::HelpWindow>(main, QStringList{Scrambled("tekst")});
        QVERIFY(Open(*helpWindow));
        // Destroyed while still open, with no close or HideAndReturn before it. `main` outlives
        // it, so its counter can still be read.
        helpWindow.reset();
        QCOMPARE(main.enables, 0);
    }

    void windowHasItsSettings() {
        FakeMainWindow main;
        ui::HelpWindow helpWindow(main);
        QVERIFY(helpWindow.isWindow());
        QVERIFY(helpWindow.isHidden());
        QVERIFY(Open(helpWindow));

        QCOMPARE(helpWindow.objectName(), QString("helpWindow"));
        QCOMPARE(helpWindow.windowTitle(), QString("help / info"));
        QCOMPARE(helpWindow.size(), QSize(503, 435));
        QCOMPARE(helpWindow.minimumSize(), helpWindow.maximumSize());
        const Qt::WindowFlags flags = helpWindow.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(helpWindow.palette().color(QPalette::Window), QColor(243, 221, 172));
        QVERIFY(helpWindow.autoFillBackground());
        QCOMPARE(helpWindow.font().family(), QString("MS Sans Serif"));
        QCOMPARE(helpWindow.font().pixelSize(), 13);
        const QPoint centre = helpWindow.screen()->geometry().center();
        // Centres are whole pixels, so a frame of odd width on a screen of even width, or the
        // reverse, can come out one pixel off. The same goes for the heights.
        QVERIFY(qAbs(helpWindow.frameGeometry().center().x() - centre.x()) <= 1);
        QVERIFY(qAbs(helpWindow.frameGeometry().center().y() - centre.y()) <= 1);

        QPlainTextEdit* textView = TextView(helpWindow);
        QVERIFY(textView != nullptr);
        QCOMPARE(textView->geometry(), QRect(8, 8, 481, 417));
        QVERIFY(textView->isReadOnly());
        QCOMPARE(textView->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(textView->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(textView->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(textView->verticalScrollBar()->isVisible());
        QCOMPARE(textView->font().family(), QString("Comic Sans MS"));
        QCOMPARE(textView->font().pixelSize(), 17);
        QCOMPARE(textView->palette().color(QPalette::Text), QColor(0, 128, 0));
    }
};

// Makes the QApplication that the widgets need and runs the private slots as tests. The .moc file
// is included because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
