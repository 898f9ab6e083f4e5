// What the game logic asks of the main window.

#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "ui/controls.h"
#include "ui/drawing/board_painter.h"
#include "ui/drawing/fame_glyph.h"
#include "ui/drawing/progress_painter.h"
#include "ui/label_look.h"
#include "ui/main_window/analysis_button.h"
#include "ui/main_window/analysis_label.h"
#include "ui/main_window/geometry.h"
#include "ui/main_window/main_window.h"
#include "ui/translated_text.h"

namespace ui {

namespace {

// The view's own length bounds the conversion, so the text needs no terminating zero. Nothing is
// translated here, unlike the texts that go through TranslatedText.
QString Text(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The result is null for a value without a case. SetEnabled and SetHint use the widget without a
// check, so a control passed to them needs a case here.
QWidget* MainWindow::Widget(game::Control control) const {
    using game::Control;
    switch (control) {
        case Control::MessageLine:
            return messageLine_;
        case Control::MoveNumberDisplay:
            return moveNumberDisplay_;
        case Control::LevelDisplay:
            return levelDisplay_;
        case Control::StrategyDisplay:
            return strategyDisplay_;
        case Control::StartButton:
            return startButton_;
        case Control::LevelUpButton:
            return levelUpButton_;
        case Control::LevelDownButton:
            return levelDownButton_;
        case Control::StrategyUpButton:
            return strategyUpButton_;
        case Control::StrategyDownButton:
            return strategyDownButton_;
        case Control::FirstMoveChoice:
            return firstMoveChoice_;
        case Control::TakeBackButton:
            return takeBackButton_;
        case Control::AnalysisButton:
            return analysisButton_;
    }
    return nullptr;
}

// Works on labels and push buttons only: for the analysis tool button and the first-move combo box
// both casts give null and the call changes nothing.
void MainWindow::SetText(game::Control control, std::string_view text) {
    QWidget* widget = Widget(control);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(TranslatedText("game", text));
        // The accessible name contains the value shown, so it has to be made again after each
        // change of text. NameDisplay ignores the message line, which has no caption.
        NameDisplay(*label);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(TranslatedText("game", text));
    }
}

void MainWindow::SetEnabled(game::Control control, bool enabled) {
    QWidget* widget = Widget(control);
    // A key typed next must not reach the next control in the tab order.
    if (!enabled && widget->hasFocus()) setFocus();
    widget->setEnabled(enabled);
    RefreshMenu();
}

void MainWindow::SetHint(game::Control control, std::string_view hint) {
    SetHintText(*Widget(control), TranslatedText("game", hint));
}

// The first-move choice lists "speler" (item 0) before "computer" (item 1).
void MainWindow::SetFirstMover(game::FirstMover mover) {
    firstMoveChoice_->setCurrentIndex(mover == game::FirstMover::Computer ? 1 : 0);
}

// Between two players the hint of a greyed analysis button says why it is greyed.
void MainWindow::NameFirstMoversByColour(bool on) {
    // Only the captions change, not the selected index, so ChosenFirstMover keeps its meaning:
    // "blauw" still stands for Player and "rood" for Computer.
    firstMoveChoice_->setItemText(0, on ? tr("blauw") : tr("speler"));
    firstMoveChoice_->setItemText(1, on ? tr("rood") : tr("computer"));
    // Switching the colour names off, or having read the book, brings back the hint that
    // CreateControls gave the button.
    const std::string& reason = game_.OpeningBookError();
    SetHintText(*analysisButton_,
                on && !reason.empty()
                    ? tr("analyse niet beschikbaar: %1").arg(QString::fromStdString(reason))
                    : tr("vanaf niveau 2"));
}

game::FirstMover MainWindow::ChosenFirstMover() const {
    // Any index other than 1 counts as the player, also the -1 of a combo box without a selection.
    return firstMoveChoice_->currentIndex() == 1 ? game::FirstMover::Computer
                                                 : game::FirstMover::Player;
}

// StartTimer and StopTimer use the result unchecked, so a new timer needs a case here as well as
// its creation in CreateControls.
QTimer* MainWindow::TimerOf(game::Timer timer) const {
    switch (timer) {
        case game::Timer::Step:
            return stepTimer_;
        case game::Timer::Repeat:
            return repeatTimer_;
        case game::Timer::Progress:
            return progressTimer_;
        case game::Timer::Advice:
            return adviceTimer_;
        case game::Timer::Blink:
            return blinkTimer_;
    }
    return nullptr;
}

std::optional<game::BoardPoint> MainWindow::PointerOnBoard() const {
    // kBoardBox is in play-area pixels, which start below the menu bar, so the global position is
    // mapped to the play area and not to the window.
    const QPoint at = playArea_->mapFromGlobal(QCursor::pos());
    if (!underMouse() || !kBoardBox.contains(at)) return std::nullopt;
    // Counted from the board's top left corner, as PointerAt does for OnBoardHover: play-area
    // point (108, 53) becomes (100, 50).
    return game::BoardPoint{at.x() - kBoardBox.left(), at.y() - kBoardBox.top()};
}

void MainWindow::StartTimer(game::Timer timer, int intervalMs) {
    // Starting a timer that already runs restarts it with the new interval; it then repeats until
    // StopTimer.
    TimerOf(timer)->start(intervalMs);
}

void MainWindow::StopTimer(game::Timer timer) {
    TimerOf(timer)->stop();
}

void MainWindow::SetAnalysisLabelText(int column, std::string_view text) {
    // Columns count from 1 and the array from 0: column 7 is entry 6. The text colour stays as
    // SetAnalysisLabel last left it.
    AnalysisLabel* label = analysisLabels_[column - 1];
    label->setText(Text(text));
}

void MainWindow::SetAnalysisLabel(int column, std::string_view text, game::LabelColor color) {
    AnalysisLabel* label = analysisLabels_[column - 1];
    SetTextColor(*label, QColor(color.red, color.green, color.blue));
    label->setText(Text(text));
}

void MainWindow::SetAnalysisLabelsVisible(bool visible) {
    for (AnalysisLabel* label : analysisLabels_)
        label->setVisible(visible);
}

bool MainWindow::IsAnalysisDown() const {
    return analysisButton_->isChecked();
}

void MainWindow::DrawFameGlyph(game::FameState state) {
    hallOfFameButton_->setIcon(FameGlyph(state));
}

void MainWindow::DrawCell(int column, int row, engine::CellCode code) {
    discAnimation_.Draw(column, row, code);
    // Drawing the cell may have covered the ring, so the mark is put back. During a drop this does
    // nothing, and the animation's completion callback marks the disc instead.
    MarkLastDisc();
}

void MainWindow::AnimateCell(int column, int row, engine::CellCode code) {
    discAnimation_.Animate(column, row, code);
}

void MainWindow::DrawBoard() {
    DrawBoardFrame(board_);
    for (int c = 1; c <= engine::kColumns; ++c) {
        for (int r = 1; r <= engine::kRows; ++r) {
            DrawCellImage(board_, discImages_, c, r, game_.GameBoard().CellCodeOf(c, r));
        }
    }
    // Every hole was just drawn without a ring, so no earlier mark is left to undo.
    markedHole_.reset();
    MarkLastDisc();
    DrawColumnNumbers(canvas_);
    canvas_.Flush(kBoardBox);
}

// The last disc played is marked by a ring inside its rim, once the drops are over; the disc
// marked before is drawn plain again, unless it has gone.
void MainWindow::MarkLastDisc() {
    // markedHole_ stays as it is here, so the call after the drops still knows which ring to
    // remove.
    if (discAnimation_.Running()) return;
    const game::Board& board = game_.GameBoard();
    const std::optional<game::Hole> hole = game_.MarkedDisc();
    // With the mark moving from (3, 1) to (4, 1), the disc at (3, 1) is drawn plain and (4, 1)
    // gets the ring. If a move was taken back, the old hole may be empty and is not redrawn.
    if (markedHole_ && markedHole_ != hole) {
        const auto [column, row] = *markedHole_;
        const engine::CellCode code = board.CellCodeOf(column, row);
        if (code != engine::CellCode::Empty) DrawCellImage(board_, discImages_, column, row, code);
    }
    markedHole_ = hole;
    if (!hole) return;
    const engine::CellCode code = board.CellCodeOf(hole->column, hole->row);
    // Drawn even when the hole is the same as before, since DrawCell or DrawBoard may have painted
    // over its ring. The cell code doubles as the index of the disc's picture.
    DrawHolePicture(board_, MarkedDisc(discImages_[static_cast<int>(code)]), hole->column,
                    hole->row);
}

void MainWindow::PaintProgress(game::ProgressMode mode, std::uint8_t step) {
    DrawProgressBar(progressBar_, mode, step);
}

}  // namespace ui
