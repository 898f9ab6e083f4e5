#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>
#include <filesystem>
#include <optional>

#include "engine/tick_clock.h"
#include "game/game.h"
#include "ui/drawing/canvas.h"
#include "ui/drawing/disc_animation.h"
#include "ui/drawing/disc_images.h"
#include "ui/kept/remembered_settings.h"
#include "ui/main_window/activation_click_filter.h"
#include "ui/main_window/held_keys.h"
#include "ui/main_window/menu_bar.h"
#include "ui/main_window/play_area.h"
#include "ui/main_window_access.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace ui {

class AnalysisButton;
class AnalysisLabel;
class ReviewWindow;

// The main window: the menu bar, and below it the board, the settings and the game's controls
// (the play area). It draws the play area into its own image (the canvas) and implements what
// the game logic needs of a window.
class MainWindow : public QWidget, public game::GameWindow, public MainWindowAccess {
    Q_OBJECT

  public:
    // `clock` is the tick count of the progress bar's and the drop's pace.
    explicit MainWindow(engine::TickClock& clock, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The help and hall-of-fame windows that helpButton_ and hallOfFameButton_ show; created after
    // this one. They become transient for this window, so that a window manager keeps them above
    // it.
    void SetOtherWindows(QWidget* helpWindow, QWidget* hallOfFameWindow);
    // The statistics window that the game menu shows, made transient for this window likewise.
    void SetStatisticsWindow(QWidget* statisticsWindow);

    game::Game& Game() { return game_; }

    // Keeps the settings and a game left in progress in `folder` from one run to the next: takes
    // up the settings now, before the window is shown, and writes both when it closes. Without it
    // nothing is kept. A file there that cannot be used costs one line on standard error.
    void KeepBetweenRuns(const std::filesystem::path& folder);
    // Puts the game kept in that folder on the board as it stood, if there is one.
    void TakeUpKeptGame();
    // At start, the game of the file at `path` in place of the kept one, which comes back only
    // where the file cannot be opened: a move of a kept game must not keep the file out.
    void OpenAtStart(const QString& path);
    // The settings as they stand, and the same set at start (the window's position applies when
    // it is shown).
    RememberedSettings CurrentSettings() const;
    void ApplySettings(const RememberedSettings& settings);
    // Two players chosen on the command line: for this run only, so that the setting remembered
    // stays as it was unless the player changes the choice meanwhile.
    void ChooseTwoPlayersForTheRun();

    // Ctrl+O and Ctrl+S: a file dialog, then OpenGameFile or SaveGameFile. Opening does nothing
    // while a move is being made, saving nothing without a disc on the board.
    void OpenGame();
    void SaveGame();
    bool CanOpenGame() const { return !game_.MakingMove(); }
    bool CanSaveGame() const { return game_.HasGameOnBoard(); }
    // Opens the saved game at `path`, taking it up on the board; a file that is no saved game is
    // refused in a message box and changes nothing. True when the game was taken up.
    bool OpenGameFile(const QString& path);
    // Saves the game on the board to `path`, replacing what is there (the dialog has asked); a
    // failure is told in a message box. True when saved.
    bool SaveGameFile(const QString& path);
    // The canvas: the whole play area as last drawn, at the window's device pixel ratio.
    const QImage& CanvasImage() const { return image_; }
    bool InputBlocked() const { return inputBlocked_; }
    // The review window, once a review has been asked for; none before.
    ReviewWindow* Review() const { return reviewWindow_; }

    // game::GameWindow
    void SetText(game::Control control, std::string_view text) override;
    void SetEnabled(game::Control control, bool enabled) override;
    void SetHint(game::Control control, std::string_view hint) override;
    void SetFirstMover(game::FirstMover mover) override;
    void NameFirstMoversByColour(bool on) override;
    void StartTimer(game::Timer timer, int intervalMs) override;
    void StopTimer(game::Timer timer) override;
    void SetAnalysisLabelText(int column, std::string_view text) override;
    void SetAnalysisLabelsVisible(bool visible) override;
    void DrawFameGlyph(game::FameState state) override;
    // game::BoardView
    void DrawCell(int column, int row, engine::CellCode code) override;
    void AnimateCell(int column, int row, engine::CellCode code) override;
    void DrawBoard() override;
    void PaintProgress(game::ProgressMode mode, std::uint8_t step) override;
    void SetAnalysisLabel(int column, std::string_view text, game::LabelColor color) override;
    bool IsAnalysisDown() const override;
    game::FirstMover ChosenFirstMover() const override;
    std::optional<game::BoardPoint> PointerOnBoard() const override;
    // MainWindowAccess
    void DisableMainWindow() override;
    void EnableMainWindow() override;
    void DropActivatingClick() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    void SetTabOrder();
    void NameDisplay(QLabel& display);
    void InitialiseGame();
    void CreateDiscImages();
    void CreateAnalysisLabels();
    void FollowDeviceRatio();
    void RebuildCanvas();
    void PaintArea(const QPaintEvent& event);
    void PaintBackground();
    void PaintProgressBar();
    void MarkLastDisc();
    void ShowHallOfFame();
    void ShowHelp();
    void ShowStatistics();
    void MakeTransient(QWidget* window);
    void RaiseWindowInControl();
    // Keyboard focus to the window itself once a game is under way (started or taken up): a
    // Space or Return typed next then presses no button ("nieuw", a step button).
    void FocusTheBoard() { setFocus(); }
    void OpenWebsite();
    QPoint InPlayArea(const QMouseEvent& event) const;
    // The pointer moved to `inPlayArea`.
    void PointerAt(QPoint inPlayArea);
    // Marks the column under the pointer when it rests on the board, as a move there would.
    void FollowPointer();
    bool FilterKeyPress(QObject* watched, QKeyEvent* event, bool freshPress);
    // The menu bar (ui/main_window/menu.cpp).
    void CreateMenuBar();
    void RefreshMenu();
    bool MenuEntryWouldAct(MenuEntry entry) const;
    void ActOnMenuEntry(MenuEntry entry);
    void ShowKeys();
    void ShowAbout();
    // The review of the game (ui/main_window/review.cpp).
    bool ReviewWouldAct() const;
    // The review's tooltip: why it is greyed in this run (no opening book), or "".
    QString ReviewUnavailableReason() const;
    void ReviewGame();
    // The action of the step button `watched`; none for any other object.
    std::optional<game::RepeatAction> StepButtonAction(const QObject* watched) const;
    void KeepForNextRun();
    void PlaceOnScreen();
    QWidget* Widget(game::Control control) const;
    QTimer* TimerOf(game::Timer timer) const;

    game::Game game_;

    // Before the canvas, which shows on it.
    PlayArea* playArea_;
    MenuBar* menuBar_ = nullptr;
    QImage image_;
    Canvas canvas_;       // the play area's canvas: the whole area
    Canvas board_;        // the board's box of the canvas
    Canvas progressBar_;  // the progress bar's box of the canvas
    DiscImages discImages_;
    std::array<AnalysisLabel*, 7> analysisLabels_{};

    AnalysisButton* analysisButton_ = nullptr;
    QLabel* logo_ = nullptr;
    QLabel* levelDisplay_ = nullptr;
    QPushButton* startButton_ = nullptr;
    QLabel* messageLine_ = nullptr;
    QPushButton* levelUpButton_ = nullptr;
    QPushButton* levelDownButton_ = nullptr;
    QLabel* strategyDisplay_ = nullptr;
    QPushButton* strategyUpButton_ = nullptr;
    QPushButton* strategyDownButton_ = nullptr;
    QPushButton* takeBackButton_ = nullptr;
    QLabel* moveNumberDisplay_ = nullptr;
    QPushButton* hallOfFameButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QComboBox* firstMoveChoice_ = nullptr;
    QTimer* stepTimer_ = nullptr;
    QTimer* repeatTimer_ = nullptr;
    QTimer* progressTimer_ = nullptr;
    QTimer* adviceTimer_ = nullptr;
    QTimer* blinkTimer_ = nullptr;

    // Made at the first review, a window of its own beside this one.
    ReviewWindow* reviewWindow_ = nullptr;
    QPointer<QWidget> helpWindow_;
    QPointer<QWidget> hallOfFameWindow_;
    QPointer<QWidget> statisticsWindow_;
    bool inputBlocked_ = false;
    ActivationClickFilter activationClick_;
    // The keys held down in any window of the program: a digit plays once per press.
    HeldKeys heldKeys_;
    bool boardPressed_ = false;   // a mouse button went down on the board and is still held
    bool rebuildQueued_ = false;  // the canvas is to be rebuilt at a new device pixel ratio
    DiscAnimation discAnimation_;
    std::optional<game::Hole> markedHole_;  // where the mark of the last disc is drawn

    std::optional<std::filesystem::path> keptFolder_;  // see KeepBetweenRuns
    std::optional<WindowPosition> rememberedPosition_;
    bool rememberedTwoPlayers_ = false;
    bool twoPlayersForTheRun_ = false;  // see ChooseTwoPlayersForTheRun
    QString lastGameFile_;              // the file last opened or saved, for the next dialog
};

}  // namespace ui
