#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>

#include "halloffame/hof_record.h"

namespace halloffame {

using THallOfFame = std::array<THofRecord, kHofRecords>;

inline constexpr int kHofRecordSize = 36;
inline constexpr std::uintmax_t kHofFileSize = kHofRecords * kHofRecordSize;  // 2,880 bytes

// The file's form of one record: every field at its offset, numbers little-endian, whatever
// the byte order of the machine.
void DecodeHofRecord(std::span<const std::uint8_t, kHofRecordSize> bytes, THofRecord& record);
void EncodeHofRecord(const THofRecord& record, std::span<std::uint8_t, kHofRecordSize> bytes);

enum class THofReadResult : std::uint8_t {
    rrRead,       // 80 records read into the table
    rrNoFile,     // nothing at the path; the table is untouched
    rrWrongSize,  // not 80 whole records (a remainder below 36 bytes is ignored); nothing read
    rrFailed,     // could not be opened for reading and writing, sized or read
};

// Opens the file at `path` for reading and writing, as the save will, so that a file marked
// read-only fails here; a size of 80 whole records reads them in order into `table`. After a
// failure while reading, the records read before it stay in the table.
THofReadResult ReadHofFile(const std::filesystem::path& path, THallOfFame& table);

// Writes the table's 80 records from the start of the file at `path`, creating it when there
// is none and never truncating it on opening, so that bytes beyond the 80th record stay; with
// `dropTail` the file is then cut to exactly 2,880 bytes. False when the file could not be
// opened, created, written or cut.
bool WriteHofFile(const std::filesystem::path& path, const THallOfFame& table, bool dropTail);

}  // namespace halloffame
