// The main window's input: the pointer on the board, the step buttons, key preview, the logo,
// and the blocking of all input while another window of the program is shown. The keys that
// desktop games share are the menu bar's (ui/main_window/menu.cpp).

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "ui/main_window/geometry.h"
#include "ui/main_window/main_window.h"
#include "ui/window_placement.h"

namespace ui {

namespace {

bool IsInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
            return true;
        default:
            return false;
    }
}

// The column 1..7 that a typed digit names, on the main keyboard or the keypad; 0 for any other
// key.
int ColumnOfKey(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.size() != 1 || text[0] < QLatin1Char('1') || text[0] > QLatin1Char('7')) return 0;
    return text[0].digitValue();
}

}  // namespace

// Where a mouse event of the window falls in the play area.
QPoint MainWindow::InPlayArea(const QMouseEvent& event) const {
    return event.position().toPoint() - playArea_->pos();
}

// Off the board too: a marker left behind by a pointer that leaves the board goes with it.
void MainWindow::PointerAt(QPoint inPlayArea) {
    game_.OnBoardHover(inPlayArea.x() - kBoardBox.left(), inPlayArea.y() - kBoardBox.top());
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    PointerAt(InPlayArea(*event));
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    boardPressed_ = kBoardBox.contains(InPlayArea(*event));
}

// A click on the board is a left press and release both inside it; it plays the marked
// column wherever it falls.
void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = boardPressed_ && event->button() == Qt::LeftButton &&
                       kBoardBox.contains(InPlayArea(*event));
    boardPressed_ = event->buttons() != Qt::NoButton && boardPressed_;
    if (click) game_.OnBoardClicked();
}

std::optional<game::RepeatAction> MainWindow::StepButtonAction(const QObject* watched) const {
    if (watched == strategyUpButton_) return game::RepeatAction::StrategyUp;
    if (watched == strategyDownButton_) return game::RepeatAction::StrategyDown;
    if (watched == levelUpButton_) return game::RepeatAction::LevelUp;
    if (watched == levelDownButton_) return game::RepeatAction::LevelDown;
    return std::nullopt;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ApplicationStateChange &&
        static_cast<QApplicationStateChangeEvent*>(event)->applicationState() !=
            Qt::ApplicationActive) {
        heldKeys_.Clear();
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    // Every key of every window is followed, and before anything is dropped: a key pressed here
    // may be released over another window, and a press dropped still holds the key.
    bool freshPress = false;
    if (event->type() == QEvent::KeyPress) {
        freshPress = heldKeys_.Press(*static_cast<QKeyEvent*>(event));
    } else if (event->type() == QEvent::KeyRelease) {
        heldKeys_.Release(*static_cast<QKeyEvent*>(event));
    }
    if (widget->window() != this) return false;
    if (inputBlocked_ && IsInput(event->type())) {
        if (event->type() == QEvent::MouseButtonPress) {
            activationClick_.ClickCameFirst();
            RaiseWindowInControl();
        }
        return true;
    }
    if (activationClick_.IsActivatingClick(*event)) return true;

    switch (event->type()) {
        // A window that went from over the board may leave the pointer resting on it.
        case QEvent::Enter:
            if (watched == this && !inputBlocked_) FollowPointer();
            return false;
        // Asked before a key's shortcut is looked up: the menu's entries then answer for now.
        case QEvent::ShortcutOverride:
            RefreshMenu();
            return false;
        // The menu bar keeps the pointer's moves over it: one that leaves the board for it takes
        // the marker with it as well.
        case QEvent::MouseMove:
            if (watched == menuBar_) {
                const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
                PointerAt(playArea_->mapFrom(this, menuBar_->mapTo(this, at)));
            }
            return false;
        case QEvent::KeyPress:
            return FilterKeyPress(watched, static_cast<QKeyEvent*>(event), freshPress);
        // Every press is a step: the second press of a quick pair arrives as a double-click.
        // The application's filter sees presses on disabled widgets too; a disabled step
        // button must not step.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (const auto action = StepButtonAction(watched); action && widget->isEnabled()) {
                game_.StepButtonPressed(*action);
            }
            return false;
        case QEvent::MouseButtonRelease:
            if (StepButtonAction(watched) && widget->isEnabled()) game_.StopRepeating();
            if (watched == logo_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                logo_->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
                OpenWebsite();
            }
            return false;
        default:
            return false;
    }
}

// Key preview: the window sees every typed character before its controls. While the player
// may move, the digits 1..7 play their column and other characters are discarded; Space and
// Enter still click a focused button, as they did, but never reach a step button's own key
// handler. A digit plays only on a fresh press: one held down since it played, or since before
// the player's turn, plays nothing.
bool MainWindow::FilterKeyPress(QObject* watched, QKeyEvent* event, bool freshPress) {
    const bool character =
        !event->text().isEmpty() && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab;
    if (!character) return false;
    if (game_.BoardTakesTypedKeys()) {
        if (const int column = ColumnOfKey(*event); column != 0) {
            if (freshPress) game_.OnColumnKey(column);
            return true;
        }
        const bool buttonKey = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                               event->key() == Qt::Key_Enter;
        return !(buttonKey && qobject_cast<QAbstractButton*>(watched) != nullptr);
    }
    if (const auto action = StepButtonAction(watched)) game_.StepButtonKey(*action);
    return false;
}

// Not while another window holds control. The computer's search, if any, is given up at once,
// so that the program ends without waiting for it.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (inputBlocked_) {
        event->ignore();
        return;
    }
    game_.StopComputer();
    if (keptFolder_) KeepForNextRun();
    QWidget::closeEvent(event);
}

void MainWindow::FollowPointer() {
    if (const auto pointer = PointerOnBoard()) game_.OnBoardHover(pointer->x, pointer->y);
}

void MainWindow::DisableMainWindow() {
    inputBlocked_ = true;
    RefreshMenu();
}

// The pointer's moves were not taken meanwhile: where it rests on the board marks its column, so
// that the player's next click plays there without a move.
void MainWindow::EnableMainWindow() {
    inputBlocked_ = false;
    RefreshMenu();
    FollowPointer();
    ShowOnTop(*this);
}

void MainWindow::DropActivatingClick() {
    activationClick_.DropActivatingClick();
}

}  // namespace ui
