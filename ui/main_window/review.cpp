// The main window's part in the review of a game: when it can be asked for, and the game it
// hands to the review window. The game itself is left as it is and goes on.

#include <QCoreApplication>

#include "ui/main_window/main_window.h"
#include "ui/review_window/review_window.h"

namespace ui {

// The review needs the opening book, as level 9 does: without it, a review of the first discs
// would take minutes.
QString MainWindow::ReviewUnavailableReason() const {
    if (game_.OpeningBookError().empty()) return {};
    return QCoreApplication::translate("ui::MainWindow", "terugblik niet beschikbaar: %1")
        .arg(QString::fromStdString(game_.OpeningBookError()));
}

// A game with a disc on the board, between the moves: during a move the board is changing.
bool MainWindow::ReviewWouldAct() const {
    return game_.OpeningBookError().empty() && game_.GameBoard().DiscCount() > 0 &&
           !game_.MakingMove();
}

void MainWindow::ReviewGame() {
    if (!ReviewWouldAct()) return;
    const game::Board& board = game_.GameBoard();
    std::vector<int> columns;
    for (int move = 1; move <= board.DiscCount(); ++move)
        columns.push_back(board.MoveHistoryOf(move) - 1);
    // The first disc lies at the bottom of its column.
    const engine::CellCode first = board.CellCodeOf(board.MoveHistoryOf(1), 1);
    ReviewSides sides;
    sides.twoPlayers = game_.TwoPlayers();
    sides.blueBegan = first == engine::CellCode::Player || first == engine::CellCode::PlayerWin;
    // A game still in progress that was reviewed no longer counts, as after a hint.
    if (game_.CurrentState() == game::GameState::PlayerTurn)
        game_.SetFameState(game::FameState::Barred);
    if (!reviewWindow_) reviewWindow_ = new ReviewWindow(this);
    reviewWindow_->Review(std::move(columns), sides);
}

}  // namespace ui
