#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>

#include "halloffame/hof_record.h"
#include "halloffame/hof_services.h"

namespace halloffame {

using HallOfFame = std::array<HofRecord, kHofRecords>;

inline constexpr int kHofRecordSize = sizeof(HofRecord);                      // 36
inline constexpr std::uintmax_t kHofFileSize = kHofRecords * kHofRecordSize;  // 2,880 bytes

// The file's form of one record: every field at its offset, numbers little-endian, whatever
// the byte order of the machine.
void DecodeHofRecord(std::span<const std::uint8_t, kHofRecordSize> bytes, HofRecord& record);
void EncodeHofRecord(const HofRecord& record, std::span<std::uint8_t, kHofRecordSize> bytes);

enum class HofReadResult : std::uint8_t {
    Read,       // 80 records read into the table
    NoFile,     // nothing at the path; the table is untouched
    WrongSize,  // not 80 whole records (a remainder below 36 bytes is ignored); nothing read
    Failed,     // could not be opened for reading and writing, locked, sized or read
};

enum class HofLock : std::uint8_t {
    Shared,     // to read the file at loading; an absent file stays absent
    Exclusive,  // to read it again, change it and write it back; an absent file is created
};

enum class HofOpenResult : std::uint8_t {
    Opened,          // open for reading and writing, and locked
    NoFile,          // nothing at the path, and nothing created
    NotRegularFile,  // a directory, named pipe, device or socket: never read or written
    Failed,          // could not be examined, opened or created (a file marked read-only too)
    LockTimedOut,    // another copy of the game held the lock through the whole wait
};

// "connect4.hof" open for reading and writing under an advisory lock (flock) that lasts until
// the file is closed. The lock belongs to the open file, not to the process, so two tables in
// one process exclude each other as two copies of the game do. Only a regular file, or a
// symbolic link to one, is ever opened; the file is changed in place, so it keeps its inode,
// owner and permissions. Copies of the game that share the file hold the lock only for one
// read, or one read, change and write, never while a window waits for the player.
class HofFile {
  public:
    HofFile() = default;
    ~HofFile() { Close(); }
    HofFile(const HofFile&) = delete;
    HofFile& operator=(const HofFile&) = delete;

    // Opens the file at `path` and takes `lock`, trying again for as long as `wait` allows
    // while another copy holds it. Anything but a regular file is left unopened, and opening
    // never waits on it (a named pipe without a writer, say).
    HofOpenResult Open(const std::filesystem::path& path, HofLock lock, HofLockWait& wait);
    // A length of 80 whole records reads them in order into `table`; after a failure while
    // reading, the records read before it stay in the table. Never NoFile.
    HofReadResult Read(HallOfFame& table);
    // Writes the table's 80 records from the start of the file, then closes it, which releases
    // the lock. Bytes beyond the 80th record stay when the file held 80 whole records; a file
    // of any other length is left at exactly 2,880 bytes, since it would otherwise fail the size
    // test at the next load. False when anything of this failed.
    bool WriteAndClose(const HallOfFame& table);

  private:
    bool Close();

    int descriptor_ = -1;
};

// Reads the file at `path` under a shared lock (see HofFile::Read). It is opened for reading
// and writing, as the save will, so that a file marked read-only fails here.
HofReadResult ReadHofFile(const std::filesystem::path& path, HallOfFame& table, HofLockWait& wait);

}  // namespace halloffame
