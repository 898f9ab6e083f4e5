#include "halloffame/hof_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Repeats a system call that a signal interrupted before it did anything.
template <typename Call>
auto RetryInterrupted(Call call) {
    for (;;) {
        const auto result = call();
        if (result != -1 || errno != EINTR) return result;
    }
}

// Moves all `count` bytes at `offset` with pread or pwrite, across short transfers. A read that
// meets the end of the file first fails.
template <typename Transfer, typename Byte>
bool TransferAll(Transfer transfer, int descriptor, Byte* bytes, std::size_t count, off_t offset) {
    while (count > 0) {
        const ssize_t done =
            RetryInterrupted([&] { return transfer(descriptor, bytes, count, offset); });
        if (done <= 0) return false;
        bytes += done;
        count -= static_cast<std::size_t>(done);
        offset += done;
    }
    return true;
}

// Takes the lock without blocking, and tries again for as long as `wait` allows while another
// open file holds it. A file system without flock (some network ones) answers with another
// error: the file is then used unlocked, as a single copy of the game may always do.
bool TakeLock(int descriptor, HofLock lock, HofLockWait& wait) {
    const int operation = (lock == HofLock::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    for (int failedTries = 1;; ++failedTries) {
        if (RetryInterrupted([&] { return flock(descriptor, operation); }) == 0) return true;
        if (errno != EWOULDBLOCK) return true;
        if (!wait.PauseBeforeRetry(failedTries)) return false;
    }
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

HofOpenResult HofFile::Open(const fs::path& path, HofLock lock, HofLockWait& wait) {
    Close();
    // A look before opening keeps devices and the like from ever being opened. Only a path that
    // is certainly absent counts as no file: one that cannot even be examined is reported.
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) return HofOpenResult::NotRegularFile;
    } else if (errno == ENOENT || errno == ENOTDIR) {
        if (lock == HofLock::Shared) return HofOpenResult::NoFile;
    } else {
        return HofOpenResult::Failed;
    }

    // Something else may take the file's place after the look: O_NONBLOCK keeps the opening
    // of a named pipe from waiting for a writer, and the look at what was opened rejects it.
    // On a regular file O_NONBLOCK changes nothing.
    const int flags =
        O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (lock == HofLock::Exclusive ? O_CREAT : 0);
    descriptor_ = RetryInterrupted([&] { return open(path.c_str(), flags, 0666); });
    if (descriptor_ < 0) {
        if (errno == EISDIR) return HofOpenResult::NotRegularFile;
        if (errno == ENOENT && lock == HofLock::Shared) return HofOpenResult::NoFile;
        return HofOpenResult::Failed;
    }
    if (fstat(descriptor_, &info) != 0) {
        Close();
        return HofOpenResult::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        Close();
        return HofOpenResult::NotRegularFile;
    }
    if (!TakeLock(descriptor_, lock, wait)) {
        Close();
        return HofOpenResult::LockTimedOut;
    }
    return HofOpenResult::Opened;
}

HofReadResult HofFile::Read(HallOfFame& table) {
    struct stat info {};
    if (descriptor_ < 0 || fstat(descriptor_, &info) != 0) return HofReadResult::Failed;
    if (info.st_size / kHofRecordSize != kHofRecords) return HofReadResult::WrongSize;

    RecordBytes bytes;
    off_t at = 0;
    for (HofRecord& record : table) {
        if (!TransferAll(pread, descriptor_, bytes.data(), kHofRecordSize, at)) {
            return HofReadResult::Failed;
        }
        DecodeHofRecord(bytes, record);
        at += kHofRecordSize;
    }
    return HofReadResult::Read;
}

bool HofFile::WriteAndClose(const HallOfFame& table) {
    struct stat info {};
    bool written = descriptor_ >= 0 && fstat(descriptor_, &info) == 0;

    std::array<std::uint8_t, kHofFileSize> bytes;
    std::span<std::uint8_t> rest(bytes);
    for (const HofRecord& record : table) {
        EncodeHofRecord(record, rest.first<kHofRecordSize>());
        rest = rest.subspan(kHofRecordSize);
    }
    written = written && TransferAll(pwrite, descriptor_, bytes.data(), bytes.size(), 0);
    if (written && info.st_size / kHofRecordSize != kHofRecords) {
        written = RetryInterrupted([&] { return ftruncate(descriptor_, kHofFileSize); }) == 0;
    }
    return Close() && written;
}

bool HofFile::Close() {
    if (descriptor_ < 0) return true;
    // Not retried on EINTR: on Linux the descriptor is gone whatever close returns.
    const bool closed = close(descriptor_) == 0;
    descriptor_ = -1;
    return closed;
}

HofReadResult ReadHofFile(const fs::path& path, HallOfFame& table, HofLockWait& wait) {
    HofFile file;
    switch (file.Open(path, HofLock::Shared, wait)) {
        case HofOpenResult::Opened:
            return file.Read(table);
        case HofOpenResult::NoFile:
            return HofReadResult::NoFile;
        default:
            return HofReadResult::Failed;
    }
}

}  // namespace halloffame
