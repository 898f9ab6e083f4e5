#include <gtest/gtest.h>

#include <random>
#include <string>

#include "search_rig.h"

namespace engine {
namespace {

using namespace test;

// A random position reached by legal play without a four in a row, as column notation, with
// the computer (X) to move after `discs` discs.
std::string RandomPosition(std::mt19937& random, int discs) {
    for (;;) {
        SearchPosition board;
        std::string columns[kColumns];
        int placed = 0;
        for (; placed < discs; ++placed) {
            // The computer has the last disc before its turn when `discs` - `placed` is even.
            const std::uint8_t side = (discs - placed) % 2 == 0 ? kComputerSide : kPlayerSide;
            int choices[kColumns];
            int count = 0;
            for (int c = 1; c <= kColumns; ++c) {
                const int row = board.searchFill[c] + 1;
                if (row <= kRows && board.FourInRow(side, c, row) == LineDirection::None)
                    choices[count++] = c;
            }
            if (count == 0) break;
            const int c = choices[std::uniform_int_distribution<int>(0, count - 1)(random)];
            board.searchBoard[SearchPosition::Index(c, ++board.searchFill[c])] = side;
            columns[c - 1] += side == kComputerSide ? 'X' : 'O';
        }
        if (placed < discs) continue;
        std::string text = columns[0];
        for (int c = 1; c < kColumns; ++c)
            text += '/' + columns[c];
        return text;
    }
}

// The fewest discs a random position has at each level 1..8, so that the literal walk of a
// debug build finishes each search in well under a second.
constexpr int kFewestDiscs[] = {0, 0, 0, 0, 4, 8, 12, 16, 20};

TEST(FastWalk, GivesWhatTheLiteralWalkGivesOnRandomPositions) {
    std::mt19937 random(20261217);
    SearchRig fast(Walk::Fast);
    SearchRig literal(Walk::Literal);
    std::uint64_t plies = 0;
    for (int trial = 0; trial < 4000; ++trial) {
        const int level = std::uniform_int_distribution<int>(1, 8)(random);
        const int discs =
            std::uniform_int_distribution<int>(kFewestDiscs[level], kHoles - 1)(random);
        const std::string columns = RandomPosition(random, discs);
        const SearchRequest setup{columns.c_str(), static_cast<std::uint8_t>(2 * level + 1),
                                  static_cast<std::uint8_t>(random() % 8),
                                  static_cast<std::uint32_t>(random()), random() % 2 == 1};
        const SearchOutcome expected = literal.Search(setup);
        ASSERT_EQ(fast.Search(setup), expected)
            << columns << " level " << level << " strategy " << int(setup.strategy) << " ticks "
            << setup.ticks << " analysis " << setup.analysis;
        ASSERT_EQ(fast.StepsMade(), literal.StepsMade());
        plies += expected.plies;
    }
    // The positions must make the walks work, not only end at the first immediate win.
    EXPECT_GT(plies, 1'000'000u);
}

}  // namespace
}  // namespace engine
