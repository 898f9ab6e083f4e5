// Every fifth line of the public benchmark sets, each "<moves> <score>", solved exactly; and
// the win-draw-loss answer agrees with the score's sign. A batch of them answers alike with the
// table kept from one position to the next.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/solver/solver.h"

namespace solver {
namespace {

// The first `count` lines of the sample `name`: moves and score.
std::vector<std::pair<std::string, int>> SampleLines(const std::string& name, int count) {
    std::ifstream set(std::string(KOLOMIX_SOURCE_DIR "/tests/solver/sets/") + name);
    EXPECT_TRUE(set) << name;
    std::vector<std::pair<std::string, int>> lines;
    std::string moves;
    int score = 0;
    while (static_cast<int>(lines.size()) < count && set >> moves >> score)
        lines.emplace_back(moves, score);
    EXPECT_EQ(static_cast<int>(lines.size()), count) << name;
    return lines;
}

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

// Sixty beginnings, then sixty medium middle games, through one small table kept from position to
// position as in `kolomix-engine --batch`, and through a fresh one each: the same scores, and no
// more positions searched with the table kept, as what earlier positions left in it gives way
// (the table's slots kept the entries of the fewest discs for good, and the kept table searched
// 0.4 % more).
TEST(SetBatchTest, AKeptTableAnswersAsAFreshOneWithoutMoreWork) {
    auto batch = SampleLines("Test_L1_R1.sample", 60);
    for (auto& line : SampleLines("Test_L2_R2.sample", 60))
        batch.push_back(std::move(line));
    Solver kept(1);
    Solver fresh(1);
    std::uint64_t keptNodes = 0;
    std::uint64_t freshNodes = 0;
    for (const auto& [moves, score] : batch) {
        Position position;
        std::size_t at = 0;
        ASSERT_EQ(ParseMoves(moves, position, at), MovesError::None) << moves;
        fresh.ClearTable();
        std::uint64_t before = kept.Nodes();
        EXPECT_EQ(kept.Score(position), score) << moves;
        keptNodes += kept.Nodes() - before;
        before = fresh.Nodes();
        EXPECT_EQ(fresh.Score(position), score) << moves;
        freshNodes += fresh.Nodes() - before;
    }
    EXPECT_LE(keptNodes, freshNodes + freshNodes / 1000);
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
