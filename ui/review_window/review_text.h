#pragma once

#include <QString>
#include <vector>

#include "engine/game_review.h"

namespace ui {

// Who played the discs of a reviewed game, as the review names them.
struct ReviewSides {
    // Two players at one board: blue and red. Otherwise the player (blue) against the computer.
    bool twoPlayers = false;
    // Whether the game's first disc is blue: the player's, against the computer.
    bool blueBegan = true;

    bool IsBlue(std::size_t index) const {
        return (engine::SideOfDisc(index) == engine::ReviewSide::First) == blueBegan;
    }
};

// The outcome of `score` (the solver's, for the side to move in a position of `discs` discs) as
// the level-9 analysis shows it: "W5" a win with the side's fifth disc from now, " ==" a draw,
// "V3" a loss.
QString ScoreText(int score, int discs);

// The review's sentences at the top: for the player against the computer, its first disc that
// changed who wins ("your 7th disc, in column 2, turned a win into a loss; column 4 kept the
// win"), or that none did; with two players, one sentence for each colour, blue first.
QString ReviewSummary(const engine::GameReview& review, const ReviewSides& sides);

// One row of the list of moves: the disc's number and colour, its column, the value before it
// and of its column, its mark and, when it changed the value, the columns that kept it.
QString ReviewRow(const engine::GameReview& review, std::size_t index, const ReviewSides& sides);

}  // namespace ui
