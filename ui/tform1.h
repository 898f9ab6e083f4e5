#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>

#include "engine/tick_clock.h"
#include "game/game.h"
#include "ui/canvas.h"
#include "ui/disc_images.h"
#include "ui/main_window_access.h"
#include "ui/stale_input_filter.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace ui {

class AnalyseButton;
class TInfo;

// The main window: the board, the settings and the game's controls. It draws into its own
// image (the canvas) and implements what the game logic needs of a window.
class TForm1 : public QWidget, public game::GameWindow, public MainWindowAccess {
    Q_OBJECT

  public:
    // `clock` is the tick count of the progress bar's and the drop's waits.
    explicit TForm1(engine::TickClock& clock, QWidget* parent = nullptr);
    ~TForm1() override;

    // The help and hall-of-fame windows that InfoBtn and famebtn show; created after this one.
    void SetOtherWindows(QWidget* aboutform, QWidget* form4);

    game::Game& Game() { return game_; }
    // The canvas: the window's whole client area as last drawn.
    const QImage& CanvasImage() const { return image_; }
    bool InputBlocked() const { return inputBlocked_; }

    // game::GameWindow
    void SetText(game::Control control, std::string_view text) override;
    void SetEnabled(game::Control control, bool enabled) override;
    void SetHint(game::Control control, std::string_view hint) override;
    void SetFirstMoveIndex(int index) override;
    void StartTimer(game::Timer timer, int intervalMs) override;
    void StopTimer(game::Timer timer) override;
    int TimerInterval(game::Timer timer) const override;
    void SetAnalysisLabelText(int column, std::string_view text) override;
    void SetAnalysisLabelsVisible(bool visible) override;
    void DrawFameGlyph(game::TFameState state) override;
    // game::BoardView
    void DrawCell(int column, int row, engine::TCellCode code) override;
    void AnimateCell(int column, int row, engine::TCellCode code) override;
    void DrawBoard() override;
    // engine::EngineWindow
    void PaintProgress(engine::TProgressMode mode, std::uint8_t step) override;
    void SetAnalysisLabel(int column, std::string_view text, engine::TLabelColor color) override;
    bool IsAnalysisDown() const override;
    int FirstMoveIndex() const override;
    // MainWindowAccess
    void DisableMainWindow() override;
    void EnableMainWindow() override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    void SetTabOrder();
    void FormCreate();
    void CreateDiscImages();
    void CreateAnalysisLabels();
    void RebuildCanvas();
    void FormPaint();
    void progressbarPaint();
    void famebtnClick();
    void InfoBtnClick();
    void Image1Click();
    bool FilterKeyPress(QObject* watched, QKeyEvent* event);
    int StepButtonTag(QObject* watched) const;
    QWidget* Widget(game::Control control) const;

    engine::TickClock& clock_;
    game::Game game_;

    QImage image_;
    Canvas canvas_;       // the window's own canvas: the whole client area
    Canvas spel_;         // the board's paint box
    Canvas progressbar_;  // the progress bar's paint box
    TDiscImages discImages_;
    std::array<TInfo*, 7> analysisLabels_{};

    AnalyseButton* AnalyseBtn = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* level = nullptr;
    QPushButton* startBtn = nullptr;
    QLabel* msg = nullptr;
    QPushButton* UpBtn = nullptr;
    QPushButton* DownBtn = nullptr;
    QLabel* StaticText4 = nullptr;
    QPushButton* StratUp = nullptr;
    QPushButton* StratDown = nullptr;
    QPushButton* TerugBtn = nullptr;
    QLabel* ZetDisplay = nullptr;
    QPushButton* famebtn = nullptr;
    QPushButton* InfoBtn = nullptr;
    QComboBox* beginkeuze = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

    QPointer<QWidget> aboutform_;
    QPointer<QWidget> form4_;
    bool inputBlocked_ = false;
    // Input queued while the search or a drop blocked the thread is dropped, not acted on late.
    StaleInputFilter staleInput_;
    bool spelPressed_ = false;  // a mouse button went down on the board and is still held
};

}  // namespace ui
