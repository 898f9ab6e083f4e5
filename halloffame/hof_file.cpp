#include "halloffame/hof_file.h"

#include <bit>
#include <cstring>
#include <exception>
#include <fstream>
#include <system_error>

namespace halloffame {

namespace {

namespace fs = std::filesystem;

// Offsets of the fields within a record of the file.
constexpr int kNameLengthAt = 0;
constexpr int kNameAt = 1;
constexpr int kLevelAt = 21;
constexpr int kMovesAt = 22;
constexpr int kReserved1At = 23;
constexpr int kDateAt = 24;
constexpr int kCheckAt = 32;
constexpr int kReserved2At = 34;

using RecordBytes = std::array<std::uint8_t, kHofRecordSize>;

std::uint64_t ReadLittleEndian(const std::uint8_t* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

void WriteLittleEndian(std::uint64_t value, std::uint8_t* bytes, int count) {
    for (int i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Only a path that is certainly absent counts as no file: one that cannot even be examined is
// treated as present, so that opening it fails and is reported.
bool FileAbsent(const fs::path& path) {
    std::error_code error;
    return fs::status(path, error).type() == fs::file_type::not_found;
}

}  // namespace

void DecodeHofRecord(std::span<const std::uint8_t, kHofRecordSize> bytes, THofRecord& record) {
    record.NameLength = bytes[kNameLengthAt];
    std::memcpy(record.Name, &bytes[kNameAt], kNameCapacity);
    record.Level = bytes[kLevelAt];
    record.Moves = bytes[kMovesAt];
    record.Reserved1 = bytes[kReserved1At];
    record.Date = std::bit_cast<double>(ReadLittleEndian(&bytes[kDateAt], 8));
    record.Check = static_cast<std::uint16_t>(ReadLittleEndian(&bytes[kCheckAt], 2));
    record.Reserved2[0] = bytes[kReserved2At];
    record.Reserved2[1] = bytes[kReserved2At + 1];
}

void EncodeHofRecord(const THofRecord& record, std::span<std::uint8_t, kHofRecordSize> bytes) {
    bytes[kNameLengthAt] = record.NameLength;
    std::memcpy(&bytes[kNameAt], record.Name, kNameCapacity);
    bytes[kLevelAt] = record.Level;
    bytes[kMovesAt] = record.Moves;
    bytes[kReserved1At] = record.Reserved1;
    const double date = record.Date;  // unaligned in the packed record: read by value
    WriteLittleEndian(std::bit_cast<std::uint64_t>(date), &bytes[kDateAt], 8);
    WriteLittleEndian(record.Check, &bytes[kCheckAt], 2);
    bytes[kReserved2At] = record.Reserved2[0];
    bytes[kReserved2At + 1] = record.Reserved2[1];
}

THofReadResult ReadHofFile(const fs::path& path, THallOfFame& table) try {
    if (FileAbsent(path)) return THofReadResult::rrNoFile;
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!file.is_open()) return THofReadResult::rrFailed;

    file.seekg(0, std::ios::end);
    const std::streamoff length = file.tellg();
    if (!file || length < 0) return THofReadResult::rrFailed;
    if (length / kHofRecordSize != kHofRecords) return THofReadResult::rrWrongSize;

    file.seekg(0);
    RecordBytes bytes;
    for (THofRecord& record : table) {
        if (!file.read(reinterpret_cast<char*>(bytes.data()), kHofRecordSize)) {
            return THofReadResult::rrFailed;
        }
        DecodeHofRecord(bytes, record);
    }
    return THofReadResult::rrRead;
} catch (const std::exception&) {
    return THofReadResult::rrFailed;
}

bool WriteHofFile(const fs::path& path, const THallOfFame& table, bool dropTail) try {
    // An existing file is opened without truncation; only a new one is opened for writing alone.
    const auto mode = FileAbsent(path) ? std::ios::out | std::ios::binary
                                       : std::ios::in | std::ios::out | std::ios::binary;
    std::fstream file(path, mode);
    if (!file.is_open()) return false;

    RecordBytes bytes;
    for (const THofRecord& record : table) {
        EncodeHofRecord(record, bytes);
        file.write(reinterpret_cast<const char*>(bytes.data()), kHofRecordSize);
    }
    file.close();
    if (file.fail()) return false;

    if (dropTail) {
        std::error_code error;
        fs::resize_file(path, kHofFileSize, error);
        if (error) return false;
    }
    return true;
} catch (const std::exception&) {
    return false;
}

}  // namespace halloffame
