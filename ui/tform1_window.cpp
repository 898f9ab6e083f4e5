// What the game logic and the engine ask of the main window.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "ui/analyse_button.h"
#include "ui/board_painter.h"
#include "ui/fame_glyph.h"
#include "ui/progress_painter.h"
#include "ui/static_text.h"
#include "ui/tform1.h"
#include "ui/tinfo.h"

namespace ui {

namespace {

QString Text(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QWidget* TForm1::Widget(game::Control control) const {
    using game::Control;
    switch (control) {
        case Control::msg:
            return msg;
        case Control::ZetDisplay:
            return ZetDisplay;
        case Control::level:
            return level;
        case Control::StaticText4:
            return StaticText4;
        case Control::startBtn:
            return startBtn;
        case Control::UpBtn:
            return UpBtn;
        case Control::DownBtn:
            return DownBtn;
        case Control::StratUp:
            return StratUp;
        case Control::StratDown:
            return StratDown;
        case Control::beginkeuze:
            return beginkeuze;
        case Control::TerugBtn:
            return TerugBtn;
    }
    return nullptr;
}

// The old controls showed a change at once; the game may block right after it (the search,
// the drop), so every change is painted before returning.
void TForm1::SetText(game::Control control, std::string_view text) {
    QWidget* widget = Widget(control);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(Text(text));
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(Text(text));
    }
    widget->repaint();
}

void TForm1::SetEnabled(game::Control control, bool enabled) {
    QWidget* widget = Widget(control);
    // A key typed while the game blocks must not reach the next control in the tab order.
    if (!enabled && widget->hasFocus()) setFocus();
    widget->setEnabled(enabled);
    widget->repaint();
}

void TForm1::SetHint(game::Control control, std::string_view hint) {
    Widget(control)->setToolTip(Text(hint));
}

void TForm1::SetFirstMoveIndex(int index) {
    beginkeuze->setCurrentIndex(index);
}

int TForm1::FirstMoveIndex() const {
    return beginkeuze->currentIndex();
}

void TForm1::StartTimer(game::Timer timer, int intervalMs) {
    (timer == game::Timer::Timer1 ? Timer1 : Timer2)->start(intervalMs);
}

void TForm1::StopTimer(game::Timer timer) {
    (timer == game::Timer::Timer1 ? Timer1 : Timer2)->stop();
}

int TForm1::TimerInterval(game::Timer timer) const {
    return (timer == game::Timer::Timer1 ? Timer1 : Timer2)->interval();
}

void TForm1::SetAnalysisLabelText(int column, std::string_view text) {
    TInfo* label = analysisLabels_[column - 1];
    label->setText(Text(text));
    label->repaint();
}

void TForm1::SetAnalysisLabel(int column, std::string_view text, engine::TLabelColor color) {
    TInfo* label = analysisLabels_[column - 1];
    SetTextColor(*label, QColor(color.red, color.green, color.blue));
    label->setText(Text(text));
    label->repaint();
}

void TForm1::SetAnalysisLabelsVisible(bool visible) {
    for (TInfo* label : analysisLabels_)
        label->setVisible(visible);
}

bool TForm1::IsAnalysisDown() const {
    return AnalyseBtn->isChecked();
}

void TForm1::DrawFameGlyph(game::TFameState state) {
    famebtn->setIcon(FameGlyph(state));
    famebtn->repaint();
}

void TForm1::DrawCell(int column, int row, engine::TCellCode code) {
    DrawCellImage(spel_, discImages_, column, row, code);
}

// The drop and the progress bar's steps block the thread: input made meanwhile is stale.
void TForm1::AnimateCell(int column, int row, engine::TCellCode code) {
    staleInput_.MarkBusy();
    AnimateCellImage(spel_, discImages_, column, row, code, clock_);
}

void TForm1::DrawBoard() {
    DrawBoardFrame(spel_);
    for (int c = 1; c <= engine::kColumns; ++c) {
        for (int r = 1; r <= engine::kRows; ++r) {
            DrawCellImage(spel_, discImages_, c, r, game_.board().CellCodeOf(c, r));
        }
    }
    DrawColumnNumbers(canvas_);
    canvas_.Flush(QRect(8, 3, 320, 280));
}

void TForm1::PaintProgress(engine::TProgressMode mode, std::uint8_t step) {
    if (mode == engine::pmStep) staleInput_.MarkBusy();
    PaintProgressBar(progressbar_, mode, step, clock_);
}

}  // namespace ui
