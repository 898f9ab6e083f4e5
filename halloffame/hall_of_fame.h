#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "halloffame/hof_file.h"
#include "halloffame/hof_record.h"
#include "halloffame/hof_services.h"

namespace halloffame {

inline constexpr std::string_view kHofFileLeafName = "connect4.hof";

// The hall of fame: the ten best winners of each strategy, kept in memory as 80 records and on
// disk as "connect4.hof", byte for byte the same records. The file is read once, at the first
// showing of the hall-of-fame window, and written after a repair and after each new entry.
// Every failure of the file ends in one of the two messages; nothing here throws.
class HallOfFameTable {
  public:
    // The creation step at start-up: the file is `startDirectory`/connect4.hof, still to be
    // read (HofLoadPending), and the table, all zero bytes, is not yet valid for saving.
    HallOfFameTable(HofMessages& messages, HofCalendar& calendar,
                    const std::filesystem::path& startDirectory);

    // Empties every record: name length, Level, Moves and Check 0, Date today (asked anew for
    // each record). The name characters and the reserved bytes stay as they are.
    void ResetHallOfFame();
    // True when every record with a name has a name length of at most 20 and a Check that
    // matches HofCheckValue; records with name length 0 are not examined.
    bool VerifyHallOfFame() const;
    // Reads and verifies the file; where there is none, its size is not 80 whole records, a
    // check fails or it cannot be read ("kan ere-galerij niet lezen"), the table is reset and
    // saved. A file whose size was wrong is left at exactly 2,880 bytes.
    void LoadHallOfFame();
    // Ranks a new winner into the places of `strategy` (0..7) with the first 20 bytes of
    // `name` (Windows-1252), `level`, `moves` and today's date, and returns its place 1..10:
    // above every entry of a lower level, or of its level with as many moves or more; below
    // the rest; place 10 when it ranks below all ten. Only the table in memory changes. A
    // strategy outside 0..7 changes nothing and returns 0.
    int InsertWinner(int strategy, std::string_view name, std::uint8_t level, std::uint8_t moves);
    // Writes the 80 records over the file's start, keeping any bytes beyond them, while the
    // table is valid. A failure shows "kan ere-galerij niet schrijven" and makes the table
    // invalid, so no later save of this run writes anything.
    void SaveHallOfFame() { WriteBack(false); }

    // Record `number` 1..80; place p of strategy s is HofRecordNumber(s, p).
    const THofRecord& Record(int number) const { return HallOfFame[number - 1]; }

    const std::filesystem::path& HofFileName() const { return hofFileName_; }
    bool HofLoadPending() const { return hofLoadPending_; }
    bool HofValid() const { return hofValid_; }

  private:
    void WriteBack(bool dropTail);
    THofRecord& Place(int strategy, int place) {
        return HallOfFame[HofRecordNumber(strategy, place) - 1];
    }

    HofMessages& messages_;
    HofCalendar& calendar_;

    THallOfFame HallOfFame{};  // [number - 1]
    std::filesystem::path hofFileName_;
    bool hofLoadPending_ = true;  // the file has still to be read
    bool hofValid_ = false;       // read and verified, or reset: saving is allowed
};

}  // namespace halloffame
