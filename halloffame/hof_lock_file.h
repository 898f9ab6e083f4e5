#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>

namespace halloffame {

// How long the game waits for another copy's lock: that copy holds it only while it reads and
// writes 2,880 bytes, so a lock still taken after this is stuck, and the window should not stay
// frozen for it.
inline constexpr std::chrono::milliseconds kGameLockWait{2000};

enum class HofLockResult : std::uint8_t {
    Held,         // taken: no other copy of the game changes the file until it is released
    Unsupported,  // the file system has no locks: the file is used without one
    Failed,       // the lock file could not be opened or created (a symbolic link is never
                  // followed), or the lock failed
    TimedOut,     // another copy held the lock through the whole wait
};

// The lock that copies of the game changing one hall of fame take: flock on a lock file beside
// the table ("connect4.hof.lock"), created when missing, never removed and never read. The
// table itself is never locked: it is replaced by a rename, which would leave a lock on it
// behind with the old file. A lock belongs to the open lock file, so two tables in one process
// exclude each other as two copies of the game do; it is released with this object.
class HofLockFile {
  public:
    HofLockFile() = default;
    ~HofLockFile();
    HofLockFile(const HofLockFile&) = delete;
    HofLockFile& operator=(const HofLockFile&) = delete;

    // Opens or creates the lock file at `path`, not through a symbolic link, and waits for the
    // exclusive lock, blocking, for at most `wait`. On a file system without locks (flock answers
    // ENOLCK or EOPNOTSUPP) says so once on standard error and answers Unsupported.
    HofLockResult Take(const std::filesystem::path& path, std::chrono::milliseconds wait);

  private:
    int descriptor_ = -1;
};

}  // namespace halloffame
