#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "statistics/counts.h"

namespace statistics {

// The statistics file, plain ASCII text of twelve lines, each ending in a line feed:
//
//   kolomix-statistics 1
//   level 1 won 3 lost 5 drawn 0 abandoned 1
//   ... one line for each level, 1 to 9 in order ...
//   two-players blue 2 red 4 drawn 1
//   check 0f3a5c7e9b1d2f40
//
// Every count is a decimal number of 0 to 4294967295 without leading zeros; the last line holds
// the XXH3 64-bit hash of every byte before it, as 16 lowercase hexadecimal digits. A file that
// differs from this in any byte fails its check.
inline constexpr std::string_view kStatisticsHeader = "kolomix-statistics 1";

// More than the longest file, twelve lines of ten-digit counts: a longer one is never read.
inline constexpr std::size_t kMostStatisticsBytes = 1024;

std::string EncodeStatistics(const Counts& counts);

// The counts of `text`, a whole file; none where it fails its check.
std::optional<Counts> DecodeStatistics(std::string_view text);

}  // namespace statistics
