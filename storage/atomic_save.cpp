#include "storage/atomic_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include "storage/side_files.h"
#include "storage/system_calls.h"

namespace storage {

namespace fs = std::filesystem;

namespace {

// A save that still writes its temporary file after this long has been killed.
constexpr std::chrono::minutes kStaleAfter{1};

// The process's umask, read where it can be without changing it (umask() sets as it reads, and
// would give files that another thread makes meanwhile a mask of 0).
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    }
    const mode_t mask = umask(022);
    umask(mask);
    return mask;
}

// Root keeps the old file's owner too; anyone else keeps its group where they belong to it, and
// otherwise the new file simply has the saver's own.
void KeepOwnerAndGroup(int descriptor, const struct stat& old) {
    if (fchown(descriptor, old.st_uid, old.st_gid) != 0) {
        [[maybe_unused]] const int groupKept =
            fchown(descriptor, static_cast<uid_t>(-1), old.st_gid);
    }
}

// Gives the new temporary file its permissions and ownership and all of `bytes`, on disk.
bool FillTemporary(int descriptor, const fs::path& target, std::span<const std::uint8_t> bytes) {
    struct stat old {};
    mode_t mode = 0666 & ~CurrentUmask();
    if (stat(target.c_str(), &old) == 0) {
        KeepOwnerAndGroup(descriptor, old);
        mode = old.st_mode & 0777;
    }
    return fchmod(descriptor, mode) == 0 && WriteAll(descriptor, bytes.data(), bytes.size()) &&
           RetryInterrupted([&] { return fsync(descriptor); }) == 0;
}

// Makes the rename in `directory` last through a power cut.
bool SyncDirectory(const fs::path& directory) {
    const fs::path named = directory.empty() ? fs::path(".") : directory;
    const int descriptor = open(named.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = RetryInterrupted([&] { return fsync(descriptor); }) == 0;
    close(descriptor);
    return synced;
}

// Whether `name` is one of the target's temporary files: its name, ".tmp-" and the six
// characters that mkostemp chose.
bool IsTemporaryOf(const std::string& name, const std::string& targetName) {
    constexpr std::size_t kChosen = 6;
    const std::string prefix =
        targetName + std::string(kTemporarySuffix.substr(0, kTemporarySuffix.size() - kChosen));
    return name.size() == prefix.size() + kChosen && name.rfind(prefix, 0) == 0;
}

void RemoveStaleTemporaries(const fs::path& target, LockResult lock) {
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string targetName = target.filename().string();
    std::error_code error;
    for (fs::directory_iterator entry(directory, error);
         !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const fs::path& path = entry->path();
        if (!IsTemporaryOf(path.filename().string(), targetName)) continue;
        std::error_code unused;
        if (lock != LockResult::Held) {
            const auto written = fs::last_write_time(path, unused);
            if (unused || fs::file_time_type::clock::now() - written < kStaleAfter) continue;
        }
        fs::remove(path, unused);
    }
}

}  // namespace

bool SaveFileAtomically(const fs::path& target, std::span<const std::uint8_t> bytes,
                        LockResult lock) {
    RemoveStaleTemporaries(target, lock);

    std::string temporary = WithSuffix(target, kTemporarySuffix).string();
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool filled = FillTemporary(descriptor, target, bytes);
    // Not retried on EINTR: on Linux the descriptor is gone whatever close returns.
    const bool closed = close(descriptor) == 0;
    if (filled && closed && rename(temporary.c_str(), target.c_str()) == 0) {
        return SyncDirectory(target.parent_path());
    }
    unlink(temporary.c_str());
    return false;
}

}  // namespace storage
