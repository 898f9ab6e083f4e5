// The main window's input as the window system delivers it: quick clicks, the logo's link, input
// made while the computer's search blocks the window, and the windows it shows over itself.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <memory>
#include <optional>

#include "ui/drawing/fonts.h"
#include "ui/help_window/help_window.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/url_opener.h"
#include "ui/support/hall_of_fame_windows.h"
#include "ui/support/main_window_fixture.h"

namespace {

// The point of the main window at the centre of one of its controls.
// Counts the events of one type that reach an object.
class EventCounter : public QObject {
  public:
    EventCounter(QObject* target, QEvent::Type type) : type_(type) {
        target->installEventFilter(this);
    }
    int Count() const { return count_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) ++count_;
        return false;
    }

  private:
    QEvent::Type type_;
    int count_ = 0;
};

// Records the addresses opened instead of starting a browser, for as long as it lives.
class OpenedUrls {
  public:
    OpenedUrls() : previous_(ui::ReplaceUrlOpener([this](const QUrl& url) { urls.append(url); })) {}
    ~OpenedUrls() { ui::ReplaceUrlOpener(previous_); }

    QList<QUrl> urls;

  private:
    ui::UrlOpener previous_;
};

}  // namespace

using test::Hole;

class MainWindowInputTest : public QObject, public test::MainWindowFixture {
    Q_OBJECT

  private:
    QWindow* Window() { return mainWindow_->windowHandle(); }

    // Presses and releases `button` `times` times on the control, 110 ms apart by the events'
    // own clock, through the window as the window system does: Qt delivers the second press of
    // each quick pair as a double-click.
    void QuickClicks(const QWidget* control, Qt::MouseButton button, int times) {
        const QPoint at = test::CentreOf(*control);
        const QPoint global = mainWindow_->mapToGlobal(at);
        int& eventClock = QTest::lastMouseTimestamp;
        for (int i = 0; i < times; ++i) {
            eventClock += 100;
            qt_handleMouseEvent(Window(), at, global, button, button, QEvent::MouseButtonPress, {},
                                eventClock);
            eventClock += 10;
            qt_handleMouseEvent(Window(), at, global, {}, button, QEvent::MouseButtonRelease, {},
                                eventClock);
        }
        eventClock += 1000;  // what follows is no double-click
    }

    // Queues a click of `button` on the control for the window, to come after what is queued.
    void QueueClick(const QWidget* control, Qt::MouseButton button) {
        const QPoint at = test::CentreOf(*control);
        const QPoint global = mainWindow_->mapToGlobal(at);
        QCoreApplication::postEvent(
            Window(), new QMouseEvent(QEvent::MouseButtonPress, at, global, button, button, {}));
        QCoreApplication::postEvent(
            Window(), new QMouseEvent(QEvent::MouseButtonRelease, at, global, button, {}, {}));
    }

    // Brings a new main window with its help and hall-of-fame windows to `state`, then types `key`
    // or, without one, clicks `button`, and describes where that left the game and the windows.
    void OutcomeOfButton(const QString& state, std::optional<QKeyCombination> key,
                         const QString& button, QString& outcome) {
        QTemporaryDir directory;
        test::HallOfFameWindows windows(directory.path());
        ui::MainWindow& mainWindow = windows.mainWindow;
        ui::HelpWindow help(mainWindow);
        mainWindow.SetOtherWindows(&help, &windows.hallOfFameWindow);
        QVERIFY(windows.ToSetUp());
        if (state == "player's turn") {
            windows.Game().OnStartClicked();
            windows.Game().GameStep(game::GameEvent::Timer);
            QTest::keyClick(mainWindow.windowHandle(), Qt::Key_4);
            QTRY_VERIFY_WITH_TIMEOUT(windows.Game().PlayerMayMove(), 10000);
        } else if (state == "won") {
            windows.WinCleanGame();
        }
        if (key) {
            QTest::keyClick(mainWindow.windowHandle(), key->key(), key->keyboardModifiers());
        } else {
            QTest::mouseClick(
                test::HallOfFameWindows::Child<QPushButton>(mainWindow, qPrintable(button)),
                Qt::LeftButton);
        }
        const game::Game& game = windows.Game();
        outcome =
            QString("discs %1, state %2, fame %3, message '%4', help %5, hall %6")
                .arg(game.GameBoard().DiscCount())
                .arg(int(game.CurrentState()))
                .arg(int(game.CurrentFameState()))
                .arg(test::HallOfFameWindows::Child<QLabel>(mainWindow, "messageLine")->text())
                .arg(help.isVisible())
                .arg(windows.hallOfFameWindow.isVisible());
    }

  private slots:
    void initTestCase() { ui::RegisterFontSubstitutes(); }

    void init() { QVERIFY(ShowNewWindow()); }

    void cleanup() { mainWindow_.reset(); }

    void everyQuickPressOfAStepButtonSteps_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::addColumn<QString>("display");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        const struct {
            const char* button;
            const char* display;
            int from;
            int to;
        } buttons[] = {{"levelUpButton", "levelDisplay", 2, 6},
                       {"levelDownButton", "levelDisplay", 6, 2},
                       {"strategyUpButton", "strategyDisplay", 0, 4},
                       {"strategyDownButton", "strategyDisplay", 4, 0}};
        for (const auto& b : buttons) {
            for (const Qt::MouseButton mouseButton : {Qt::LeftButton, Qt::RightButton}) {
                QTest::addRow("%s, %s", b.button, mouseButton == Qt::LeftButton ? "left" : "right")
                    << QString(b.button) << mouseButton << QString(b.display) << b.from << b.to;
            }
        }
    }

    void everyQuickPressOfAStepButtonSteps() {
        QFETCH(QString, button);
        QFETCH(Qt::MouseButton, mouseButton);
        QFETCH(QString, display);
        QFETCH(int, from);
        QFETCH(int, to);
        ToSetUp();
        const int upFrom = from - (display == "levelDisplay" ? 2 : 0);
        for (int i = 0; i < upFrom; ++i) {
            display == "levelDisplay" ? Game().ChangeLevel(+1) : Game().ChangeStrategy(+1);
        }
        QCOMPARE(Text(qPrintable(display)), QString::number(from));

        auto* stepButton = Child<QPushButton>(qPrintable(button));
        EventCounter doubleClicks(stepButton, QEvent::MouseButtonDblClick);
        QuickClicks(stepButton, mouseButton, 4);
        QCOMPARE(doubleClicks.Count(), 2);
        QCOMPARE(Text(qPrintable(display)), QString::number(to));
        QVERIFY(!Child<QTimer>("repeatTimer")->isActive());
        QCOMPARE(Game().CurrentFameState(), game::FameState::Eligible);
    }

    void oneClickOnTheLogoOpensTheSiteOnce() {
        OpenedUrls opened;
        const QPoint logo = test::CentreOf(*Child<QLabel>("logo"));
        QTest::mouseClick(Window(), Qt::LeftButton, {}, logo);
        QCOMPARE(opened.urls.size(), 1);
        QVERIFY(opened.urls[0].isValid());
        QVERIFY(!opened.urls[0].isRelative());
        QTest::mouseClick(Window(), Qt::RightButton, {}, logo);
        QCOMPARE(opened.urls.size(), 1);
    }

    // The pointer that leaves the board for the menu bar above it takes its marker with it.
    void aPointerGoneToTheMenuBarTakesTheMarker() {
        StartGame();
        MoveTo(Hole(4, 6));
        QCOMPARE(Game().HoverColumn(), 4);
        const auto* menuBar = Child<QWidget>("menuBar");
        QTest::mouseMove(Window(), menuBar->mapTo(mainWindow_.get(), QPoint(200, 5)));
        QTRY_COMPARE(Game().HoverColumn(), -1);
    }

    // During the player's turn the digits 1..7 play their column, from the main keyboard or the
    // keypad; every other character is discarded.
    void aColumnsDigitPlaysItInThePlayersTurn_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("column");  // 0: nothing played
        QTest::newRow("4") << int(Qt::Key_4) << Qt::KeyboardModifiers() << 4;
        QTest::newRow("keypad 7") << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << 7;
        QTest::newRow("1") << int(Qt::Key_1) << Qt::KeyboardModifiers() << 1;
        QTest::newRow("a") << int(Qt::Key_A) << Qt::KeyboardModifiers() << 0;
        QTest::newRow("8") << int(Qt::Key_8) << Qt::KeyboardModifiers() << 0;
        QTest::newRow("0") << int(Qt::Key_0) << Qt::KeyboardModifiers() << 0;
    }
    void aColumnsDigitPlaysItInThePlayersTurn() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, column);
        StartGame();
        QTest::keyClick(Window(), Qt::Key(key), modifiers);
        if (column == 0) {
            QCOMPARE(Game().GameBoard().DiscCount(), 0);
            QVERIFY(Game().PlayerMayMove());
            QCOMPARE(Text("levelDisplay"), QString("2"));
            return;
        }
        QCOMPARE(Game().GameBoard().CellCodeOf(column, 1), engine::CellCode::Player);
        QVERIFY(!Game().PlayerMayMove());
        // The disc is on the screen too.
        const QPoint centre = Hole(column, 1);
        QCOMPARE(mainWindow_->CanvasImage().pixel(centre.x() - 10, centre.y() - 10),
                 qRgb(180, 220, 255));
        QTRY_VERIFY(Game().PlayerMayMove());
        QCOMPARE(Game().GameBoard().DiscCount(), 2);
    }

    // A digit held down plays one disc: held through the computer's turn it plays nothing more,
    // whether its repeat comes as presses alone or as releases and presses made together, as X
    // makes them. Lifted and pressed again, it plays.
    void aHeldDigitPlaysOneDisc() {
        StartGame();
        const auto send = [this](QEvent::Type type, quint64 at) {
            QKeyEvent event(type, Qt::Key_2, {}, "2");
            event.setTimestamp(at);
            QCoreApplication::sendEvent(Window(), &event);
        };
        send(QEvent::KeyPress, 1000);
        QCOMPARE(Game().GameBoard().DiscCount(), 1);
        QTRY_VERIFY(Game().PlayerMayMove());
        send(QEvent::KeyPress, 1500);
        send(QEvent::KeyRelease, 2000);
        send(QEvent::KeyPress, 2000);
        QCOMPARE(Game().GameBoard().DiscCount(), 2);
        QVERIFY(Game().PlayerMayMove());
        send(QEvent::KeyRelease, 2100);
        send(QEvent::KeyPress, 2300);
        QCOMPARE(Game().GameBoard().DiscCount(), 3);
    }

    // Outside the player's turn a digit plays nothing, then or later.
    void aDigitInTheComputersTurnPlaysNothing() {
        ToSetUp();
        Child<QComboBox>("firstMoveChoice")->setCurrentIndex(1);
        QTest::mouseClick(Child<QPushButton>("startButton"), Qt::LeftButton);
        QCOMPARE(Game().CurrentState(), game::GameState::ComputerTurn);
        QTest::keyClick(Window(), Qt::Key_4);
        QCOMPARE(Game().GameBoard().DiscCount(), 0);
        QTRY_VERIFY(Game().PlayerMayMove());
        QCOMPARE(Game().GameBoard().DiscCount(), 1);
        QTest::keyClick(Window(), Qt::Key_4);
        QCOMPARE(Game().GameBoard().DiscCount(), 2);
        QCOMPARE(Game().GameBoard().CellCodeOf(4, Game().GameBoard().ColumnFillOf(4)),
                 engine::CellCode::Player);
    }

    // Each desktop key acts exactly as a click on its button: the same window from the same
    // state ends in the same state, whether the button is enabled or not.
    void desktopKeysActAsTheirButtons_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QString>("button");
        const struct {
            QKeyCombination key;
            const char* button;
        } keys[] = {{Qt::CTRL | Qt::Key_N, "startButton"},
                    {Qt::CTRL | Qt::Key_Z, "takeBackButton"},
                    {Qt::CTRL | Qt::Key_H, "hallOfFameButton"},
                    {QKeyCombination(Qt::Key_F1), "helpButton"}};
        for (const char* state : {"set-up", "player's turn", "won"}) {
            for (const auto& k : keys) {
                QTest::addRow("%s, %s", state, k.button) << QString(state) << k.key << k.button;
            }
        }
    }

    void desktopKeysActAsTheirButtons() {
        QFETCH(QString, state);
        QFETCH(QKeyCombination, key);
        QFETCH(QString, button);
        QString clicked;
        QString typed;
        OutcomeOfButton(state, std::nullopt, button, clicked);
        OutcomeOfButton(state, key, button, typed);
        QVERIFY(!clicked.isEmpty());
        QCOMPARE(typed, clicked);
    }

    // Ctrl+Q closes the main window, which ends the program; not while another window holds
    // control.
    void ctrlQQuits() {
        QTemporaryDir directory;
        test::HallOfFameWindows windows(directory.path());
        QVERIFY(windows.ToSetUp());
        QVERIFY(windows.OpenHallOfFame());
        QTest::keyClick(windows.mainWindow.windowHandle(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(windows.mainWindow.isVisible());
        QTest::mouseClick(windows.Child<QPushButton>("closeButton"), Qt::LeftButton);
        QTest::keyClick(windows.mainWindow.windowHandle(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!windows.mainWindow.isVisible());
    }

    // After "start" the keyboard is on the window itself, not on the button that now reads
    // "nieuw": Return and Space do not end the game.
    void returnAndSpaceAfterStartKeepTheGame() {
        StartGame();
        QCOMPARE(QApplication::focusWidget(), mainWindow_.get());
        QTest::keyClick(Window(), Qt::Key_Return);
        QTest::keyClick(Window(), Qt::Key_Space);
        QCOMPARE(Text("messageLine"), QString("... doe een zet ... "));
        QCOMPARE(Child<QPushButton>("startButton")->text(), QString("nieuw"));
        QVERIFY(Game().PlayerMayMove());
    }

    // The analysis bulb is reached by Tab and toggled by Space, in the set-up and in a game.
    void spaceTogglesTheFocusedBulb() {
        ToSetUp();
        auto* bulb = Child<QAbstractButton>("analysisButton");
        Child<QPushButton>("helpButton")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Window(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), bulb);
        QTest::keyClick(Window(), Qt::Key_Space);
        QVERIFY(bulb->isChecked());
        QTest::mouseClick(Child<QPushButton>("startButton"), Qt::LeftButton);
        QTRY_COMPARE(Text("messageLine"), QString("... doe een zet ... "));
        bulb->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Window(), Qt::Key_Space);
        QVERIFY(!bulb->isChecked());
        QVERIFY(Game().PlayerMayMove());
    }

    // The help and hall-of-fame windows stay top-level windows, transient for the main window.
    void theOtherWindowsAreTransientForTheMainWindow() {
        QTemporaryDir directory;
        test::HallOfFameWindows windows(directory.path());
        ui::HelpWindow help(windows.mainWindow);
        windows.mainWindow.SetOtherWindows(&help, &windows.hallOfFameWindow);
        for (QWidget* window :
             {static_cast<QWidget*>(&help), static_cast<QWidget*>(&windows.hallOfFameWindow)}) {
            QVERIFY(window->isWindow());
            QCOMPARE(window->windowHandle()->transientParent(), windows.mainWindow.windowHandle());
        }
        QVERIFY(windows.ToSetUp());
        QVERIFY(windows.OpenHallOfFame());
        QCOMPARE(windows.hallOfFameWindow.windowHandle()->transientParent(),
                 windows.mainWindow.windowHandle());
    }

    // A click on the main window while the hall of fame holds control brings the hall of fame
    // back on top, and reaches no control.
    void aClickOnTheBlockedWindowRaisesTheHallOfFame() {
        QTemporaryDir directory;
        test::HallOfFameWindows windows(directory.path());
        QVERIFY(windows.ToSetUp());
        QVERIFY(windows.OpenHallOfFame());
        EventCounter raised(&windows.hallOfFameWindow, QEvent::ZOrderChange);
        auto* levelUp =
            test::HallOfFameWindows::Child<QPushButton>(windows.mainWindow, "levelUpButton");
        QTest::mouseClick(windows.mainWindow.windowHandle(), Qt::LeftButton, {},
                          test::CentreOf(*levelUp));
        QTRY_COMPARE(raised.Count(), 1);
        QVERIFY(windows.hallOfFameWindow.isVisible());
        QVERIFY(windows.mainWindow.InputBlocked());
        QCOMPARE(windows.Game().Level(), 2);
    }

    // Under a window manager a click on the main window activates it before the press arrives:
    // the activation hides the help, and the press must then reach no control. Here "nieuw",
    // which would throw the game away.
    void theClickThatClosesTheHelpDoesNothingElse() {
        ui::HelpWindow help(*mainWindow_);
        mainWindow_->SetOtherWindows(&help, nullptr);
        StartGame();
        QTest::keyClick(Window(), Qt::Key_4);
        QTRY_VERIFY(Game().PlayerMayMove());
        QTest::mouseClick(Child<QPushButton>("helpButton"), Qt::LeftButton);
        QTRY_COMPARE(QApplication::activeWindow(), &help);

        EventCounter releases(Window(), QEvent::MouseButtonRelease);
        auto* startButton = Child<QPushButton>("startButton");
        const QMetaObject::Connection clickBehind =
            connect(qApp, &QGuiApplication::focusWindowChanged, this, [&](QWindow* focus) {
                if (focus == Window()) QueueClick(startButton, Qt::LeftButton);
            });
        mainWindow_->activateWindow();
        QTRY_COMPARE(releases.Count(), 1);
        disconnect(clickBehind);
        QVERIFY(help.isHidden());
        QVERIFY(!mainWindow_->InputBlocked());
        QCOMPARE(Game().GameBoard().DiscCount(), 2);
        QCOMPARE(Text("messageLine"), QString("... doe een zet ... "));
        QVERIFY(Game().PlayerMayMove());
    }

    // Escape closes the hall of fame as "sluiten" does and the help as its close box does; the
    // main window then takes input again.
    void escapeClosesTheWindowsOverTheMainWindow() {
        QTemporaryDir directory;
        test::HallOfFameWindows windows(directory.path());
        ui::HelpWindow help(windows.mainWindow);
        windows.mainWindow.SetOtherWindows(&help, &windows.hallOfFameWindow);
        QVERIFY(windows.ToSetUp());
        auto* levelUp =
            test::HallOfFameWindows::Child<QPushButton>(windows.mainWindow, "levelUpButton");
        auto* levelDisplay =
            test::HallOfFameWindows::Child<QLabel>(windows.mainWindow, "levelDisplay");

        QVERIFY(windows.OpenHallOfFame());
        QTest::keyClick(windows.hallOfFameWindow.windowHandle(), Qt::Key_Escape);
        QVERIFY(windows.hallOfFameWindow.isHidden());
        QVERIFY(!windows.mainWindow.InputBlocked());
        QTRY_COMPARE(QApplication::activeWindow(), &windows.mainWindow);
        QTest::mouseClick(levelUp, Qt::LeftButton);
        QCOMPARE(levelDisplay->text(), QString("3"));

        QTest::mouseClick(
            test::HallOfFameWindows::Child<QPushButton>(windows.mainWindow, "helpButton"),
            Qt::LeftButton);
        QTRY_COMPARE(QApplication::activeWindow(), &help);
        QVERIFY(windows.mainWindow.InputBlocked());
        QTest::keyClick(help.windowHandle(), Qt::Key_Escape);
        QVERIFY(help.isHidden());
        QVERIFY(!windows.mainWindow.InputBlocked());
        QTRY_COMPARE(QApplication::activeWindow(), &windows.mainWindow);
        QTest::mouseClick(levelUp, Qt::LeftButton);
        QCOMPARE(levelDisplay->text(), QString("4"));
    }

    // The help window over the main window: shown on top and active every time, and not closed
    // by the activation that the opening click asks for the main window.
    void theHelpWindowComesOnTopEveryTime() {
        ui::HelpWindow help(*mainWindow_);
        mainWindow_->SetOtherWindows(&help, nullptr);
        EventCounter raised(&help, QEvent::ZOrderChange);
        for (int opening = 1; opening <= 2; ++opening) {
            QTest::mouseClick(Child<QPushButton>("helpButton"), Qt::LeftButton);
            QVERIFY(help.isVisible());
            QCOMPARE(raised.Count(), opening);
            QTRY_COMPARE(QApplication::activeWindow(), &help);
            QVERIFY(mainWindow_->InputBlocked());
            help.close();
            QTRY_COMPARE(QApplication::activeWindow(), mainWindow_.get());
            QVERIFY(!mainWindow_->InputBlocked());
        }
    }

    void theHallOfFameComesOnTopEveryTime() {
        QTemporaryDir directory;
        test::HallOfFameWindows windows(directory.path());
        QVERIFY(windows.ToSetUp());
        EventCounter raised(&windows.hallOfFameWindow, QEvent::ZOrderChange);
        for (int opening = 1; opening <= 2; ++opening) {
            QVERIFY(windows.OpenHallOfFame());
            QCOMPARE(raised.Count(), opening);
            QTest::mouseClick(windows.Child<QPushButton>("closeButton"), Qt::LeftButton);
            QVERIFY(windows.hallOfFameWindow.isHidden());
            QTRY_COMPARE(QApplication::activeWindow(), &windows.mainWindow);
        }
    }

    void theOpeningClicksActivationKeepsTheHelpWindowOpen() {
        ui::HelpWindow help(*mainWindow_);
        mainWindow_->SetOtherWindows(&help, nullptr);
        // Another application is active; the click on "info" asks for the main window's
        // activation, which arrives only after the help window was shown.
        QWindow elsewhere;
        elsewhere.show();
        elsewhere.requestActivate();
        QTRY_VERIFY(QApplication::activeWindow() == nullptr);
        mainWindow_->activateWindow();
        QTest::mouseClick(Child<QPushButton>("helpButton"), Qt::LeftButton);
        QTRY_COMPARE(QApplication::activeWindow(), &help);
        QVERIFY(help.isVisible());
        QVERIFY(mainWindow_->InputBlocked());

        // Activation that moves on from the shown help window still gives control back.
        mainWindow_->activateWindow();
        QTRY_VERIFY(help.isHidden());
        QVERIFY(!mainWindow_->InputBlocked());
    }
};

QTEST_MAIN(MainWindowInputTest)
#include "main_window_input_test.moc"
