/*
 * Searches every row of kFingerprints at three depths with both walks and compares the column, the
 * analysis row and the ply count exactly. A case is a walk, a row index and an index into
 * kFingerprintLevels, and each case builds its own rig.
 */
#include <gtest/gtest.h>

#include <string>

#include "fingerprint_table.h"
#include "search_rig.h"

namespace engine {
namespace {

using namespace test;

// Both walks of the search leave the same fingerprint.
class Fingerprints : public testing::TestWithParam<std::tuple<Walk, int, int>> {};

TEST_P(Fingerprints, AreUnchanged) {
    const auto [walk, index, level] = GetParam();
    const Fingerprint& print = kFingerprints[index];
    const FingerprintResult& expected = print.results[level];
    SearchRig rig(walk);
    // `level` is an index from 0 to 2, not the level itself; levels 1, 4 and 8 give depths 3, 9
    // and 17.
    const auto depth = static_cast<std::uint8_t>(2 * kFingerprintLevels[level] + 1);
    const SearchOutcome outcome =
        rig.Search({print.columns, depth, print.strategy, print.ticks, print.analysis});
    EXPECT_EQ(outcome.column, expected.column);
    EXPECT_EQ(outcome.row, expected.row);
    EXPECT_EQ(outcome.plies, expected.plies);
    EXPECT_EQ(rig.StepsMade(), 100);
}

std::string CaseName(const testing::TestParamInfo<std::tuple<Walk, int, int>>& info) {
    const auto [walk, index, level] = info.param;
    // Positions are named from 1, so the fast walk with index 0 and level index 2 becomes
    // fast_position1_level8.
    return std::string(walk == Walk::Fast ? "fast" : "literal") + "_position" +
           std::to_string(index + 1) + "_level" + std::to_string(kFingerprintLevels[level]);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Fingerprints,
    testing::Combine(testing::Values(Walk::Fast, Walk::Literal),
                     testing::Range(0, static_cast<int>(std::size(kFingerprints))),
                     testing::Range(0, static_cast<int>(kFingerprintLevels.size()))),
    CaseName);

}  // namespace
}  // namespace engine
