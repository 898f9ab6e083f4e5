/*
 * Draws one position of a game from the columns its discs were dropped in. Show keeps the columns,
 * who began and the columns to mark, then asks for a repaint. paintEvent replays the drops from
 * the empty board each time, so no separate position has to be kept in step.
 */
#include "ui/review_window/review_board.h"

#include <QPainter>
#include <array>

#include "engine/cell_code.h"

namespace ui {

namespace {

constexpr int kCell = 32;          // the side of a hole's square, in pixels
constexpr int kMarkerHeight = 14;  // the row of markers above the board
const QColor kBoardColor(0, 0, 160);
const QColor kBlue(40, 120, 255);
const QColor kRed(230, 40, 40);
const QColor kEmpty(255, 255, 255);
const QColor kBest(0, 200, 0);
const QColor kRing(255, 255, 0);

}  // namespace

ReviewBoard::ReviewBoard(QWidget* parent) : QWidget(parent) {
    setObjectName("reviewBoard");
    setFixedSize(sizeHint());
}

QSize ReviewBoard::sizeHint() const {
    return {engine::kColumns * kCell, kMarkerHeight + engine::kRows * kCell};
}

void ReviewBoard::Show(const std::vector<int>& columns, bool blueBegan,
                       const std::vector<int>& best) {
    columns_ = columns;
    blueBegan_ = blueBegan;
    best_ = best;
    update();
}

void ReviewBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().window());
    painter.fillRect(0, kMarkerHeight, width(), height() - kMarkerHeight, kBoardColor);

    // The markers of the best columns: a triangle pointing down into the column.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBest);
    for (const int column : best_) {
        // Column 2 has its middle at 2 * 32 + 16 = 80, so its triangle runs from 73 to 87.
        const int middle = column * kCell + kCell / 2;
        const QPoint tip[] = {{middle - 7, 1}, {middle + 7, 1}, {middle, kMarkerHeight - 2}};
        painter.drawPolygon(tip, 3);
    }

    // The holes, bottom up, and the discs in them.
    std::array<std::array<QColor, engine::kRows>, engine::kColumns> holes;
    for (auto& column : holes)
        column.fill(kEmpty);
    std::array<int, engine::kColumns> fill{};
    QRect last;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const int column = columns_[i];
        // The discs already in the column give the row of the next one, 0 being the bottom. Both
        // numbers index the arrays, so a column must exist and not be overfilled.
        const int row = fill[column]++;
        // When red began, disc 0 gives true == false, so red, and disc 1 gives false == false, so
        // blue.
        holes[column][row] = (i % 2 == 0) == blueBegan_ ? kBlue : kRed;
        // Rows count upwards but pixels downwards, hence the flip. After the loop this is the last
        // disc's square.
        last = QRect(column * kCell + 3, kMarkerHeight + (engine::kRows - 1 - row) * kCell + 3,
                     kCell - 6, kCell - 6);
    }
    for (int column = 0; column < engine::kColumns; ++column) {
        for (int row = 0; row < engine::kRows; ++row) {
            painter.setBrush(holes[column][row]);
            painter.drawEllipse(column * kCell + 3,
                                kMarkerHeight + (engine::kRows - 1 - row) * kCell + 3, kCell - 6,
                                kCell - 6);
        }
    }
    // The disc played: a ring inside its rim.
    if (!columns_.empty()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kRing, 3));
        painter.drawEllipse(last.adjusted(4, 4, -4, -4));
    }
}

}  // namespace ui
