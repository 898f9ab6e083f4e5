// The statistics window: the counts of the file as a table with the share won, the two players'
// line, the games of another copy shown at the next opening, a reset only after its confirmation,
// and a game won in the main window counted.

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "statistics/statistics_file.h"
#include "statistics/statistics_format.h"
#include "ui/drawing/fonts.h"
#include "ui/language.h"
#include "ui/main_window/menu_bar.h"
#include "ui/message_box.h"
#include "ui/statistics_window/statistics_window.h"
#include "ui/support/hall_of_fame_windows.h"

using game::Outcome;

namespace {

// Answers every confirmation with `answer` while it lives, and counts the questions.
class ConfirmAnswer {
  public:
    explicit ConfirmAnswer(bool answer)
        : previous_(ui::ReplaceConfirmFunction(
              [this, answer](QWidget*, const QString&, const QString& text) {
                  questions.append(text);
                  return answer;
              })) {}
    ~ConfirmAnswer() { ui::ReplaceConfirmFunction(previous_); }
    ConfirmAnswer(const ConfirmAnswer&) = delete;
    ConfirmAnswer& operator=(const ConfirmAnswer&) = delete;

    QStringList questions;

  private:
    ui::ConfirmFunction previous_;
};

// The main window, the hall of fame and the statistics window, the statistics file in a folder
// of the test's own, counting the games of the main window.
struct Windows {
    QTemporaryDir directory;
    test::HallOfFameWindows windows{directory.path()};
    statistics::StatisticsLocation location{
        QDir(directory.path()).filePath("data/kolomix/statistics.txt").toStdString(), true};
    statistics::StatisticsFile statistics{location};
    ui::StatisticsWindow window{statistics, windows.mainWindow};

    Windows() {
        windows.mainWindow.SetStatisticsWindow(&window);
        windows.Game().SetRecorder(&statistics);
    }
    ~Windows() { windows.Game().SetRecorder(nullptr); }

    // What another copy of the game counts in the same file.
    void CountElsewhere(const game::FinishedGame& game) {
        statistics::StatisticsFile(location).RecordGame(game);
    }
    bool Open() {
        windows.mainWindow.findChild<ui::MenuBar*>("menuBar")
            ->Action(ui::MenuEntry::Statistics)
            .trigger();
        return QTest::qWaitForWindowExposed(&window) && window.isVisible();
    }
    QPushButton* Button(const char* name) { return window.findChild<QPushButton*>(name); }
    QString Row(int level) {
        QStringList cells;
        for (int column = 1; column < 6; ++column)
            cells.append(window.CellText(level - 1, column));
        return cells.join(' ');
    }
};

}  // namespace

class StatisticsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ui::RegisterFontSubstitutes(); }

    void theTableShowsEachLevelsCountsAndTheShareWon() {
        Windows w;
        for (const Outcome outcome : {Outcome::Won, Outcome::Won, Outcome::Lost, Outcome::Drawn})
            w.CountElsewhere({outcome, 3});
        w.CountElsewhere({Outcome::Abandoned, 9});
        w.CountElsewhere({Outcome::BlueWon, 2});
        w.CountElsewhere({Outcome::RedWon, 2});
        w.CountElsewhere({Outcome::RedWon, 2});
        QVERIFY(w.windows.ToSetUp());
        QVERIFY(w.Open());
        QCOMPARE(w.window.CellText(2, 0), QString("3"));
        QCOMPARE(w.Row(3), QString("2 1 1 0 50%"));
        QCOMPARE(w.Row(9), QString("0 0 0 1 0%"));
        QCOMPARE(w.Row(1), QString("0 0 0 0 -"));
        QCOMPARE(w.window.TwoPlayersText(),
                 QString("Twee spelers: blauw won 1, rood won 2, gelijk 0"));
        QVERIFY2(w.window.NoteText().contains(QString::fromStdString(w.location.file.string())),
                 qPrintable(w.window.NoteText()));
    }

    // The file is read at each opening: another copy's games show, without a restart.
    void anotherCopysGamesShowAtTheNextOpening() {
        Windows w;
        QVERIFY(w.windows.ToSetUp());
        QVERIFY(w.Open());
        QCOMPARE(w.Row(5), QString("0 0 0 0 -"));
        w.Button("closeButton")->click();
        QVERIFY(!w.window.isVisible());
        w.CountElsewhere({Outcome::Lost, 5});
        QVERIFY(w.Open());
        QCOMPARE(w.Row(5), QString("0 1 0 0 0%"));
    }

    void theResetAsksFirst() {
        for (const bool yes : {false, true}) {
            Windows w;
            w.CountElsewhere({Outcome::Won, 4});
            QVERIFY(w.windows.ToSetUp());
            QVERIFY(w.Open());
            ConfirmAnswer answer(yes);
            w.Button("resetButton")->click();
            QCOMPARE(answer.questions, QStringList{"Alle statistieken op nul zetten?"});
            QCOMPARE(w.Row(4), QString(yes ? "0 0 0 0 -" : "1 0 0 0 100%"));
            QVERIFY(w.window.isVisible());
            statistics::StatisticsFile reader(w.location);
            QCOMPARE(reader.Read().AtLevel(4).won, yes ? 0u : 1u);
        }
    }

    // A game won in the main window is counted in the file at its level, and shown.
    void aGameOfTheMainWindowIsCounted() {
        Windows w;
        QVERIFY(w.windows.ToSetUp());
        w.windows.WinCleanGame();
        QTRY_VERIFY(w.windows.Game().CurrentState() == game::GameState::Setup);
        QCOMPARE(statistics::StatisticsFile(w.location).Read().AtLevel(2).won, 1u);
        QVERIFY(w.Open());
        QCOMPARE(w.Row(2), QString("1 0 0 0 100%"));
        QTest::keyClick(&w.window, Qt::Key_Escape);
        QVERIFY(!w.window.isVisible());
    }

    // A damaged file is set aside and the window says where it went.
    void aDamagedFileIsSetAsideAndTold() {
        Windows w;
        QVERIFY(QDir().mkpath(QString::fromStdString(w.location.file.parent_path().string())));
        QFile damaged(QString::fromStdString(w.location.file.string()));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("kolomix-statistics 1\nlevel 1 won 3\n");
        damaged.close();
        QVERIFY(w.windows.ToSetUp());
        QVERIFY(w.Open());
        QVERIFY2(
            w.window.NoteText().contains("beschadigde statistieken bewaard als " +
                                         QString::fromStdString(w.location.file.string()) + ".bad"),
            qPrintable(w.window.NoteText()));
        QCOMPARE(w.Row(1), QString("0 0 0 0 -"));
    }

    // Runs last: the translation stays installed for the rest of the program.
    void inEnglish() {
        ui::InstallTranslations(*QCoreApplication::instance(), ui::Language::English);
        Windows w;
        w.CountElsewhere({Outcome::TwoPlayersDrawn, 1});
        QVERIFY(w.windows.ToSetUp());
        QVERIFY(w.Open());
        QCOMPARE(w.window.windowTitle(), QString("statistics"));
        QCOMPARE(w.window.TwoPlayersText(), QString("Two players: blue won 0, red won 0, drawn 1"));
        QCOMPARE(w.Button("resetButton")->text(), QString("&Reset"));
        QVERIFY(w.window.NoteText().startsWith("Kept in "));
    }
};

QTEST_MAIN(StatisticsWindowTest)
#include "statistics_window_test.moc"
