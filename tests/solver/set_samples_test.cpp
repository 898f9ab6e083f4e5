// Every fifth line of the public benchmark sets, each "<moves> <score>", solved exactly; and
// the win-draw-loss answer agrees with the score's sign.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/solver/solver.h"

namespace solver {
namespace {

class SetSampleTest : public testing::TestWithParam<const char*> {};

TEST_P(SetSampleTest, EveryLineSolvesToItsScore) {
    std::ifstream set(std::string(KOLOMIX_SOURCE_DIR "/tests/solver/sets/") + GetParam());
    ASSERT_TRUE(set) << GetParam();
    Solver solver(16);
    int lines = 0;
    std::string line;
    while (std::getline(set, line)) {
        std::istringstream fields(line);
        std::string moves;
        int expected = 0;
        ASSERT_TRUE(fields >> moves >> expected) << line;
        Position position;
        std::size_t at = 0;
        ASSERT_EQ(ParseMoves(moves, position, at), MovesError::None) << moves;
        solver.ClearTable();
        EXPECT_EQ(solver.Score(position), expected) << moves;
        EXPECT_EQ(solver.Score(position, Precision::WinDrawLoss), (expected > 0) - (expected < 0))
            << moves;
        ++lines;
    }
    EXPECT_EQ(lines, 200);
}

INSTANTIATE_TEST_SUITE_P(PublicSets, SetSampleTest,
                         testing::Values("Test_L3_R1.sample", "Test_L2_R1.sample",
                                         "Test_L2_R2.sample", "Test_L1_R1.sample"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(5, 5);
                         });

}  // namespace
}  // namespace solver
