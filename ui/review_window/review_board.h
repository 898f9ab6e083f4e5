#pragma once

#include <QWidget>
#include <vector>

namespace ui {

// The small board of the review window: the position after one disc of the game, that disc
// ringed, and a marker above each column that kept the value before it.
class ReviewBoard : public QWidget {
    Q_OBJECT

  public:
    explicit ReviewBoard(QWidget* parent = nullptr);

    // The discs of `columns` (from 0) in order, the first blue when `blueBegan`; `best` (from 0)
    // are marked. With no columns, the empty board.
    void Show(const std::vector<int>& columns, bool blueBegan, const std::vector<int>& best);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<int> columns_;
    bool blueBegan_ = true;
    std::vector<int> best_;
};

}  // namespace ui
