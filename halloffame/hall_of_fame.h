#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "halloffame/hof_file.h"
#include "halloffame/hof_record.h"
#include "halloffame/hof_services.h"
#include "storage/lock_file.h"

namespace halloffame {

// The hall of fame: the ten best winners of each strategy, kept in memory as 80 records and on
// disk as "connect4.hof", byte for byte the same records. The file is read at each showing of
// the hall-of-fame window, so that the winners another copy of the game added show too, and
// written after a repair and with each new entry. It is never changed in place and never
// written over unless it holds a valid table: each save writes a new file and renames it over
// the old one, so a crash leaves one table or the other, and a file that fails its checks is
// first moved aside to "connect4.hof.bad", which the player is told. Two copies of the game may
// share the file: each change is made under the lock of "connect4.hof.lock" to the file as it
// is at that moment, so that no copy overwrites the entries of another, while reading for
// display needs no lock. Every failure of the file ends in one of the two messages, one per
// failure; nothing here throws.

// The path of the hall of fame's file itself, wherever it lies and whatever its name.
struct HofFilePath {
    std::filesystem::path file;
};

class HallOfFame {
  public:
    // The creation step at start-up: the file is `startDirectory`/connect4.hof, still to be
    // read (HofLoadPending), and the table, all zero bytes, is not yet valid for saving.
    // `lockWait` bounds the wait for the lock while another copy changes the file.
    HallOfFame(HofMessages& messages, HofCalendar& calendar,
               const std::filesystem::path& startDirectory,
               std::chrono::milliseconds lockWait = storage::kGameLockWait);
    // The same with the file at `hofFile`.
    HallOfFame(HofMessages& messages, HofCalendar& calendar, const HofFilePath& hofFile,
               std::chrono::milliseconds lockWait = storage::kGameLockWait);

    // Empties every record: name length, Level, Moves and Check 0, Date today (asked anew for
    // each record). The name characters and the reserved bytes stay as they are.
    void ResetHallOfFame() { ResetTable(records_); }
    // True when every record with a name has a name length of at most 20 and a Check that
    // matches HofCheckValue; records with name length 0 are not examined.
    bool VerifyHallOfFame() const { return VerifyTable(records_); }
    // Reads and verifies the file, without a lock. A file that cannot be read shows "kan
    // ere-galerij niet lezen" and an empty table, and is left alone. Otherwise, where there is
    // no file or it is not a valid table, the repair runs under the lock: a file that another
    // copy of the game has made valid meanwhile is taken as it is; one that is still not valid
    // is moved aside (storage::SetFileAside), the player told where it went, and an empty table
    // saved as a new file. Anything but a regular file shows "kan ere-galerij niet lezen", and is
    // never read or written: the table then lives in memory only for the rest of the run.
    void LoadHallOfFame();
    // The file read again at a later showing, without a lock: a valid table, which may hold
    // another copy's new winners, is taken as it is. Anything else leaves the table as it is and
    // shows nothing (a read error is told once a run, at the load; a new entry repairs the file
    // under the lock). Loads instead where the file has still to be read; reads nothing while
    // the table holds entries the file could not take.
    void ReloadHallOfFame();
    // Ranks a new winner into the places of `strategy` (0..7) with the first 20 bytes of
    // `name` (Windows-1252), `level`, `moves` and today's date, and returns its place 1..10:
    // above every entry of a lower level, or of its level with as many moves or more; below
    // the rest; place 10 when it ranks below all ten. Only the table in memory changes. A
    // strategy outside 0..7 changes nothing and returns 0.
    int RankWinnerInMemory(int strategy, std::string_view name, std::uint8_t level,
                           std::uint8_t moves);
    // Adds a new winner to the file as it is now, and returns its place as RankWinnerInMemory does:
    // under the lock, reads and verifies the file again (one that is not a valid table is moved
    // aside and stood in for by an empty table, as at loading), ranks the winner into what was
    // read, saves that and takes it as the table. Where the file cannot be read again, the lock
    // is not had within the wait, or the save fails, nothing is written: "kan ere-galerij niet
    // schrijven" is shown and the winner stays in the table in memory only, which is then never
    // written again in this run; a table whose loading could not write the file takes the
    // winner in memory only, without a message.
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

    void ResetTable(StoredRecords& table);
    static bool VerifyTable(const StoredRecords& table);
    int RankWinner(StoredRecords& table, const Winner& winner);

    // What a change of the file came to (hall_of_fame_file.cpp).
    enum class Change : std::uint8_t {
        Saved,           // the table and the file hold the change
        FoundValid,      // another copy made the file valid before the repair: taken as it is
        ReadFailed,      // the file could not be read again: nothing written
        NotRegularFile,  // a directory, named pipe or device is in the file's place
        WriteFailed,     // no lock, no way to move a bad file aside, or the save failed
    };
    Change ChangeFile(const Winner* winner, int& place);
    // Where the lock of a change lies, for the file `target` that the hall of fame's file is or
    // leads to: beside the target where it is the file itself, a table or nothing yet; beside
    // the hall of fame's own file where a link leads to something else, which is moved aside and
    // is no place of ours.
    std::filesystem::path LockPathFor(const std::filesystem::path& target) const;
    // The failure of a change: the write message, and no more saves in this run.
    void ReportFailedChange();
    // Tells the player where each file set aside by the last change went.
    void ReportSetAside();

    HofMessages& messages_;
    HofCalendar& calendar_;
    std::chrono::milliseconds lockWait_;

    StoredRecords records_{};  // [number - 1]
    std::filesystem::path hofFileName_;
    bool hofLoadPending_ = true;  // the file has still to be read
    bool hofValid_ = false;       // read and verified, or reset: saving is allowed
    // Where the files the change under way moved aside went, told once it has released the lock.
    std::vector<std::filesystem::path> setAside_;
};

}  // namespace halloffame
