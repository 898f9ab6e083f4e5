#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>

namespace storage {

// How long the game waits for another copy's lock: that copy holds it only while it reads and
// writes a few kilobytes, so a lock still taken after this is stuck, and the window should not
// stay frozen for it.
inline constexpr std::chrono::milliseconds kGameLockWait{2000};

enum class LockResult : std::uint8_t {
    Held,         // taken: no other copy of the game changes the file until it is released
    Unsupported,  // the file system has no locks: the file is used without one
    Failed,       // the lock file could not be opened or created (a symbolic link is never
                  // followed), or the lock failed
    TimedOut,     // another copy held the lock through the whole wait
};

// The lock that copies of the game changing one kept file take: flock on a lock file beside it
// ("connect4.hof.lock" for the hall of fame), created when missing, never removed and never
// read. The file itself is never locked: it is replaced by a rename, which would leave a lock on
// it behind with the old file. A lock belongs to the open lock file, so two users of one file in
// one process exclude each other as two copies of the game do; it is released with this object.
class LockFile {
  public:
    LockFile() = default;
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // Opens or creates the lock file at `path`, not through a symbolic link, and waits for the
    // exclusive lock, blocking, for at most `wait`. On a file system without locks (flock answers
    // ENOLCK or EOPNOTSUPP) says so once on standard error and answers Unsupported.
    LockResult Take(const std::filesystem::path& path, std::chrono::milliseconds wait);

  private:
    int descriptor_ = -1;
};

}  // namespace storage
