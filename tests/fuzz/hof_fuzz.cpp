// libFuzzer target for the hall of fame's file: any bytes as "connect4.hof", then two copies of
// the game load it and each adds a winner, the second on top of the first's. Each input has a
// directory of its own, so that the ".bad" files it leaves do not pile up. Built and run by
// `make fuzz`.
//
// Input: a control byte (bits 0-2 the strategy, bit 3 "give every record its right check value"
// so that verified files are reached too, bits 4-6 the level - 1), the moves, the length of the
// winner's name (0..31) and its bytes; everything after them is the file.

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "halloffame/hall_of_fame.h"

namespace {

namespace fs = std::filesystem;
using namespace halloffame;

class NoMessages : public HofMessages {
  public:
    void ShowMessage(std::string_view) override {}
    void ShowSetAside(const std::filesystem::path&) override {}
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

// A directory of its own for the file, removed with everything in it.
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

std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Whether the table holds the file's first 80 records byte for byte: the load took it as it is.
bool HoldsFile(const HallOfFame& table, const std::string& file) {
    if (file.size() / kHofRecordSize != kHofRecords) return false;
    for (int number = 1; number <= kHofRecords; ++number) {
        std::array<std::uint8_t, kHofRecordSize> bytes;
        EncodeHofRecord(table.Record(number), bytes);
        if (std::memcmp(bytes.data(), &file[kHofRecordSize * (number - 1)], kHofRecordSize) != 0)
            return false;
    }
    return true;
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

    const TempDirectory directory;
    const fs::path path = directory.Path() / "connect4.hof";
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(file.data(), file.size());

    NoMessages messages;
    FixedCalendar calendar;
    HallOfFame table(messages, calendar, directory.Path());
    table.LoadHallOfFame();
    Require(table.HofValid() && table.VerifyHallOfFame(), "a load ends with a valid table");
    const fs::path bad = directory.Path() / "connect4.hof.bad";
    const bool taken = HoldsFile(table, file);
    if (taken) {
        Require(!fs::exists(bad), "a file taken as it is is not moved aside");
    } else {
        Require(ReadAll(bad) == file, "a file that is not taken is kept aside byte for byte");
    }
    // A second copy of the game loads the same file before the first adds its winner.
    HallOfFame other(messages, calendar, directory.Path());
    other.LoadHallOfFame();

    const int place = table.AddWinner(strategy, name, level, moves);
    Require(place >= 1 && place <= kPlaces, "the winner takes a place");
    Require(table.HofValid() && table.VerifyHallOfFame(), "a new entry keeps the table verified");
    Require(fs::file_size(path) == (taken ? file.size() : kHofFileSize),
            "the file keeps its size when taken and is 2,880 bytes otherwise");

    // The second copy's winner is ranked into the file as the first copy left it.
    const int otherStrategy = moves & 7;
    const auto otherLevel = static_cast<std::uint8_t>(kStrategies - (level - 1));
    const auto otherMoves = static_cast<std::uint8_t>(moves ^ 0x55);
    HallOfFame expected = table;
    expected.RankWinnerInMemory(otherStrategy, "other", otherLevel, otherMoves);
    other.AddWinner(otherStrategy, "other", otherLevel, otherMoves);
    Require(other.HofValid(), "the second copy's save succeeds");

    HallOfFame reloaded(messages, calendar, directory.Path());
    reloaded.LoadHallOfFame();
    for (int number = 1; number <= kHofRecords; ++number) {
        Require(std::memcmp(&other.Record(number), &expected.Record(number), kHofRecordSize) == 0,
                "both copies' winners are in the table, ranked");
        Require(std::memcmp(&reloaded.Record(number), &other.Record(number), kHofRecordSize) == 0,
                "the saved table reads back as it was");
    }
    for (const auto& entry : fs::directory_iterator(directory.Path())) {
        Require(entry.path().filename().string().find(".tmp-") == std::string::npos,
                "no temporary file is left");
    }
    return 0;
}
