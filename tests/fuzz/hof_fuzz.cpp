// libFuzzer target for the hall of fame's file: any bytes as "connect4.hof", then two copies of
// the game load it and each adds a winner, the second on top of the first's. Built and run by
// `make fuzz`.
//
// Input: a control byte (bits 0-2 the strategy, bit 3 "give every record its right check value"
// so that verified files are reached too, bits 4-6 the level - 1), the moves, the length of the
// winner's name (0..31) and its bytes; everything after them is the file.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "halloffame/hall_of_fame.h"

namespace {

namespace fs = std::filesystem;
using namespace halloffame;

class NoMessages : public HofMessages {
  public:
    void ShowMessage(std::string_view) override {}
};

class FixedCalendar : public HofCalendar {
  public:
    double Today() override { return 45'123.0; }
};

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

// A directory of its own for the file, removed when the fuzzer exits.
class TempDirectory {
  public:
    TempDirectory() {
        std::string pattern = (fs::temp_directory_path() / "kolomix-hof-fuzz-XXXXXX").string();
        Require(mkdtemp(pattern.data()) != nullptr, "a temporary directory");
        path_ = pattern;
    }
    ~TempDirectory() {
        std::error_code error;
        fs::remove_all(path_, error);
    }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

const fs::path& Directory() {
    static const TempDirectory directory;
    return directory.Path();
}

// Only the name and the level and moves bytes count for the check, so the record's bytes can
// be taken as they stand whatever the machine's byte order.
void GiveRightChecks(std::string& file) {
    for (std::size_t at = 0; at + kHofRecordSize <= file.size(); at += kHofRecordSize) {
        HofRecord record;
        std::memcpy(&record, &file[at], kHofRecordSize);
        const std::uint16_t check = HofCheckValue(record);
        file[at + 32] = static_cast<char>(check & 0xFF);
        file[at + 33] = static_cast<char>(check >> 8);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const int strategy = data[0] & 7;
    const bool rightChecks = (data[0] & 8) != 0;
    const auto level = static_cast<std::uint8_t>((data[0] >> 4 & 7) + 1);
    const std::uint8_t moves = data[1];
    const std::size_t nameLength = std::min<std::size_t>(data[2] & 31, size - 3);
    const std::string_view name(reinterpret_cast<const char*>(data + 3), nameLength);
    std::string file(reinterpret_cast<const char*>(data + 3 + nameLength), size - 3 - nameLength);
    if (rightChecks) GiveRightChecks(file);

    const fs::path path = Directory() / "connect4.hof";
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(file.data(), file.size());

    NoMessages messages;
    FixedCalendar calendar;
    HallOfFameTable table(messages, calendar, Directory());
    table.LoadHallOfFame();
    Require(table.HofValid() && table.VerifyHallOfFame(), "a load ends with a valid table");
    // A second copy of the game loads the same file before the first adds its winner.
    HallOfFameTable other(messages, calendar, Directory());
    other.LoadHallOfFame();

    const int place = table.AddWinner(strategy, name, level, moves);
    Require(place >= 1 && place <= kPlaces, "the winner takes a place");
    Require(table.HofValid() && table.VerifyHallOfFame(), "a new entry keeps the table verified");
    const bool accepted = file.size() / kHofRecordSize == kHofRecords;
    Require(fs::file_size(path) == (accepted ? file.size() : kHofFileSize),
            "the file keeps its size when accepted and is 2,880 bytes otherwise");

    // The second copy's winner is ranked into the file as the first copy left it.
    const int otherStrategy = moves & 7;
    const auto otherLevel = static_cast<std::uint8_t>(kStrategies - (level - 1));
    const auto otherMoves = static_cast<std::uint8_t>(moves ^ 0x55);
    HallOfFameTable expected = table;
    expected.InsertWinner(otherStrategy, "other", otherLevel, otherMoves);
    other.AddWinner(otherStrategy, "other", otherLevel, otherMoves);
    Require(other.HofValid(), "the second copy's save succeeds");

    HallOfFameTable reloaded(messages, calendar, Directory());
    reloaded.LoadHallOfFame();
    for (int number = 1; number <= kHofRecords; ++number) {
        Require(std::memcmp(&other.Record(number), &expected.Record(number), kHofRecordSize) == 0,
                "both copies' winners are in the table, ranked");
        Require(std::memcmp(&reloaded.Record(number), &other.Record(number), kHofRecordSize) == 0,
                "the saved table reads back as it was");
    }
    return 0;
}
