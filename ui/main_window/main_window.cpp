#include "ui/main_window/main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <cstdio>
#include <string>

#include "ui/controls.h"
#include "ui/drawing/background_painter.h"
#include "ui/drawing/board_painter.h"
#include "ui/drawing/canvas_image.h"
#include "ui/drawing/pictures.h"
#include "ui/label_look.h"
#include "ui/main_window/analysis_button.h"
#include "ui/main_window/analysis_label.h"
#include "ui/main_window/geometry.h"
#include "ui/main_window/url_opener.h"
#include "ui/translated_text.h"
#include "ui/window_placement.h"

namespace ui {

namespace {

// Serves both as the palette's window colour and as the canvas fill, so widgets and painted areas
// match.
constexpr QColor kWindowColor(235, 233, 211);

// The label becomes a child of `parent`, which deletes it, so callers keep a plain pointer.
QLabel* DisplayLabel(QWidget* parent, const char* name, QRect geometry, const QString& text,
                     const QFont& font, QColor color) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    MakeSunkenLabel(*label, QApplication::palette().color(QPalette::Light));
    label->setGeometry(geometry);
    label->setFont(font);
    SetTextColor(*label, color);
    return label;
}

// Step buttons start disabled. The event filter checks `isEnabled()` before it steps on a mouse
// press, so such a press does nothing until the button is enabled.
QPushButton* StepButton(QWidget* parent, const char* name, QRect geometry, bool up) {
    QPushButton* button = MakeArrowButton(parent, name, geometry, up);
    button->setEnabled(false);
    return button;
}

}  // namespace

MainWindow::MainWindow(engine::TickClock& clock, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      game_(*this, clock),
      playArea_(new PlayArea(this, [this](const QPaintEvent& event) { PaintArea(event); })),
      image_(CanvasImageFor(*this, kMainWindowSize)),
      canvas_(image_, image_.rect(), playArea_),
      board_(image_, kBoardBox, playArea_),
      progressBar_(image_, kProgressBox, playArea_),
      discAnimation_(board_, discImages_, clock, [this] {
          MarkLastDisc();
          game_.OnAnimationsDone();
      }) {
    setObjectName("mainWindow");
    setWindowTitle("KOLOMIX 4.0N");
    setWindowIcon(KolomixIcon());
    setFont(PixelFont("Arial", 15, true));
    setMouseTracking(true);
    canvas_.SetFontFace("Arial");
    canvas_.SetFontPixelSize(15);
    canvas_.SetFontBold(true);
    CreateControls();
    SetTabOrder();
    CreateMenuBar();
    // The play area stands below the menu bar, as large as the window was without it.
    const int menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, kMainWindowSize.width(), menuHeight);
    playArea_->setGeometry(QRect(QPoint(0, menuHeight), kMainWindowSize));
    setFixedSize(kMainWindowSize + QSize(0, menuHeight));
    qApp->installEventFilter(this);
    InitialiseGame();
}

MainWindow::~MainWindow() {
    // Comes first, so that the events caused by hiding and deleting the labels no longer pass
    // through this filter.
    qApp->removeEventFilter(this);
    // The analysis labels are hidden and freed; the disc images go with the window.
    for (AnalysisLabel*& label : analysisLabels_) {
        // Relies on `CreateAnalysisLabels` having filled all seven slots. Deleting a child also
        // takes it off the parent's list, so it is not freed twice.
        label->hide();
        delete label;
        label = nullptr;
    }
}

void MainWindow::SetOtherWindows(QWidget* helpWindow, QWidget* hallOfFameWindow) {
    helpWindow_ = helpWindow;
    hallOfFameWindow_ = hallOfFameWindow;
    for (QWidget* window : {helpWindow, hallOfFameWindow})
        MakeTransient(window);
}

void MainWindow::SetStatisticsWindow(QWidget* statisticsWindow) {
    statisticsWindow_ = statisticsWindow;
    MakeTransient(statisticsWindow);
}

// Keeps `window` a top-level window of its own, transient for this one: the transient parent is
// set on the native windows, which the widgets' creation makes.
void MainWindow::MakeTransient(QWidget* window) {
    if (window == nullptr) return;
    winId();
    window->winId();
    window->windowHandle()->setTransientParent(windowHandle());
}

void MainWindow::CreateControls() {
    const QFont comic17 = PixelFont("Comic Sans MS", 17);
    const QColor blue(0, 0, 255);
    const QColor red(255, 0, 0);

    analysisButton_ = new AnalysisButton(playArea_);
    analysisButton_->setObjectName("analysisButton");
    analysisButton_->setGeometry(344, 48, 113, 41);
    analysisButton_->setFont(comic17);
    SetTextColor(*analysisButton_, blue);
    SetHintText(*analysisButton_, tr("vanaf niveau 2"));
    connect(analysisButton_, &QToolButton::toggled, this, [this](bool down) {
        game_.OnAnalysisToggled(down);
        RefreshMenu();
    });

    logo_ = new QLabel(playArea_);
    logo_->setObjectName("logo");
    logo_->setPixmap(LogoPicture(image_.devicePixelRatio()));
    logo_->setGeometry(QRect(QPoint(16, 376), logo_->pixmap().deviceIndependentSize().toSize()));
    logo_->setCursor(Qt::PointingHandCursor);
    logo_->setAccessibleName("KOLOMIX");
    SetHintText(*logo_, tr("bezoek website"));

    levelDisplay_ = DisplayLabel(playArea_, "levelDisplay", QRect(344, 240, 65, 41), "2",
                                 PixelFont("Comic Sans MS", 33), red);
    levelDisplay_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    SetHintText(*levelDisplay_, tr("aantal zetten,dat computer vooruitdenkt"));

    startButton_ = MakeButton(playArea_, "startButton", QRect(384, 360, 81, 41));
    startButton_->setText(TranslatedText("game", "start"));
    startButton_->setFont(PixelFont("Comic Sans MS", 20));
    SetTextColor(*startButton_, blue);
    startButton_->setEnabled(false);
    connect(startButton_, &QPushButton::clicked, this, [this] {
        FocusTheBoard();
        game_.OnStartClicked();
    });

    messageLine_ = DisplayLabel(playArea_, "messageLine", QRect(12, 320, 317, 30), QString(),
                                comic17, QColor());

    levelUpButton_ = StepButton(playArea_, "levelUpButton", QRect(416, 240, 41, 17), true);
    levelDownButton_ = StepButton(playArea_, "levelDownButton", QRect(416, 264, 41, 17), false);

    strategyDisplay_ = DisplayLabel(playArea_, "strategyDisplay", QRect(344, 168, 65, 42), "0",
                                    PixelFont("Comic Sans MS", 33), red);
    strategyDisplay_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    strategyUpButton_ = StepButton(playArea_, "strategyUpButton", QRect(416, 168, 41, 17), true);
    strategyDownButton_ =
        StepButton(playArea_, "strategyDownButton", QRect(416, 192, 41, 17), false);

    takeBackButton_ = MakeButton(playArea_, "takeBackButton", QRect(336, 360, 33, 41));
    takeBackButton_->setIcon(TakeBackGlyph());
    takeBackButton_->setIconSize(QSize(26, 26));
    takeBackButton_->setAccessibleName(tr("zet terug"));
    SetHintText(*takeBackButton_, tr("zet terug"));
    connect(takeBackButton_, &QPushButton::clicked, this, [this] { game_.TakeBack(); });

    moveNumberDisplay_ = DisplayLabel(playArea_, "moveNumberDisplay", QRect(416, 320, 41, 29), "0",
                                      PixelFont("MS Sans Serif", 20), QColor(128, 0, 0));
    moveNumberDisplay_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    hallOfFameButton_ = MakeButton(playArea_, "hallOfFameButton", QRect(280, 360, 40, 40));
    hallOfFameButton_->setIconSize(QSize(34, 34));
    hallOfFameButton_->setAccessibleName(tr("ere-galerij"));
    SetHintText(*hallOfFameButton_, tr("ere-galerij"));
    connect(hallOfFameButton_, &QPushButton::clicked, this, [this] { ShowHallOfFame(); });

    helpButton_ = MakeButton(playArea_, "helpButton", QRect(344, 8, 75, 33));
    helpButton_->setText(tr("info"));
    helpButton_->setFont(comic17);
    SetTextColor(*helpButton_, blue);
    connect(helpButton_, &QPushButton::clicked, this, [this] { ShowHelp(); });

    firstMoveChoice_ = new QComboBox(playArea_);
    firstMoveChoice_->setObjectName("firstMoveChoice");
    firstMoveChoice_->setAccessibleName(tr("eerste zet"));
    firstMoveChoice_->setGeometry(344, 112, 113, 28);
    firstMoveChoice_->addItems({tr("speler"), tr("computer")});
    for (int item = 0; item < firstMoveChoice_->count(); ++item) {
        firstMoveChoice_->setItemData(item, QSize(0, 20), Qt::SizeHintRole);
    }
    firstMoveChoice_->setFont(PixelFont("MS Sans Serif", 17, true));
    SetTextColor(*firstMoveChoice_, QColor(128, 0, 0));

    levelUpButton_->setAccessibleName(tr("level hoger"));
    levelDownButton_->setAccessibleName(tr("level lager"));
    strategyUpButton_->setAccessibleName(tr("strategie hoger"));
    strategyDownButton_->setAccessibleName(tr("strategie lager"));
    messageLine_->setAccessibleDescription(tr("melding"));
    for (QLabel* display : {levelDisplay_, strategyDisplay_, moveNumberDisplay_})
        NameDisplay(*display);

    stepTimer_ = new QTimer(this);
    stepTimer_->setObjectName("stepTimer");
    connect(stepTimer_, &QTimer::timeout, this, [this] { game_.OnStepTimer(); });
    repeatTimer_ = new QTimer(this);
    repeatTimer_->setObjectName("repeatTimer");
    connect(repeatTimer_, &QTimer::timeout, this, [this] { game_.OnRepeatTimer(); });
    progressTimer_ = new QTimer(this);
    progressTimer_->setObjectName("progressTimer");
    progressTimer_->setTimerType(Qt::PreciseTimer);
    connect(progressTimer_, &QTimer::timeout, this, [this] { game_.OnProgressTimer(); });
    adviceTimer_ = new QTimer(this);
    adviceTimer_->setObjectName("adviceTimer");
    connect(adviceTimer_, &QTimer::timeout, this, [this] { game_.OnAdviceTimer(); });
    blinkTimer_ = new QTimer(this);
    blinkTimer_->setObjectName("blinkTimer");
    connect(blinkTimer_, &QTimer::timeout, this, [this] { game_.OnBlinkTimer(); });
}

// A screen reader names a value display by the caption the background shows beside it, with the
// value it shows now: "level 5".
void MainWindow::NameDisplay(QLabel& display) {
    // Picks the caption by the label's address; any other label gets none and keeps its name. The
    // text is copied in, so the call must be repeated whenever the value changes.
    const QString caption = &display == levelDisplay_        ? tr("level")
                            : &display == strategyDisplay_   ? tr("strategie")
                            : &display == moveNumberDisplay_ ? tr("zet")
                                                             : QString();
    if (!caption.isEmpty()) display.setAccessibleName(caption + ' ' + display.text());
}

void MainWindow::SetTabOrder() {
    // Ten widgets are linked by nine calls, pair by pair from the front, so each call extends the
    // chain that the previous one made.
    QWidget* const order[] = {
        strategyUpButton_, strategyDownButton_, levelUpButton_, levelDownButton_, startButton_,
        takeBackButton_,   hallOfFameButton_,   helpButton_,    analysisButton_,  firstMoveChoice_};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void MainWindow::InitialiseGame() {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kWindowColor);
    setPalette(palette);
    game_.SetFameState(game::FameState::Eligible);
    SetTextColor(*messageLine_, QColor(192, 146, 0));
    // Level 9 plays from the exact solver with its opening book; without the book a move could
    // take minutes, so the level control stops at 8, and the level-up button's hint says why.
    // The hint and the two players' analysis are not offered either (HintUnavailableReason).
    if (const std::string error = game_.LoadOpeningBook(); !error.empty()) {
        std::fprintf(stderr, "kolomix: level 9 and the hint are not offered: %s\n", error.c_str());
        SetHintText(*levelUpButton_,
                    tr("level 9 niet beschikbaar: %1").arg(QString::fromStdString(error)));
    }
    // Its slowest moves search on several cores at once.
    game_.Computer().SetSolverHelpers(engine::SolverHelpersFor(QThread::idealThreadCount()));
    CreateDiscImages();
    CreateAnalysisLabels();
    game_.GameStep(game::GameEvent::Init);
}

void MainWindow::CreateDiscImages() {
    // The `ui::` is needed: inside the class the plain name finds this member function, which
    // takes no argument.
    discImages_ = ui::CreateDiscImages(image_.devicePixelRatio());
    game_.GameBoard().ClearBoard();
}

void MainWindow::CreateAnalysisLabels() {
    for (int i = 1; i <= 7; ++i) {
        auto* label = new AnalysisLabel(playArea_);
        label->setObjectName(QString("analysisLabel%1").arg(i));
        label->setAccessibleDescription(tr("analyse kolom %1").arg(i));
        label->move(kBoardBox.left() + 40 * i - 20, kBoardBox.top() + 1);
        analysisLabels_[i - 1] = label;
    }
}

// The window's content is rebuilt into its image when it is shown: first the window's colour,
// then its own paint handler, then the paint boxes in the order they were created.
void MainWindow::RebuildCanvas() {
    // Wipes everything drawn before, so it must precede the other steps.
    image_.fill(kWindowColor);
    PaintBackground();
    DrawBoard();
    PaintProgressBar();
}

// The noise covers the play area with the window's border, as if there were no menu bar.
void MainWindow::PaintBackground() {
    PaintWindowBackground(canvas_, frameGeometry().size() - QSize(0, playArea_->y()));
}

void MainWindow::PaintProgressBar() {
    // The window stores no progress value itself, so the game is asked to draw its current state
    // again.
    game_.DrawProgress(game::ProgressMode::Repaint);
}

// On a screen of another scale the canvas, the disc pictures and the logo are made again at its
// device pixel ratio; the caller rebuilds the canvas.
void MainWindow::FollowDeviceRatio() {
    if (!RatioChanged(image_, *this)) return;
    // Starts from the logical size, so repeated changes of ratio do not add up: 100 logical pixels
    // become 200 at ratio 2 and 100 again at ratio 1. The old drawing is not carried over.
    image_ = CanvasImageFor(*this, image_.deviceIndependentSize().toSize());
    discImages_ = ui::CreateDiscImages(image_.devicePixelRatio());
    logo_->setPixmap(LogoPicture(image_.devicePixelRatio()));
}

void MainWindow::PaintArea(const QPaintEvent& event) {
    PaintCanvas(*playArea_, image_, event, rebuildQueued_, [this] {
        FollowDeviceRatio();
        RebuildCanvas();
    });
}

void MainWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) PlaceOnScreen();
    FollowDeviceRatio();
    RebuildCanvas();
    QWidget::showEvent(event);
}

void MainWindow::ShowHallOfFame() {
    // Returns before input is blocked: with no other window to close, nothing would hand control
    // back.
    if (!hallOfFameWindow_) return;
    ShowOnTop(*hallOfFameWindow_);
    DisableMainWindow();
}

void MainWindow::ShowStatistics() {
    if (!statisticsWindow_) return;
    ShowOnTop(*statisticsWindow_);
    DisableMainWindow();
}

void MainWindow::ShowHelp() {
    if (!helpWindow_) return;
    ShowOnTop(*helpWindow_);
    DisableMainWindow();
}

// A click on this window while another one holds control brings that one back on top: without
// it a window manager may raise this window over it, leaving a window that takes no input and no
// way back. Queued, so that it follows the activation that the same click may cause.
void MainWindow::RaiseWindowInControl() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            for (QWidget* window :
                 {hallOfFameWindow_.data(), helpWindow_.data(), statisticsWindow_.data()}) {
                if (inputBlocked_ && window != nullptr && window->isVisible()) ShowOnTop(*window);
            }
        },
        Qt::QueuedConnection);
}

void MainWindow::OpenWebsite() {
    // The macro must expand to a string literal, as `QStringLiteral` builds its data at compile
    // time.
    OpenUrl(QUrl(QStringLiteral(KOLOMIX_WEBSITE)));
}

}  // namespace ui
