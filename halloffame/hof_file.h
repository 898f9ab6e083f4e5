#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "halloffame/hof_record.h"

namespace halloffame {

using HallOfFame = std::array<HofRecord, kHofRecords>;

inline constexpr int kHofRecordSize = sizeof(HofRecord);                      // 36
inline constexpr std::uintmax_t kHofFileSize = kHofRecords * kHofRecordSize;  // 2,880 bytes

// The file's form of one record: every field at its offset, numbers little-endian, whatever
// the byte order of the machine.
void DecodeHofRecord(std::span<const std::uint8_t, kHofRecordSize> bytes, HofRecord& record);
void EncodeHofRecord(const HofRecord& record, std::span<std::uint8_t, kHofRecordSize> bytes);

// The bytes of a file of 80 whole records beyond the 80th: fewer than 36, of no meaning, but
// kept from save to save.
using HofTail = std::vector<std::uint8_t>;

// The whole file: the table's 80 records in order, then `tail`.
std::vector<std::uint8_t> EncodeHofFile(const HallOfFame& table, const HofTail& tail);

enum class HofReadResult : std::uint8_t {
    Read,            // 80 records read into the table
    NoFile,          // nothing at the path (or a symbolic link to nothing); the table is untouched
    WrongSize,       // not 80 whole records (a remainder below 36 bytes is ignored); nothing read
    NotRegularFile,  // a directory, named pipe, device or socket: never opened
    Failed,          // could not be examined, opened for reading and writing, sized or read
};

// Reads the file at `path`, following symbolic links, without any lock: the file is only ever
// replaced whole, by a rename, so a reader sees one table or another, never a mixture. A file
// of 80 whole records is read in order into `table` and its remaining bytes into `tail`; any
// other result leaves both as they were. The file is opened for reading and writing, as it
// always was, so that one the player may not write fails here and is never replaced.
HofReadResult ReadHofFile(const std::filesystem::path& path, HallOfFame& table, HofTail& tail);

}  // namespace halloffame
