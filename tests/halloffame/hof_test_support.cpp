/*
 * Turns entries into the raw bytes of a table file, and checks files and tables against what a
 * test expects. FileImage passes each entry to PutRecord, which takes its check value from
 * CheckOf. The 36-byte record layout is spelled out here as plain offsets, so a change of format
 * must be made in PutRecord and ExpectResetFile too.
 */
#include "hof_test_support.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace test {

using namespace halloffame;

namespace fs = std::filesystem;

// The date stays zero here, so the result fits a dated record only while HofCheckValue ignores the
// date.
std::uint16_t CheckOf(const Entry& entry) {
    HofRecord record{};
    record.nameLength = static_cast<std::uint8_t>(entry.name.size());
    std::memcpy(record.name, entry.name.data(), std::min<std::size_t>(entry.name.size(), 20));
    record.level = entry.level;
    record.moves = entry.moves;
    return HofCheckValue(record);
}

void PutRecord(Bytes& file, int number, const Entry& entry, std::uint16_t check) {
    // Numbers count from 1: record 2 starts at byte 36, record 80 at 2844.
    std::uint8_t* record = &file[36 * (number - 1)];
    record[0] = static_cast<std::uint8_t>(entry.name.size());
    // A longer name is cut at 20 bytes to keep it off the level at 21; byte 0 still gets the uncut
    // length.
    std::memcpy(record + 1, entry.name.data(), std::min<std::size_t>(entry.name.size(), 20));
    record[21] = entry.level;
    record[22] = entry.moves;
    const auto date = std::bit_cast<std::uint64_t>(entry.date);
    // Lowest byte first, whatever the host's order: 1.0 puts 0x3F in byte 31.
    for (int i = 0; i < 8; ++i)
        record[24 + i] = static_cast<std::uint8_t>(date >> (8 * i));
    record[32] = static_cast<std::uint8_t>(check & 0xFF);
    record[33] = static_cast<std::uint8_t>(check >> 8);
}

Bytes FileImage(const std::vector<std::pair<int, Entry>>& entries) {
    Bytes file(2880, 0);
    for (const auto& [number, entry] : entries)
        PutRecord(file, number, entry);
    return file;
}

void ExpectResetFile(const Bytes& file, double today) {
    // Stops here on a wrong size, as the loop would read past a shorter file.
    ASSERT_EQ(file.size(), 2880u);
    for (int number = 1; number <= 80; ++number) {
        const std::uint8_t* record = &file[36 * (number - 1)];
        std::uint64_t date = 0;
        for (int i = 7; i >= 0; --i)
            date = date << 8 | record[24 + i];
        EXPECT_EQ(record[0], 0) << "record " << number;
        EXPECT_EQ(record[21], 0) << "record " << number;
        EXPECT_EQ(record[22], 0) << "record " << number;
        EXPECT_EQ(std::bit_cast<double>(date), today) << "record " << number;
        EXPECT_EQ(record[32] | record[33] << 8, 0) << "record " << number;
    }
}

void ExpectResetTable(const HallOfFame& table, double today) {
    for (int number = 1; number <= 80; ++number) {
        const HofRecord& record = table.Record(number);
        EXPECT_EQ(record.nameLength, 0) << "record " << number;
        EXPECT_EQ(record.level, 0) << "record " << number;
        EXPECT_EQ(record.moves, 0) << "record " << number;
        EXPECT_EQ(double{record.date}, today) << "record " << number;
        EXPECT_EQ(int{record.check}, 0) << "record " << number;
    }
}

std::vector<NameLevelMoves> Group(const HallOfFame& table, int strategy) {
    std::vector<NameLevelMoves> group;
    for (int place = 1; place <= kPlaces; ++place) {
        const HofRecord& record = table.Record(HofRecordNumber(strategy, place));
        // Level 0 marks an empty place.
        if (record.level != 0) {
            group.emplace_back(std::string(HofName(record)), record.level, record.moves);
        }
    }
    return group;
}

}  // namespace test
