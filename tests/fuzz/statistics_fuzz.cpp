// libFuzzer target for the statistics file's reader: any bytes read as the file, and files the
// program writes with one byte changed, so that texts past the checksum are reached too. Built
// and run by `make fuzz`.
//
// Input: a control byte; where its bit 0 is clear, the rest is the file. Where it is set, the rest
// gives the counts of a file written by the program (four bytes a count, as far as they go), and
// the control byte's other bits and the first count pick a byte of it to change.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "statistics/statistics_format.h"

namespace {

using namespace statistics;

Counts CountsOf(const std::uint8_t* data, std::size_t size) {
    Counts counts;
    std::uint32_t* fields[kLevels * 4 + 3];
    int n = 0;
    for (LevelCounts& level : counts.levels) {
        for (std::uint32_t* field : {&level.won, &level.lost, &level.drawn, &level.abandoned})
            fields[n++] = field;
    }
    fields[n++] = &counts.twoPlayers.blueWon;
    fields[n++] = &counts.twoPlayers.redWon;
    fields[n++] = &counts.twoPlayers.drawn;
    for (int i = 0; i < n && size >= 4; ++i, data += 4, size -= 4)
        std::memcpy(fields[i], data, 4);
    return counts;
}

// Every text that reads is one the program writes, byte for byte.
void CheckRead(std::string_view text) {
    const std::optional<Counts> counts = DecodeStatistics(text);
    if (counts && EncodeStatistics(*counts) != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t control = data[0];
    ++data;
    --size;
    if ((control & 1) == 0) {
        CheckRead(std::string_view(reinterpret_cast<const char*>(data), size));
        return 0;
    }
    const Counts counts = CountsOf(data, size);
    std::string text = EncodeStatistics(counts);
    if (DecodeStatistics(text) != counts) std::abort();
    const std::size_t at =
        (std::size_t{control} >> 1 | std::size_t{counts.levels[0].won} << 7) % text.size();
    text[at] = static_cast<char>(text[at] ^ (1 << (control >> 5 & 7)));
    // One changed bit never reads as the counts written.
    if (DecodeStatistics(text) == counts) std::abort();
    CheckRead(text);
    return 0;
}
