// The main window's input: the pointer on the board, the step buttons, key preview, the logo,
// and the blocking of all input while another window of the program is shown.

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <utility>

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

// Off the board too: a marker left behind by a pointer that leaves the board goes with it.
void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    game_.OnBoardHover(at.x() - kBoardBox.left(), at.y() - kBoardBox.top());
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    boardPressed_ = kBoardBox.contains(event->position().toPoint());
}

// A click on the board is a left press and release both inside it; it plays the marked
// column wherever it falls.
void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = boardPressed_ && event->button() == Qt::LeftButton &&
                       kBoardBox.contains(event->position().toPoint());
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
        if (event->type() == QEvent::MouseButtonPress) RaiseWindowInControl();
        return true;
    }
    if (activationClick_.IsActivatingClick(*event)) return true;

    switch (event->type()) {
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
    if (ActOnDesktopKey(*event)) return true;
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

// The keys that desktop games share: Ctrl+N "start"/"nieuw", Ctrl+Z take back, Ctrl+H the hall
// of fame, F1 the help, each acting exactly when a click on its button would; Ctrl+Q quits.
// Ctrl+Z pressed during a take-back's wipe, while its button is off, is kept for after the wipe;
// Ctrl+Shift+Z and Ctrl+Y put back what was taken back; H asks for a hint; Ctrl+O opens a saved
// game and Ctrl+S saves the one on the board. True when the key is one of them.
bool MainWindow::ActOnDesktopKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QKeyCombination pressed(modifiers, Qt::Key(event.key()));
    if (pressed == (Qt::CTRL | Qt::Key_Q)) {
        close();
        return true;
    }
    if (pressed == (Qt::CTRL | Qt::Key_Z) && game_.MakingMove()) {
        game_.TakeBack();
        return true;
    }
    if (pressed == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z) || pressed == (Qt::CTRL | Qt::Key_Y)) {
        game_.Redo();
        return true;
    }
    if (pressed == QKeyCombination(Qt::Key_H)) {
        game_.RequestHint();
        return true;
    }
    if (pressed == (Qt::CTRL | Qt::Key_O) || pressed == (Qt::CTRL | Qt::Key_S)) {
        // Queued, so that the dialog's own event loop does not run inside this key's handling.
        QMetaObject::invokeMethod(
            this,
            [this, open = pressed == (Qt::CTRL | Qt::Key_O)] { open ? OpenGame() : SaveGame(); },
            Qt::QueuedConnection);
        return true;
    }
    const std::pair<QKeyCombination, QPushButton*> keys[] = {
        {Qt::CTRL | Qt::Key_N, startButton_},
        {Qt::CTRL | Qt::Key_Z, takeBackButton_},
        {Qt::CTRL | Qt::Key_H, hallOfFameButton_},
        {QKeyCombination(Qt::Key_F1), helpButton_},
    };
    for (const auto& [key, button] : keys) {
        if (pressed != key) continue;
        button->click();  // nothing while the button is disabled
        return true;
    }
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

void MainWindow::DisableMainWindow() {
    inputBlocked_ = true;
}

void MainWindow::EnableMainWindow() {
    inputBlocked_ = false;
    ShowOnTop(*this);
}

void MainWindow::DropActivatingClick() {
    activationClick_.DropActivatingClick();
}

}  // namespace ui
