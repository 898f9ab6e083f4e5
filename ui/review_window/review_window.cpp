/*
 * Reviews a game on a worker thread and shows the result as a summary, a list of moves and a small
 * board. Review stops the previous worker, clears the view and starts a new one, which sends its
 * steps and its result to the window's thread as queued calls. OnReviewed then fills the list and
 * chooses a row, and the row change makes ShowRow draw the board. The worker reads columns_ and
 * uses the solver without a lock, so StopWork must come before either is touched.
 */
#include "ui/review_window/review_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "engine/opening_book_location.h"
#include "ui/review_window/review_board.h"

namespace ui {

namespace {

// Hands the review's steps to the window's thread, where the bar is drawn.
class ProgressToWindow : public engine::ReviewProgress {
  public:
    explicit ProgressToWindow(std::function<void(int, int)> post) : post_(std::move(post)) {}
    // Runs on the thread that does the review, so post_ must not touch a widget directly.
    void OnReviewStep(int done, int total) override { post_(done, total); }

  private:
    std::function<void(int, int)> post_;
};

}  // namespace

ReviewWindow::ReviewWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("reviewWindow");
    setWindowTitle(tr("KOLOMIX - terugblik"));
    // The book is loaded once, here. On failure the reason is kept, and Review shows it instead of
    // starting a worker.
    std::string error;
    book_ = engine::LoadOpeningBook(error);
    if (!book_)
        unavailable_ = tr("terugblik niet beschikbaar: %1").arg(QString::fromStdString(error));

    summary_ = new QLabel(this);
    summary_->setObjectName("reviewSummary");
    summary_->setWordWrap(true);
    progress_ = new QProgressBar(this);
    progress_->setObjectName("reviewProgress");
    progress_->setTextVisible(false);
    moves_ = new QListWidget(this);
    moves_->setObjectName("reviewMoves");
    moves_->setMinimumWidth(470);
    board_ = new ReviewBoard(this);
    // The list would otherwise handle the arrow keys itself before the window saw them.
    moves_->installEventFilter(this);
    connect(moves_, &QListWidget::currentRowChanged, this, &ReviewWindow::ShowRow);

    auto* below = new QHBoxLayout;
    below->addWidget(moves_, 1);
    below->addWidget(board_, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(progress_);
    layout->addLayout(below, 1);
    resize(740, 330);
}

ReviewWindow::~ReviewWindow() {
    // Destroying a std::thread that is still joinable ends the program, and the worker uses
    // members of this window.
    StopWork();
}

int ReviewWindow::ChosenRow() const {
    return moves_->currentRow();
}

void ReviewWindow::Review(std::vector<int> columns, const ReviewSides& sides) {
    StopWork();
    columns_ = std::move(columns);
    sides_ = sides;
    result_.reset();
    // result_ is already empty, so a row change signalled by the clearing makes ShowRow return at
    // once.
    moves_->clear();
    board_->Show({}, sides_.blueBegan, {});
    summary_->setText(unavailable_.isEmpty() ? tr("De computer bekijkt elke zet...")
                                             : unavailable_);
    progress_->setValue(0);
    if (!isVisible()) {
        // Beside the main window, on its right where the screen has room.
        if (const QWidget* main = parentWidget()) {
            const QRect frame = main->frameGeometry();
            QPoint at(frame.right() + 8, frame.top());
            if (const QScreen* screen = main->screen()) {
                const QRect room = screen->availableGeometry();
                // With a width of 740 and a right edge of 1919, a window meant for 1508 moves back
                // to 1179. The left edge wins when the screen is too narrow.
                if (at.x() + width() > room.right())
                    at.setX(std::max(room.left(), room.right() - width()));
            }
            move(at);
        }
    }
    show();
    raise();
    if (!unavailable_.isEmpty()) return;
    // The solver is made at the first review and kept for later ones. It is given a pointer into
    // book_, which must therefore stay in place.
    if (!solver_) solver_ = std::make_unique<solver::Solver>(kTableMegabytes, &*book_, 1);
    // Cleared only after StopWork has joined the old worker, which might otherwise miss its order
    // to stop.
    stop_ = false;
    // What the thread posts carries its review's number: a review replaced meanwhile is dropped.
    const int number = ++reviewNumber_;
    worker_ = std::thread([this, number] {
        ProgressToWindow progress([this, number](int done, int total) {
            // The number is compared inside the queued call, so reviewNumber_ is read and changed
            // on the window's thread alone.
            QMetaObject::invokeMethod(
                this,
                [this, number, done, total] {
                    if (number == reviewNumber_) OnStep(done, total);
                },
                Qt::QueuedConnection);
        });
        std::optional<engine::GameReview> review =
            engine::ReviewGame(*solver_, columns_, &stop_, &progress);
        if (!review) return;  // stopped: the window no longer waits for it
        QMetaObject::invokeMethod(
            this,
            [this, number, review = std::move(*review)]() mutable {
                if (number == reviewNumber_) OnReviewed(std::move(review));
            },
            Qt::QueuedConnection);
    });
}

void ReviewWindow::StopWork() {
    if (!worker_.joinable()) return;
    // The flag must be set before the join, which waits until the worker ends. A result queued
    // before that still arrives, unless a new review has taken a new number.
    stop_ = true;
    worker_.join();
}

void ReviewWindow::OnStep(int done, int total) {
    progress_->setMaximum(total);
    progress_->setValue(done);
}

void ReviewWindow::OnReviewed(std::optional<engine::GameReview> review) {
    // The worker posts its result as its last act, so this wait is short.
    if (worker_.joinable()) worker_.join();
    result_ = std::move(review);
    summary_->setText(ReviewSummary(*result_, sides_));
    for (std::size_t i = 0; i < result_->discs.size(); ++i) {
        // Passing the list to the constructor appends the item and gives the list ownership of it.
        auto* item = new QListWidgetItem(ReviewRow(*result_, i, sides_), moves_);
        if (engine::IsDecisive(result_->discs[i].mark)) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
    }
    // The first row of the player's first decisive mistake, or of the first side's, is chosen.
    int chosen = 0;
    for (std::size_t i = 0; i < result_->discs.size(); ++i) {
        // With two players a decisive disc of either colour will do, otherwise only one of blue's.
        // Row 0 stays chosen when there is none.
        if (engine::IsDecisive(result_->discs[i].mark) && (sides_.twoPlayers || sides_.IsBlue(i))) {
            chosen = static_cast<int>(i);
            break;
        }
    }
    if (!result_->discs.empty()) moves_->setCurrentRow(chosen);
    moves_->setFocus();
    emit Finished();
}

void ReviewWindow::ShowRow(int row) {
    // The row is -1 when the list has no current row.
    if (!result_ || row < 0 || row >= static_cast<int>(result_->discs.size())) return;
    // Row 0 shows one disc, hence the + 1. The marked columns belong to the position before that
    // disc.
    const std::vector<int> played(columns_.begin(), columns_.begin() + row + 1);
    board_->Show(played, sides_.blueBegan, result_->discs[row].best);
}

void ReviewWindow::closeEvent(QCloseEvent* event) {
    StopWork();
    QWidget::closeEvent(event);
}

// Left and right step through the game as up and down do in the list, wherever the focus is;
// Esc closes the window.
bool ReviewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && StepKey(*static_cast<QKeyEvent*>(event))) return true;
    return QWidget::eventFilter(watched, event);
}

void ReviewWindow::keyPressEvent(QKeyEvent* event) {
    if (!StepKey(*event)) QWidget::keyPressEvent(event);
}

bool ReviewWindow::StepKey(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Escape) {
        close();
        return true;
    }
    const int step = event.key() == Qt::Key_Left ? -1 : event.key() == Qt::Key_Right ? 1 : 0;
    if (step == 0 || moves_->count() == 0) return false;
    // The clamp keeps the choice at either end of the list. It needs a list that is not empty, or
    // its upper bound would be -1, below the lower one.
    moves_->setCurrentRow(std::clamp(moves_->currentRow() + step, 0, moves_->count() - 1));
    return true;
}

}  // namespace ui
