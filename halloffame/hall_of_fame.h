#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "halloffame/hof_file.h"
#include "halloffame/hof_lock_wait.h"
#include "halloffame/hof_record.h"
#include "halloffame/hof_services.h"

namespace halloffame {

inline constexpr std::string_view kHofFileLeafName = "connect4.hof";

// The hall of fame: the ten best winners of each strategy, kept in memory as 80 records and on
// disk as "connect4.hof", byte for byte the same records. The file is read at the first showing
// of the hall-of-fame window and written after a repair and with each new entry. Two copies of
// the game may share the file: each new entry is ranked into the file as it is at that moment,
// under an exclusive lock, so that no copy overwrites the entries of another. Every failure of
// the file ends in one of the two messages; nothing here throws.
// The path of the hall of fame's file itself, wherever it lies and whatever its name.
struct HofFilePath {
    std::filesystem::path file;
};

class HallOfFameTable {
  public:
    // The creation step at start-up: the file is `startDirectory`/connect4.hof, still to be
    // read (HofLoadPending), and the table, all zero bytes, is not yet valid for saving.
    // `lockWait` paces the tries for the file's lock while another copy holds it.
    HallOfFameTable(HofMessages& messages, HofCalendar& calendar,
                    const std::filesystem::path& startDirectory,
                    HofLockWait& lockWait = GameLockWait());
    // The same with the file at `hofFile`.
    HallOfFameTable(HofMessages& messages, HofCalendar& calendar, const HofFilePath& hofFile,
                    HofLockWait& lockWait = GameLockWait());

    // Empties every record: name length, Level, Moves and Check 0, Date today (asked anew for
    // each record). The name characters and the reserved bytes stay as they are.
    void ResetHallOfFame() { ResetTable(records_); }
    // True when every record with a name has a name length of at most 20 and a Check that
    // matches HofCheckValue; records with name length 0 are not examined.
    bool VerifyHallOfFame() const { return VerifyTable(records_); }
    // Reads and verifies the file under a shared lock. Where there is none, its size is not 80
    // whole records, a check fails or it cannot be read ("kan ere-galerij niet lezen"), the
    // table is reset and written, unless another copy of the game has written a sound file
    // since, which is then taken as it is. A file whose size was wrong is left at exactly
    // 2,880 bytes.
    void LoadHallOfFame();
    // Ranks a new winner into the places of `strategy` (0..7) with the first 20 bytes of
    // `name` (Windows-1252), `level`, `moves` and today's date, and returns its place 1..10:
    // above every entry of a lower level, or of its level with as many moves or more; below
    // the rest; place 10 when it ranks below all ten. Only the table in memory changes. A
    // strategy outside 0..7 changes nothing and returns 0.
    int InsertWinner(int strategy, std::string_view name, std::uint8_t level, std::uint8_t moves);
    // Adds a new winner to the file as it is now, and returns its place as InsertWinner does:
    // under the file's exclusive lock, reads and verifies the file again (one that fails its
    // checks is reset, as at loading), ranks the winner into what was read, writes that back in
    // place and takes it as the table. Where the file cannot be read, the table in memory
    // stands in for it. A lock not had within the wait, or a failure to write, shows "kan
    // ere-galerij niet schrijven" and leaves the winner in the table in memory only, which is
    // then never written again in this run; a table whose loading could not write the file
    // takes the winner in memory only, without a message.
    int AddWinner(int strategy, std::string_view name, std::uint8_t level, std::uint8_t moves);

    // Record `number` 1..80; place p of strategy s is HofRecordNumber(s, p).
    const HofRecord& Record(int number) const { return records_[number - 1]; }

    const std::filesystem::path& HofFileName() const { return hofFileName_; }
    bool HofLoadPending() const { return hofLoadPending_; }
    bool HofValid() const { return hofValid_; }

  private:
    struct Winner {
        int strategy;
        std::string_view name;
        std::uint8_t level;
        std::uint8_t moves;
    };

    void ResetTable(HallOfFame& table);
    static bool VerifyTable(const HallOfFame& table);
    int RankWinner(HallOfFame& table, const Winner& winner);
    int WriteAgainstFile(const Winner* winner, bool readFailureShown);

    HofMessages& messages_;
    HofCalendar& calendar_;
    HofLockWait& lockWait_;

    HallOfFame records_{};  // [number - 1]
    std::filesystem::path hofFileName_;
    bool hofLoadPending_ = true;  // the file has still to be read
    bool hofValid_ = false;       // read and verified, or reset: saving is allowed
};

}  // namespace halloffame
