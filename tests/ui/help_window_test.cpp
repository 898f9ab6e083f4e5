/*
 * Tests the scrambling of the help text and the window that shows it. The scheme is first tried
 * byte by byte, then the program's stored items are held against the plain help file, and last the
 * window is opened with the real text or with short items made by Scrambled. In the window tests a
 * FakeMainWindow is declared before the HelpWindow, so it is destroyed after it, and its counters
 * record each time control is given back. Open comes before any look at the text, since showing
 * the window is what fills it.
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

#include "ui/fonts.h"
#include "ui/help_code.h"
#include "ui/help_items.h"
#include "ui/help_window.h"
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

    // Expected to stay 0 while the help window opens and loses activation: the window gives
    // control back but does not take it away.
    int disables = 0;
    int enables = 0;
};

// The stored item for a help line of Latin-1 characters.
QString Scrambled(const QString& line) {
    QString stored;
    std::uint16_t filler = 0x2B7;
    for (const QChar c : line) {
        const ui::HelpCharPair pair =
            ui::ScrambleHelpChar(static_cast<std::uint8_t>(c.unicode()), filler);
        // Steps the filler so that it differs along the line, keeping the low 16 bits. From 695 it
        // goes to 52199, then to 3914999 - 59 * 65536 = 48375.
        filler = static_cast<std::uint16_t>(filler * 75 + 74);
        stored += QChar::fromLatin1(pair.first);
        stored += QChar::fromLatin1(pair.second);
    }
    return stored;
}

// The plain help text as the repository keeps it, one string per line.
QStringList PlainHelpLines() {
    QFile file(QStringLiteral(KOLOMIX_SOURCE_DIR "/ui/help/help.txt"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(file.readAll());
    // Drops the newline that ends the file's last line, which split would otherwise turn into an
    // empty line of its own and so upset the count against the stored items.
    if (text.endsWith('\n')) text.chop(1);
    return text.split('\n');
}

// Looks the view up by object name, so the name set in the window must stay "textView". The result
// is null when no child has that name.
QPlainTextEdit* Memo(const ui::HelpWindow& form) {
    return form.findChild<QPlainTextEdit*>("textView");
}

// Shows the help window as the main window's info button does and waits until it is active.
bool Open(ui::HelpWindow& form) {
    form.show();
    return QTest::qWaitForWindowActive(&form);
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ui::RegisterFontSubstitutes(); }

    void schemeRoundTripsEveryByteWhateverTheFiller() {
        for (const std::uint16_t filler : {0x0000, 0xFFFF, 0x5A5A, 0xA5A5, 0x0F0F}) {
            // The counter is an int because a std::uint8_t would wrap from 255 to 0 and never end
            // the loop.
            for (int c = 0; c < 256; ++c) {
                const ui::HelpCharPair pair = ui::ScrambleHelpChar(std::uint8_t(c), filler);
                for (const char stored : {pair.first, pair.second}) {
                    QVERIFY2(stored >= '?' && stored <= '~', "stored characters are printable");
                }
                QCOMPARE(
                    ui::UnscrambleHelpChar(std::uint8_t(pair.first), std::uint8_t(pair.second)),
                    std::uint8_t(c));
            }
        }
    }

    void helpTextRoundTripsThroughTheBuild() {
        const QStringList plain = PlainHelpLines();
        // Fails here when the help file could not be read, as PlainHelpLines then gives an empty
        // list.
        QVERIFY(plain.size() > 20);
        QCOMPARE(qsizetype(ui::ScrambledHelpItems().size()), plain.size());
        for (qsizetype i = 0; i < plain.size(); ++i) {
            QCOMPARE(qsizetype(ui::ScrambledHelpItems()[i].size()), 2 * plain[i].size());
        }

        FakeMainWindow main;
        ui::HelpWindow form(main);
        QVERIFY(Open(form));
        // The window ends every line with a newline, the last one too, while join puts newlines
        // only between lines; hence the one added.
        QCOMPARE(Memo(form)->toPlainText(), plain.join('\n') + '\n');
    }

    void helpTextNamesEveryStrategyAsTheMainWindowShowsIt() {
        const QString text = PlainHelpLines().join('\n');
        // Indexed by strategy number, so the order counts. Plain C strings serve both the pattern
        // and the message of QVERIFY2, which takes a const char*.
        const char* names[] = {
            "random",   "expansief",           "restrictief",           "neutraal",
            "tactisch", "tactisch, expansief", "tactisch, restrictief", "tactisch, neutraal"};
        for (int strategy = 0; strategy < 8; ++strategy) {
            // Asks for a whole line: an indent, the number, spaces and the name, with nothing
            // after it. The $ keeps a longer name such as "tactisch, neutraal" from passing for
            // "tactisch".
            const QRegularExpression row(QString("^ +%1 +%2$")
                                             .arg(strategy)
                                             .arg(QRegularExpression::escape(names[strategy])),
                                         QRegularExpression::MultilineOption);
            QVERIFY2(text.contains(row), names[strategy]);
        }
    }

    void everyHelpLineFitsTheMemo() {
        FakeMainWindow main;
        ui::HelpWindow form(main);
        QVERIFY(Open(form));
        QPlainTextEdit* memo = Memo(form);
        const QFontMetrics metrics(memo->font());
        // The width left for text between the document's two margins. Lines are not wrapped and
        // there is no horizontal scroll bar, so each must fit in it.
        const int room = memo->viewport()->width() - 2 * int(memo->document()->documentMargin());
        for (const QString& line : PlainHelpLines()) {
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
        // Characters are read in pairs: "ab" takes four and the Z has no partner, so it is lost.
        // The single Q leaves an empty line.
        QTest::newRow("odd item loses its last character")
            << QStringList{Scrambled("ab") + "Z", "Q"} << QString("ab\n\n");
    }

    void storedItemsGiveTheirLines() {
        QFETCH(QStringList, items);
        QFETCH(QString, shown);
        FakeMainWindow main;
        ui::HelpWindow form(main, items);
        // Constructing the window must not fill the view yet; that waits until it is shown.
        QVERIFY(Memo(form)->toPlainText().isEmpty());
        QVERIFY(Open(form));
        QCOMPARE(Memo(form)->toPlainText(), shown);
    }

    void unscramblesOnlyOncePerRun() {
        FakeMainWindow main;
        ui::HelpWindow form(main, {Scrambled("eens"), Scrambled("maar")});
        QVERIFY(Open(form));
        const QString first = Memo(form)->toPlainText();
        QCOMPARE(first, QString("eens\nmaar\n"));

        form.close();
        QVERIFY(Open(form));
        form.UnscrambleOnce();
        QCOMPARE(Memo(form)->toPlainText(), first);
    }

    void losingActivationToAnotherWindowOfTheProgramGivesControlBack() {
        FakeMainWindow main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        ui::HelpWindow form(main, {Scrambled("tekst")});
        QVERIFY(Open(form));

        main.activateWindow();
        QTRY_VERIFY(form.isHidden());
        // Exactly one, even though hiding the window can bring activation changes of its own;
        // those must not give control back again.
        QCOMPARE(main.enables, 1);
        QCOMPARE(main.disables, 0);

        QVERIFY(Open(form));
        QCOMPARE(Memo(form)->toPlainText(), QString("tekst\n"));
    }

    void activationLeavingTheProgramKeepsItOpen() {
        FakeMainWindow main;
        ui::HelpWindow form(main, {Scrambled("tekst")});
        QVERIFY(Open(form));

        // A window that is none of the program's widgets stands in for another application.
        QWindow elsewhere;
        elsewhere.show();
        elsewhere.requestActivate();
        QTRY_VERIFY(!form.isActiveWindow());
        // Tells that activation went to no widget of the program, the condition under which the
        // help window has to stay open.
        QVERIFY(QApplication::activeWindow() == nullptr);
        QVERIFY(form.isVisible());
        QCOMPARE(main.enables, 0);
    }

    void closeBoxHidesAndGivesControlBack() {
        FakeMainWindow main;
        ui::HelpWindow form(main, {Scrambled("tekst")});
        QVERIFY(Open(form));
        QVERIFY(form.close());
        QVERIFY(form.isHidden());
        QCOMPARE(main.enables, 1);

        QVERIFY(Open(form));
        // Closing hid the window without destroying it or its text, so the same object can be
        // opened again.
        QCOMPARE(Memo(form)->toPlainText(), QString("tekst\n"));
        form.HideAndReturn();
        QCOMPARE(main.enables, 2);
    }

    void theWindowSystemsOwnHidingGivesNothingBack() {
        FakeMainWindow main;
        ui::HelpWindow form(main, {Scrambled("tekst")});
        QVERIFY(Open(form));
        // Delivered as the window system's own, as minimising or a switch of desktops does
        // (sendEvent would mark it as the program's).
        QHideEvent hidden;
        QSpontaneKeyEvent::setSpontaneous(&hidden);
        qApp->notify(&form, &hidden);
        QVERIFY(form.isVisible());
        QCOMPARE(main.enables, 0);
    }

    void destructionLeavesTheMainWindowAlone() {
        FakeMainWindow main;
        auto form = std::make_unique<ui::HelpWindow>(main, QStringList{Scrambled("tekst")});
        QVERIFY(Open(*form));
        // The window goes while still shown, and its destructor must not call back into the main
        // window.
        form.reset();
        QCOMPARE(main.enables, 0);
    }

    void windowHasItsSettings() {
        FakeMainWindow main;
        ui::HelpWindow form(main);
        QVERIFY(form.isWindow());
        QVERIFY(form.isHidden());
        QVERIFY(Open(form));

        QCOMPARE(form.objectName(), QString("helpWindow"));
        QCOMPARE(form.windowTitle(), QString("help / info"));
        QCOMPARE(form.size(), QSize(503, 435));
        // Equal limits keep the user from resizing the window, so the text view can sit at a fixed
        // place in it.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(form.palette().color(QPalette::Window), QColor(243, 221, 172));
        QVERIFY(form.autoFillBackground());
        // QFont reports the family that was asked for, not the substitute drawn in its place, so
        // this holds where the font is not installed.
        QCOMPARE(form.font().family(), QString("MS Sans Serif"));
        QCOMPARE(form.font().pixelSize(), 13);
        const QPoint centre = form.screen()->geometry().center();
        // Allows one pixel for rounding, since an odd size cannot be centred exactly on an even
        // one.
        QVERIFY(qAbs(form.frameGeometry().center().x() - centre.x()) <= 1);
        QVERIFY(qAbs(form.frameGeometry().center().y() - centre.y()) <= 1);

        QPlainTextEdit* memo = Memo(form);
        QVERIFY(memo != nullptr);
        QCOMPARE(memo->geometry(), QRect(8, 8, 481, 417));
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(memo->verticalScrollBar()->isVisible());
        QCOMPARE(memo->font().family(), QString("Comic Sans MS"));
        QCOMPARE(memo->font().pixelSize(), 17);
        QCOMPARE(memo->palette().color(QPalette::Text), QColor(0, 128, 0));
    }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
