/*
 * Plays games on the fake window for the tests, mostly through the handlers a user's actions
 * reach, and lets time pass with Advance. StartUp comes first, then StartGame, which passes
 * through the set-up by itself; LoadMoves may follow once the player's turn is waiting.
 * ClickColumn and ComputerReplies then take turns, and the text helpers make the board or the
 * window's images comparable as one string.
 */
#include "game_session.h"

#include <algorithm>

#include "support/moves.h"

namespace test {

using namespace engine;
using namespace game;

namespace {

// Each column is read from row 1, the bottom, and empty holes leave nothing: a player's disc in
// column 4 with the computer's on top gives "///OX///".
std::string ColumnsText(const std::array<std::array<CellCode, kRows>, kColumns>& cells) {
    std::string text;
    for (int c = 0; c < kColumns; ++c) {
        if (c > 0) text += '/';
        for (CellCode code : cells[c]) {
            if (code != CellCode::Empty) text += ".+XOxo"[static_cast<int>(code)];
        }
    }
    return text;
}

}  // namespace

GameSession::GameSession() {
    window.Attach(game);
}

void GameSession::StartUp() {
    game.SetFameState(FameState::Eligible);
    game.GameBoard().ClearBoard();
    game.GameStep(GameEvent::Init);
    game.SetFameState(FameState::Barred);
}

void GameSession::ToSetUp() {
    window.Advance(1000 + 10);
}

void GameSession::StartGame(bool computerFirst) {
    ToSetUp();
    window.firstMoveIndex = computerFirst ? 1 : 0;
    game.OnStartClicked();
    window.Advance(100);
}

void GameSession::LoadMoves(std::string_view moves, bool computerFirst) {
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_EQ(game.CurrentState(), GameState::PlayerTurn);
    ASSERT_EQ(game.CurrentStepResult(), StepResult::Waiting);
    Board& board = game.GameBoard();
    ASSERT_EQ(test::LoadMoves(board, moves, computerFirst), "");
    if (!moves.empty()) {
        // The player's turn goes on, so the last move made no four in a row either.
        const int last = moves.back() - '0';
        // Discs of a four carry the winning codes, so the last disc's own code tells. For "4433"
        // that is the top disc of column 3.
        const CellCode top = board.CellCodeOf(last, board.ColumnFillOf(last));
        ASSERT_TRUE(top == CellCode::Computer || top == CellCode::Player)
            << "four in a row at move " << moves.size();
    }
    window.TakeLog();
}

void GameSession::ComputerReplies() {
    window.Advance(10);
    window.Advance(10);
}

void GameSession::FinishMove() {
    window.FinishMove();
}

void GameSession::Hover(int column) {
    const int row = game.GameBoard().ColumnFillOf(column) + 1;
    // Holes lie 40 pixels apart and y grows downwards: with two discs in column 4 the free row is
    // 3, giving x 160 and y 160.
    game.OnBoardHover(40 * column, 280 - 40 * row);
}

void GameSession::ClickColumn(int column) {
    // The click carries no position, so the pointer has to be placed first.
    Hover(column);
    game.OnBoardClicked();
}

std::string GameSession::BoardText() const {
    std::array<std::array<CellCode, kRows>, kColumns> cells{};
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= kRows; ++r)
            cells[c - 1][r - 1] = game.GameBoard().CellCodeOf(c, r);
    }
    return ColumnsText(cells);
}

std::string GameSession::ScreenText() const {
    return ColumnsText(window.screen);
}

bool GameSession::Logged(const std::vector<std::string>& log, std::string_view line) const {
    return std::find(log.begin(), log.end(), line) != log.end();
}

}  // namespace test
