#include "halloffame/hof_file.h"

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstring>

#include "storage/regular_file.h"
#include "storage/system_calls.h"

namespace halloffame {

namespace {

namespace fs = std::filesystem;

// Offsets of the fields within a record of the file: the packed record's own, so the file and
// the struct cannot drift apart.
constexpr int kNameLengthAt = offsetof(HofRecord, nameLength);
constexpr int kNameAt = offsetof(HofRecord, name);
constexpr int kLevelAt = offsetof(HofRecord, level);
constexpr int kMovesAt = offsetof(HofRecord, moves);
constexpr int kReserved1At = offsetof(HofRecord, reserved1);
constexpr int kDateAt = offsetof(HofRecord, date);
constexpr int kCheckAt = offsetof(HofRecord, check);
constexpr int kReserved2At = offsetof(HofRecord, reserved2);
// The offsets that "connect4.hof" has always had.
static_assert(kLevelAt == 21 && kDateAt == 24 && kCheckAt == 32 && kReserved2At == 34);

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

// What the opening of the file comes to, as a reading's result.
HofReadResult AsReadResult(storage::OpenResult opened) {
    switch (opened) {
        case storage::OpenResult::Opened:
            return HofReadResult::Read;
        case storage::OpenResult::NoFile:
            return HofReadResult::NoFile;
        case storage::OpenResult::NotRegularFile:
            return HofReadResult::NotRegularFile;
        case storage::OpenResult::Failed:
            break;
    }
    return HofReadResult::Failed;
}

}  // namespace

void DecodeHofRecord(std::span<const std::uint8_t, kHofRecordSize> bytes, HofRecord& record) {
    record.nameLength = bytes[kNameLengthAt];
    std::memcpy(record.name, &bytes[kNameAt], kNameCapacity);
    record.level = bytes[kLevelAt];
    record.moves = bytes[kMovesAt];
    record.reserved1 = bytes[kReserved1At];
    record.date = std::bit_cast<double>(ReadLittleEndian(&bytes[kDateAt], 8));
    record.check = static_cast<std::uint16_t>(ReadLittleEndian(&bytes[kCheckAt], 2));
    record.reserved2[0] = bytes[kReserved2At];
    record.reserved2[1] = bytes[kReserved2At + 1];
}

void EncodeHofRecord(const HofRecord& record, std::span<std::uint8_t, kHofRecordSize> bytes) {
    bytes[kNameLengthAt] = record.nameLength;
    std::memcpy(&bytes[kNameAt], record.name, kNameCapacity);
    bytes[kLevelAt] = record.level;
    bytes[kMovesAt] = record.moves;
    bytes[kReserved1At] = record.reserved1;
    const double date = record.date;  // unaligned in the packed record: read by value
    WriteLittleEndian(std::bit_cast<std::uint64_t>(date), &bytes[kDateAt], 8);
    WriteLittleEndian(record.check, &bytes[kCheckAt], 2);
    bytes[kReserved2At] = record.reserved2[0];
    bytes[kReserved2At + 1] = record.reserved2[1];
}

std::vector<std::uint8_t> EncodeHofFile(const StoredRecords& table, const HofTail& tail) {
    // Sized once, the tail copied behind the records: GCC 12 warns falsely about a vector that
    // grows by an insert at the end.
    std::vector<std::uint8_t> bytes(kHofFileSize + tail.size());
    std::span<std::uint8_t> rest(bytes);
    for (const HofRecord& record : table) {
        EncodeHofRecord(record, rest.first<kHofRecordSize>());
        rest = rest.subspan(kHofRecordSize);
    }
    std::copy(tail.begin(), tail.end(), rest.begin());
    return bytes;
}

HofReadResult ReadHofFile(const fs::path& path, StoredRecords& table, HofTail& tail) {
    int descriptor = -1;
    off_t length = 0;
    HofReadResult result = AsReadResult(
        storage::OpenRegularFile(path, storage::FileAccess::ReadWrite, descriptor, length));
    if (result == HofReadResult::Read && length / kHofRecordSize != kHofRecords) {
        result = HofReadResult::WrongSize;
    }
    std::vector<std::uint8_t> bytes;
    if (result == HofReadResult::Read) {
        bytes.resize(static_cast<std::size_t>(length));
        if (!storage::ReadAll(descriptor, bytes.data(), bytes.size()))
            result = HofReadResult::Failed;
    }
    // Not retried on EINTR: on Linux the descriptor is gone whatever close returns. A file
    // opened only to be read has nothing to lose when its closing fails.
    if (descriptor >= 0) close(descriptor);
    if (result != HofReadResult::Read) return result;

    std::span<const std::uint8_t> rest(bytes);
    for (HofRecord& record : table) {
        DecodeHofRecord(rest.first<kHofRecordSize>(), record);
        rest = rest.subspan(kHofRecordSize);
    }
    tail.assign(rest.begin(), rest.end());
    return HofReadResult::Read;
}

}  // namespace halloffame
