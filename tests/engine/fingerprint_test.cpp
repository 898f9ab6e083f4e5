#include <gtest/gtest.h>

#include <string>

#include "fingerprint_table.h"
#include "search_rig.h"

namespace engine {
namespace {

class Fingerprints : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(Fingerprints, AreUnchanged) {
    const auto [index, level] = GetParam();
    const Fingerprint& print = kFingerprints[index];
    const FingerprintResult& expected = print.results[level];
    SearchRig rig;
    const auto depth = static_cast<std::uint8_t>(2 * kFingerprintLevels[level] + 1);
    const SearchOutcome outcome =
        rig.Search({print.columns, depth, print.strategy, print.ticks, print.analysis});
    EXPECT_EQ(outcome.column, expected.column);
    EXPECT_EQ(outcome.row, expected.row);
    EXPECT_EQ(outcome.plies, expected.plies);
    EXPECT_EQ(rig.window().StepsPainted(), 100);
}

std::string CaseName(const testing::TestParamInfo<std::tuple<int, int>>& info) {
    const int index = std::get<0>(info.param);
    const int level = kFingerprintLevels[std::get<1>(info.param)];
    return "position" + std::to_string(index + 1) + "_level" + std::to_string(level);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Fingerprints,
    testing::Combine(testing::Range(0, static_cast<int>(std::size(kFingerprints))),
                     testing::Range(0, static_cast<int>(kFingerprintLevels.size()))),
    CaseName);

}  // namespace
}  // namespace engine
