#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/solver/position.h"

namespace test {

// The position after `moves`, columns '1'–'7' from the empty board; fails the test on a move
// string that is not a game in progress.
inline solver::Position Played(std::string_view moves) {
    solver::Position position;
    std::size_t at = 0;
    EXPECT_EQ(solver::ParseMoves(moves, position, at), solver::MovesError::None) << moves;
    return position;
}

}  // namespace test
