#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "halloffame/hall_of_fame.h"
#include "support/files.h"

namespace test {

using halloffame::HallOfFame;
using halloffame::HofCalendar;
using halloffame::HofMessages;

class RecordingMessages : public HofMessages {
  public:
    void ShowMessage(std::string_view text) override { shown.emplace_back(text); }
    void ShowSetAside(const std::filesystem::path& movedTo) override {
        setAside.push_back(movedTo);
    }
    std::vector<std::string> shown;
    // Where the player was told each damaged file went, apart from the failures in `shown`.
    std::vector<std::filesystem::path> setAside;
};

class FixedCalendar : public HofCalendar {
  public:
    double Today() override { return today; }
    double today = 45'123.0;
};

// An entry as the file holds it, built byte by byte at the record's offsets independently of
// the program's own encoder, with the check value the program computes.
struct Entry {
    std::string name;
    std::uint8_t level;
    std::uint8_t moves;
    double date = 44'000.0;
};
std::uint16_t CheckOf(const Entry& entry);
void PutRecord(Bytes& file, int number, const Entry& entry, std::uint16_t check);
inline void PutRecord(Bytes& file, int number, const Entry& entry) {
    PutRecord(file, number, entry, CheckOf(entry));
}
// 2,880 bytes: these entries at their record numbers, every other record zero.
Bytes FileImage(const std::vector<std::pair<int, Entry>>& entries);
// Expects what a reset leaves, in the file and in the table: 80 records with name length,
// Level, Moves and Check 0, dated `today` (the name characters and reserved bytes may differ).
void ExpectResetFile(const Bytes& file, double today);
void ExpectResetTable(const HallOfFame& table, double today);

// The entries of one strategy in place order, as (name, level, moves), empty places left out.
using NameLevelMoves = std::tuple<std::string, int, int>;
std::vector<NameLevelMoves> Group(const HallOfFame& table, int strategy);

}  // namespace test
