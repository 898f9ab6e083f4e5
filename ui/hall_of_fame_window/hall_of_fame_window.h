#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include "game/game.h"
#include "halloffame/hall_of_fame.h"
#include "halloffame/hof_location.h"
#include "ui/drawing/canvas.h"
#include "ui/hall_of_fame_window/qt_hof_services.h"
#include "ui/main_window_access.h"
#include "ui/secondary_window.h"

class QKeyEvent;
class QLabel;
class QPushButton;

namespace ui {

class NameEdit;

// The hall-of-fame window: the ten places of one strategy as a striped table, the buttons that
// step through the strategies, and the name entry of a player who has just won a clean game.
// It is one of the main window's secondary windows: "sluiten" hides it and gives control back.
// It draws into its own image, rebuilt at every show; the table and its file live in Table().
class HallOfFameWindow : public SecondaryWindow {
    Q_OBJECT

  public:
    // Created hidden at start-up, after the main window and the help window: bars the hall of
    // fame of `game` and fixes its file at `location`, to be read at the first show. `game` and
    // `mainWindow` must outlive the window; destruction calls neither.
    HallOfFameWindow(game::Game& game, MainWindowAccess& mainWindow,
                     const halloffame::HofLocation& location, QWidget* parent = nullptr);

    const halloffame::HallOfFame& Table() const { return hallOfFame_; }
    // The strategy whose places are shown.
    int ShownStrategy() const { return shownStrategy_; }
    // The window's canvas: its whole client area as last drawn, at the window's device pixel
    // ratio.
    const QImage& CanvasImage() const { return image_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    // The game's strategy shown, the file read (loaded at the first show, read again at every
    // later one), the name entry opened for a winner, and the canvas rebuilt.
    void PrepareForShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    void SetTabOrder();

    void InitialiseWindow();
    // Escape and Enter act on the whole window (see the key preview); true when `event` was one
    // of them and has been handled, so that no control receives it.
    bool HandleWindowWideKey(QObject* watched, const QKeyEvent& event);
    void LockNameEntry();
    void SetShownStrategy(int strategy);
    void StepStrategy(int delta);
    void AddName();
    void ShowPreviousStrategy();
    void ShowNextStrategy();

    // Drawing (paint.cpp).
    void RebuildCanvas();
    void PaintTitle();
    void PaintTable();
    void DrawRowStripes();
    void DrawPlaces();

    game::Game& game_;
    QtHofMessages messages_;
    QtHofCalendar calendar_;
    halloffame::HofLocation location_;
    halloffame::HallOfFame hallOfFame_;

    QImage image_;
    Canvas canvas_;  // the window's own canvas: the whole client area
    Canvas titleBox_;
    Canvas tableBox_;

    QPushButton* addNameButton_ = nullptr;
    QPushButton* nextStrategyButton_ = nullptr;
    QPushButton* previousStrategyButton_ = nullptr;
    QLabel* strategyDisplay_ = nullptr;
    int shownStrategy_ = 0;
    QLabel* strategyCaption_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    NameEdit* nameEdit_ = nullptr;
    QLabel* nameCaption_ = nullptr;
    bool rebuildQueued_ = false;  // the canvas is to be rebuilt at a new device pixel ratio
};

}  // namespace ui
