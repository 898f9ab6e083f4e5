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

namespace test {

using halloffame::HallOfFame;
using halloffame::HofCalendar;
using halloffame::HofMessages;

// A fresh directory under `parent`, removed with everything in it.
class TempDir {
  public:
    explicit TempDir(const std::filesystem::path& parent = std::filesystem::temp_directory_path());
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Where the tests of many processes make their directories: /dev/shm, a file system in memory,
// where there is one. They test what processes see of each other, which the page cache holds
// whether or not it reached the disk, and there a thousand syncs cost nothing.
std::filesystem::path MemoryTempDirectory();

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

using Bytes = std::vector<std::uint8_t>;

Bytes ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const Bytes& bytes);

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

// Runs `body` in a child process, ended by an alarm after 60 s should it hang, which exits with
// what `body` returns; the parent gets the child's id.
pid_t RunInChild(const std::function<int()>& body);
// Waits for the child and gives its exit status, or -1 where it did not exit by itself.
int ExitStatusOf(pid_t child);

// The entries of one strategy in place order, as (name, level, moves), empty places left out.
using NameLevelMoves = std::tuple<std::string, int, int>;
std::vector<NameLevelMoves> Group(const HallOfFame& table, int strategy);

}  // namespace test
