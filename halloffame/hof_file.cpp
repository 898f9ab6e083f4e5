#include "halloffame/hof_file.h"

#include "halloffame/hof_system_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstring>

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

// Opens the regular file at `path` for reading and writing and takes its length: Read when it
// did. The descriptor is left for the caller to close, whatever the result.
HofReadResult OpenRegularFile(const fs::path& path, int& descriptor, off_t& length) {
    // A look before opening keeps devices and the like from ever being opened. Only a path that
    // is certainly absent counts as no file: one that cannot even be examined is reported.
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? HofReadResult::NoFile : HofReadResult::Failed;
    }
    if (!S_ISREG(info.st_mode)) return HofReadResult::NotRegularFile;

    // Something else may take the file's place after the look: O_NONBLOCK keeps the opening
    // of a named pipe from waiting for a writer, and the look at what was opened rejects it.
    // On a regular file O_NONBLOCK changes nothing.
    descriptor = RetryInterrupted(
        [&] { return open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK); });
    if (descriptor < 0) {
        if (errno == EISDIR) return HofReadResult::NotRegularFile;
        return errno == ENOENT ? HofReadResult::NoFile : HofReadResult::Failed;
    }
    if (fstat(descriptor, &info) != 0) return HofReadResult::Failed;
    if (!S_ISREG(info.st_mode)) return HofReadResult::NotRegularFile;
    length = info.st_size;
    return HofReadResult::Read;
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
    HofReadResult result = OpenRegularFile(path, descriptor, length);
    if (result == HofReadResult::Read && length / kHofRecordSize != kHofRecords) {
        result = HofReadResult::WrongSize;
    }
    std::vector<std::uint8_t> bytes;
    if (result == HofReadResult::Read) {
        bytes.resize(static_cast<std::size_t>(length));
        if (!ReadAll(descriptor, bytes.data(), bytes.size())) result = HofReadResult::Failed;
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
