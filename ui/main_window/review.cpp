// The main window's part in the review of a game: when it can be asked for, and the game it
// hands to the review window. The game itself is left as it is and goes on.

#include <QCoreApplication>

#include "game/saved_game.h"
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
    // The game as a file keeps it: its column string and who began.
    const game::SavedGame onBoard = game_.GameOnBoard();
    std::vector<int> columns;
    for (const char column : onBoard.moves)
        columns.push_back(column - '1');
    ReviewSides sides;
    sides.twoPlayers = onBoard.twoPlayers;
    sides.blueBegan = onBoard.firstMover == game::FirstMover::Player;
    // A game still in progress that was reviewed no longer counts, as after a hint.
    if (game_.CurrentState() == game::GameState::PlayerTurn)
        game_.SetFameState(game::FameState::Barred);
    if (!reviewWindow_) reviewWindow_ = new ReviewWindow(this);
    reviewWindow_->Review(std::move(columns), sides);
}

}  // namespace ui
