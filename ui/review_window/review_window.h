#pragma once

#include <QWidget>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "engine/game_review.h"
#include "engine/solver/opening_book.h"
#include "engine/solver/solver.h"
#include "ui/review_window/review_text.h"

class QKeyEvent;
class QLabel;
class QListWidget;
class QProgressBar;

namespace ui {

class ReviewBoard;

// The review of a game, beside the main window: a sentence on each side's first disc that
// changed who wins, the list of moves with their marks, and a small board that shows the
// position of the chosen row. The review is worked out on a thread of its own, with an exact
// solver and a table of its own (kTableMegabytes, and one helper thread), so that the main
// window's game never waits for it; the window's bar follows it. Closing the window stops it.
class ReviewWindow : public QWidget {
    Q_OBJECT

  public:
    static constexpr std::size_t kTableMegabytes = 32;

    // A window of its own that `parent`, the main window, keeps above it.
    explicit ReviewWindow(QWidget* parent);
    ~ReviewWindow() override;

    // Why no review can be made (the opening book is missing), or "".
    const QString& UnavailableReason() const { return unavailable_; }

    // Shows the window and reviews the game of `columns` (from 0, from the empty board), played
    // by `sides`, in place of any review under way. Nothing without the opening book.
    void Review(std::vector<int> columns, const ReviewSides& sides);
    // Whether a review is being worked out.
    bool Working() const { return worker_.joinable() && !result_; }
    const std::optional<engine::GameReview>& Result() const { return result_; }
    int ChosenRow() const;

  signals:
    // The review has been worked out and shown.
    void Finished();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Stops the review under way, if any, and waits for its thread: within half a second.
    void StopWork();
    void OnStep(int done, int total);
    void OnReviewed(std::optional<engine::GameReview> review);
    void ShowRow(int row);
    // Left or right: the row before or after is chosen; Esc: the window closes. False for any
    // other key.
    bool StepKey(const QKeyEvent& event);

    QString unavailable_;
    std::optional<solver::OpeningBook> book_;
    std::unique_ptr<solver::Solver> solver_;
    std::vector<int> columns_;
    ReviewSides sides_;
    std::optional<engine::GameReview> result_;
    std::thread worker_;
    std::atomic<bool> stop_ = false;
    int reviewNumber_ = 0;  // the review under way or shown, counted from the first

    QLabel* summary_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QListWidget* moves_ = nullptr;
    ReviewBoard* board_ = nullptr;
};

}  // namespace ui
