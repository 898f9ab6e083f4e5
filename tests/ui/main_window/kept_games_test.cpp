// What the main window keeps: the settings and a game in progress from one run to the next, and
// games saved to files and opened again, on real files in a folder of the test's own.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <memory>

#include "game/saved_game.h"
#include "ui/drawing/fonts.h"
#include "ui/kept/game_file_dialog.h"
#include "ui/kept/kept_folder.h"
#include "ui/main_window/main_window.h"
#include "ui/support/main_window_fixture.h"
#include "ui/support/message_recorder.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives the same empty result as an empty file, so tests that care
// whether a file is there ask QFile::exists.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// A failed QVERIFY leaves only this helper: the failure is recorded, but the calling test runs on.
// The file is closed on return, so a window started next reads all the bytes.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The board in column notation, 'x' and 'o' for the discs of a winning line.
QString BoardText(const game::Board& board) {
    QString text;
    // Row 1 comes first and empty cells are not written, so an empty column leaves nothing between
    // its slashes. The moves 4453 with the player first give "//X/OX/O//": the computer's X in
    // column 3, the player's O under an X in column 4, an O in column 5.
    for (int c = 1; c <= engine::kColumns; ++c) {
        if (c > 1) text += '/';
        for (int r = 1; r <= board.ColumnFillOf(c); ++r)
            text += QChar(".+XOxo"[static_cast<int>(board.CellCodeOf(c, r))]);
    }
    return text;
}

// Stands in for the file dialogs while it lives: each chooses `path`.
class ChosenFile {
  public:
    // The path is captured by value, so the function does not depend on the caller's string. The
    // one it replaces is remembered for the destructor.
    explicit ChosenFile(const QString& path)
        : previous_(ui::ReplaceGameFileDialogFunction(
              [path](QWidget*, ui::GameFileDialog, const QString&) { return path; })) {}
    // Puts the former function back even when a check fails halfway through a test, so the choice
    // does not leak into the next one.
    ~ChosenFile() { ui::ReplaceGameFileDialogFunction(previous_); }
    // A copy would restore the former function a second time, and too early if it went first.
    ChosenFile(const ChosenFile&) = delete;
    ChosenFile& operator=(const ChosenFile&) = delete;

  private:
    ui::GameFileDialogFunction previous_;
};

}  // namespace

// The tests play out several runs of the program in one process: StartKeeping(), some play,
// Quit(), and StartKeeping() again over the same folder. init() makes only that folder and no
// window, so a test can first write the files the window will find. Tests of opening and saving by
// hand use ShowNewWindow() instead, which is not given the folder.
class KeptGamesTest : public QObject, public test::MainWindowFixture {
    Q_OBJECT

  private:
    QString Folder() const { return folder_->path(); }
    QString KeptGamePath() const {
        return folder_->filePath(QString(ui::kKeptGameFileName.data()));
    }
    QString SettingsPath() const {
        return folder_->filePath(QString(ui::kSettingsFileName.data()));
    }

    // A new main window that keeps its settings and game in the test's folder, as the program
    // starts it; true once it is exposed.
    bool StartKeeping() {
        // The order matters: the window must know the folder before it can take up the game kept
        // there, and both come before it is shown.
        mainWindow_ = std::make_unique<ui::MainWindow>(clock_);
        mainWindow_->KeepBetweenRuns(Folder().toStdString());
        mainWindow_->TakeUpKeptGame();
        mainWindow_->show();
        return QTest::qWaitForWindowExposed(mainWindow_.get());
    }
    // The window closes, as the player quits.
    void Quit() {
        // Closing alone would leave the old window and its game in memory; once it is destroyed,
        // the next run can know the settings and the game only from the files.
        QVERIFY(mainWindow_->close());
        mainWindow_.reset();
    }
    // Plays the player's disc and waits for the computer's answer, hence two discs more. The wait
    // for the message makes sure the next click does not fall in the computer's move. It can be
    // used only on the player's turn and when neither disc ends the game.
    void PlayPair(int column) {
        const int discs = Board().DiscCount();
        ClickColumn(column);
        QTRY_COMPARE(Board().DiscCount(), discs + 2);
        QTRY_COMPARE(Text("messageLine"), QString("... doe een zet ... "));
    }

    std::unique_ptr<QTemporaryDir> folder_;

  private slots:
    void initTestCase() { ui::RegisterFontSubstitutes(); }
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }
    void cleanup() {
        // The window goes first, while the folder it was told to use still exists.
        mainWindow_.reset();
        folder_.reset();
    }

    void settingsSurviveARestart() {
        QVERIFY(StartKeeping());
        ToSetUp();
        // From the defaults, level 2 and strategy 0, two steps and one step lead to the 4 and the
        // 1 expected after the restart.
        QTest::mouseClick(Child<QPushButton>("levelUpButton"), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>("levelUpButton"), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>("strategyUpButton"), Qt::LeftButton);
        Child<QComboBox>("firstMoveChoice")->setCurrentIndex(1);
        Child<QToolButton>("analysisButton")->setChecked(true);
        mainWindow_->move(mainWindow_->pos() + QPoint(7, 5));
        // The position is read back, since the window need not have landed exactly where it was
        // asked to go.
        const QPoint position = mainWindow_->pos();
        Quit();
        QVERIFY(ReadBytes(SettingsPath()).startsWith("KOLOMIX settings 1\n"));
        QVERIFY(!QFile::exists(KeptGamePath()));  // no game was in progress

        QVERIFY(StartKeeping());
        QCOMPARE(Text("levelDisplay"), QString("4"));
        QCOMPARE(Text("strategyDisplay"), QString("1"));
        QCOMPARE(Child<QComboBox>("firstMoveChoice")->currentIndex(), 1);
        QVERIFY(Child<QToolButton>("analysisButton")->isChecked());
        QCOMPARE(mainWindow_->pos(), position);
        // Coming to the set-up must not put the defaults back over the settings read, and settings
        // from a file do not bar a game from the hall of fame.
        ToSetUp();
        QCOMPARE(Text("levelDisplay"), QString("4"));
        QCOMPARE(Game().CurrentFameState(), game::FameState::Eligible);
    }

    void twoPlayersAreRememberedUnlessChosenForTheRun() {
        QVERIFY(StartKeeping());
        mainWindow_->ChooseTwoPlayersForTheRun();
        QVERIFY(Game().TwoPlayers());
        Quit();
        // The choice held for that run, but the file still says no, so the next run begins against
        // the computer.
        QVERIFY(ReadBytes(SettingsPath()).contains("\ntwo-players no\n"));

        QVERIFY(StartKeeping());
        QVERIFY(!Game().TwoPlayers());
        Game().SetTwoPlayers(true);  // as the player chooses them
        Quit();
        QVERIFY(StartKeeping());
        QVERIFY(Game().TwoPlayers());
        QTRY_COMPARE_WITH_TIMEOUT(Text("messageLine"), QString("kies wie begint .. en start"),
                                  3000);
        QVERIFY(!Child<QPushButton>("levelUpButton")->isEnabled());
    }

    void aDamagedSettingsFileStartsWithTheDefaults_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("another file") << QByteArray("[General]\nlevel=5\n");
        // The strategy before the bad level must not be taken up either: the test expects strategy
        // 0, so one bad line rejects the whole file.
        QTest::newRow("a level out of range")
            << QByteArray("KOLOMIX settings 1\nstrategy 4\nlevel 12\n");
        // The length is given because the text would otherwise end at its zero byte: 19 for the
        // first line, 6 for "level " and 3 for the bytes after it make 28.
        QTest::newRow("not text") << QByteArray("KOLOMIX settings 1\nlevel \0\x01\xff", 28);
        // A proper first line does not help here: 19 and 5000 bytes make 5019, above the 4096 the
        // test below takes as the limit.
        QTest::newRow("too big") << QByteArray("KOLOMIX settings 1\n") + QByteArray(5000, '#');
    }
    void aDamagedSettingsFileStartsWithTheDefaults() {
        QFETCH(QByteArray, bytes);
        WriteBytes(SettingsPath(), bytes);
        QVERIFY(StartKeeping());
        ToSetUp();
        QCOMPARE(Text("levelDisplay"), QString("2"));
        QCOMPARE(Text("strategyDisplay"), QString("0"));
        QVERIFY(!Child<QToolButton>("analysisButton")->isChecked());
        // The game goes on as ever.
        QTest::mouseClick(Child<QPushButton>("startButton"), Qt::LeftButton);
        QTRY_COMPARE(Text("messageLine"), QString("... doe een zet ... "));
        // Quitting is when settings are written. The rows "another file" and "too big" must then
        // be found byte for byte as they were; the other two have our first line and a small size,
        // so their contents are not compared.
        Quit();
        // What is not a settings file of ours is never written over.
        if (!bytes.startsWith("KOLOMIX settings 1\n") || bytes.size() > 4096)
            QCOMPARE(ReadBytes(SettingsPath()), bytes);
    }

    void aGameInProgressComesBackAsItStood() {
        QVERIFY(StartKeeping());
        StartGame();
        PlayPair(4);
        PlayPair(3);
        const QString board = BoardText(Board());
        // Holds the settings as well as the moves, so comparing it after the restart covers more
        // than the discs. Two pairs make four discs, hence move number 5 below.
        const game::SavedGame left = Game().GameOnBoard();
        Quit();
        QVERIFY(ReadBytes(KeptGamePath()).startsWith("KOLOMIX saved game 1\n"));

        QVERIFY(StartKeeping());
        QCOMPARE(BoardText(Board()), board);
        QTRY_COMPARE(Text("messageLine"), QString("... doe een zet ... "));
        // As after "start": the keys go to the board, no button has the focus.
        QTRY_COMPARE(QApplication::focusWidget(), mainWindow_.get());
        QCOMPARE(Text("moveNumberDisplay"), QString("5"));
        QCOMPARE(Game().CurrentState(), game::GameState::PlayerTurn);
        // A game taken up again no longer counts for the hall of fame, even though it was played
        // without a hint.
        QCOMPARE(Game().CurrentFameState(), game::FameState::Barred);
        QCOMPARE(Game().GameOnBoard(), left);
        // The welcome's step does not come after it.
        QVERIFY(!Child<QTimer>("stepTimer")->isActive());

        // Given up with "nieuw", it is not kept.
        QTest::mouseClick(Child<QPushButton>("startButton"), Qt::LeftButton);
        QTRY_COMPARE(Text("messageLine"), QString("kies level/strategie .. en start"));
        Quit();
        QVERIFY(!QFile::exists(KeptGamePath()));
    }

    // A file named at start is opened in place of the kept game, even one whose next disc is the
    // computer's; a file that cannot be opened leaves the kept game to come back.
    void aFileNamedAtStartComesInPlaceOfTheKeptGame_data() {
        QTest::addColumn<bool>("fileIsAGame");
        QTest::newRow("a saved game") << true;
        QTest::newRow("no saved game") << false;
    }
    void aFileNamedAtStartComesInPlaceOfTheKeptGame() {
        QFETCH(bool, fileIsAGame);
        // The player began with one disc in column 4, so the computer is to move in the kept game.
        // The two games differ in everything but the first mover, so one cannot pass for the
        // other.
        const game::SavedGame kept{5, 3, game::FirstMover::Player, false, "4"};
        const game::SavedGame named{4, 1, game::FirstMover::Player, true, "1414"};
        WriteBytes(KeptGamePath(), game::SavedGameText(kept).c_str());
        const QString path = folder_->filePath("named.kolomix");
        WriteBytes(path, fileIsAGame ? QByteArray(game::SavedGameText(named).c_str()) : "notes\n");
        clock_.SetAdvance(0);  // a computer's move taken up waits in its bar

        mainWindow_ = std::make_unique<ui::MainWindow>(clock_);
        mainWindow_->KeepBetweenRuns(Folder().toStdString());
        mainWindow_->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow_.get()));
        test::MessageRecorder messages;
        // TakeUpKeptGame() is not called here: OpenAtStart() itself has to bring the kept game
        // back when the named file is refused. The recorder is set up first to catch its message.
        mainWindow_->OpenAtStart(path);
        QCOMPARE(Game().GameOnBoard(), fileIsAGame ? named : kept);
        QCOMPARE(messages.Texts().size(), fileIsAGame ? 0 : 1);
        // cleanup() does not set the clock going again, and the clock is shared with the tests
        // that follow.
        clock_.SetAdvance(22);
    }

    void aKeptFileThatIsNoGameIsPassedOverAndLeftAlone() {
        const QByteArray notOurs("my notes\n");
        WriteBytes(KeptGamePath(), notOurs);
        QVERIFY(StartKeeping());
        StartGame();
        PlayPair(4);
        // Quitting with a game in progress is the case in which the kept file would be written, so
        // the notes are really put to the test.
        Quit();
        QCOMPARE(ReadBytes(KeptGamePath()), notOurs);
    }

    void aBadFileIsRefusedWithItsLineAndChangesNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray settings = "level 5\nstrategy 3\nfirst player\ntwo-players no\n";
        QTest::newRow("wrong first line")
            << QByteArray("KOLOMIX saved game 7\n") + settings << "regel 1: geen KOLOMIX-partij";
        QTest::newRow("a column 9") << "KOLOMIX saved game 1\n" + settings + "moves 4493\n"
                                    << "regel 6: zet is geen kolom 1-7";
        // The discs in column 1 change colour each time, so no four in a row ends the game before
        // the column is full.
        QTest::newRow("a full column") << "KOLOMIX saved game 1\n" + settings + "moves 1111111\n"
                                       << "regel 6: zet in een volle kolom";
        // The player begins and gets 4, 5, 6 and 7 on the bottom row with the seventh move; the 7
        // and the 2 after it come too late.
        QTest::newRow("a move after the end")
            << "KOLOMIX saved game 1\n" + settings + "moves 445566772\n"
            << "regel 6: zet na het einde van het spel";
        QTest::newRow("a line too long") << "KOLOMIX saved game 1\n#" + QByteArray(300, 'x') + '\n'
                                         << "regel 2: regel te lang";
        QTest::newRow("not text") << QByteArray("KOLOMIX saved game 1\nlevel \x80\n")
                                  << "regel 2: geen tekst";
        // The file is refused as a whole, so its message has no line number.
        QTest::newRow("too big") << QByteArray(5000, '\n') << ": bestand te groot";
        QTest::newRow("a field missing")
            << "KOLOMIX saved game 1\n" + settings << "regel 5: gegeven ontbreekt";
    }
    void aBadFileIsRefusedWithItsLineAndChangesNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString path = folder_->filePath("bad.kolomix");
        WriteBytes(path, bytes);
        QVERIFY(ShowNewWindow());
        StartGame();
        PlayPair(4);
        // Moves the strategy off its default before the game is noted, so that a refused file that
        // reset it would show in the comparison.
        QTest::mouseClick(Child<QPushButton>("strategyUpButton"), Qt::LeftButton);
        const QString board = BoardText(Board());
        const game::SavedGame before = Game().GameOnBoard();

        test::MessageRecorder messages;
        QVERIFY(!mainWindow_->OpenGameFile(path));
        QCOMPARE(messages.Texts().size(), 1);
        // The message has to begin with the path and end with the reason; what stands between them
        // is left open.
        QVERIFY2(messages.Texts().first().startsWith("kan partij niet openen: " + path),
                 qPrintable(messages.Texts().first()));
        QVERIFY2(messages.Texts().first().endsWith(message), qPrintable(messages.Texts().first()));
        QCOMPARE(BoardText(Board()), board);
        QCOMPARE(Game().GameOnBoard(), before);
        QCOMPARE(Game().CurrentState(), game::GameState::PlayerTurn);
        QVERIFY(Game().PlayerMayMove());
        QCOMPARE(ReadBytes(path), bytes);
    }

    void aSavedGameOpenedAgainIsTheSameGame() {
        const QString path = folder_->filePath("partij.kolomix");
        // Serves both dialogs: Ctrl+S writes to this path, and Ctrl+O in the second window reads
        // from it.
        const ChosenFile chosen(path);
        QVERIFY(ShowNewWindow());
        ToSetUp();
        // One step from level 2 and two from strategy 0 give the 3 and the 2 expected later. The
        // second window starts with the defaults, so it can get these only from the file.
        QTest::mouseClick(Child<QPushButton>("levelUpButton"), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>("strategyUpButton"), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>("strategyUpButton"), Qt::LeftButton);
        QVERIFY(!mainWindow_->CanSaveGame());  // nothing on the board
        QTest::mouseClick(Child<QPushButton>("startButton"), Qt::LeftButton);
        QTRY_COMPARE(Text("messageLine"), QString("... doe een zet ... "));
        PlayPair(5);
        PlayPair(5);
        QTest::keyClick(mainWindow_.get(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(QFile::exists(path));
        const QString board = BoardText(Board());
        const game::SavedGame saved = Game().GameOnBoard();

        mainWindow_.reset();
        QVERIFY(ShowNewWindow());
        ToSetUp();
        QTest::keyClick(mainWindow_.get(), Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(BoardText(Board()), board);
        QTRY_COMPARE(QApplication::focusWidget(), mainWindow_.get());
        QCOMPARE(Text("levelDisplay"), QString("3"));
        QCOMPARE(Text("strategyDisplay"), QString("2"));
        QCOMPARE(Child<QComboBox>("firstMoveChoice")->currentIndex(), 0);
        QTRY_COMPARE(Text("messageLine"), QString("... doe een zet ... "));
        QCOMPARE(Text("moveNumberDisplay"), QString("5"));
        QCOMPARE(Game().GameOnBoard(), saved);
        QCOMPARE(Game().CurrentFameState(), game::FameState::Barred);
        // It plays on.
        PlayPair(1);
    }

    void aFinishedGameOpensAsItEnded() {
        const QString path = folder_->filePath("won.kolomix");
        WriteBytes(
            path,
            QByteArray(
                game::SavedGameText({4, 1, game::FirstMover::Computer, false, "4455667"}).c_str()));
        QVERIFY(ShowNewWindow());
        ToSetUp();
        QVERIFY(mainWindow_->OpenGameFile(path));
        // The computer begins and has the first disc in columns 4 to 7, four in a row on row 1,
        // shown as 'x'. The player's discs above them in columns 4, 5 and 6 stay 'O'.
        QCOMPARE(BoardText(Board()), QString("///xO/xO/xO/x"));
        QCOMPARE(Text("messageLine"), QString(" ... computer wint ... "));
        QCOMPARE(Child<QPushButton>("startButton")->text(), QString("nieuw"));
        QVERIFY(Child<QPushButton>("startButton")->isEnabled());
        // A game that has ended can still be saved: what counts is that there are discs on the
        // board.
        QVERIFY(mainWindow_->CanSaveGame());
    }

    void openingWaitsOutTheComputersTurn() {
        const QString path = folder_->filePath("game.kolomix");
        WriteBytes(
            path,
            QByteArray(
                game::SavedGameText({5, 3, game::FirstMover::Player, false, "4453"}).c_str()));
        QVERIFY(ShowNewWindow());
        StartGame();
        // The stopped clock holds the computer's move in its bar.
        clock_.SetAdvance(0);
        QTest::keyClick(mainWindow_->windowHandle(), Qt::Key_1);
        QTRY_VERIFY(Game().ComputerSearch().Busy());
        QVERIFY(!mainWindow_->CanOpenGame());
        // The call is refused at once and not put off: after the computer's move there are 2
        // discs, not the 4 of the file.
        QVERIFY(!mainWindow_->OpenGameFile(path));
        clock_.SetAdvance(22);
        QTRY_VERIFY_WITH_TIMEOUT(Game().PlayerMayMove(), 20000);
        QCOMPARE(Board().DiscCount(), 2);
        QVERIFY(mainWindow_->CanOpenGame());
        QVERIFY(mainWindow_->OpenGameFile(path));
        // The four moves 4453 began with the player, so it is the player's turn again and no
        // computer's disc comes to change the count.
        QCOMPARE(Board().DiscCount(), 4);
    }

    // The game menu's entries as it opens: whether opening and saving are offered.
    bool Offered(const char* text) {
        auto* menu = Child<QMenu>("gameMenu");
        // Sends the signal the menu gives before it opens, which brings its entries up to date
        // without showing a popup that would wait for input.
        QMetaObject::invokeMethod(menu, "aboutToShow");
        for (const QAction* action : menu->actions()) {
            if (action->text() == text) return action->isEnabled();
        }
        // Stops the whole run, so a changed or misspelt entry cannot pass for one that is greyed.
        // The text must match in full, with its ampersand.
        qFatal("no entry %s", text);
    }

    void theMenuGreysOpeningDuringTheComputersMoveAndSavingWithoutADisc() {
        QVERIFY(ShowNewWindow());
        ToSetUp();
        QVERIFY(Offered("&Openen..."));
        QVERIFY(!Offered("&Bewaren..."));
        QTest::mouseClick(Child<QPushButton>("startButton"), Qt::LeftButton);
        QTRY_COMPARE(Text("messageLine"), QString("... doe een zet ... "));
        // Starting the game is not enough: there is still no disc to save.
        QVERIFY(!Offered("&Bewaren..."));
        clock_.SetAdvance(0);
        QTest::keyClick(mainWindow_->windowHandle(), Qt::Key_4);
        QTRY_VERIFY(Game().ComputerSearch().Busy());
        QVERIFY(!Offered("&Openen..."));
        // Unlike opening, saving is offered during the computer's move, as the player's disc is
        // already on the board.
        QVERIFY(Offered("&Bewaren..."));
        clock_.SetAdvance(22);
        QTRY_VERIFY_WITH_TIMEOUT(Game().PlayerMayMove(), 20000);
        QVERIFY(Offered("&Openen..."));
        QVERIFY(Offered("&Bewaren..."));
    }

    void savingNeverReplacesWhatIsNoFile() {
        QVERIFY(ShowNewWindow());
        StartGame();
        PlayPair(4);
        test::MessageRecorder messages;
        // The test's folder serves as a path that exists but is no file. Saving must fail with one
        // message naming it, and the folder must still be there afterwards.
        QVERIFY(!mainWindow_->SaveGameFile(Folder()));
        QCOMPARE(messages.Texts(), QStringList{"kan partij niet bewaren: " + Folder()});
        QVERIFY(fs::is_directory(Folder().toStdString()));
    }
};

QTEST_MAIN(KeptGamesTest)
#include "kept_games_test.moc"
