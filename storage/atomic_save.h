#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "storage/lock_file.h"

namespace storage {

// Replaces the file at `target` (never a symbolic link: see ResolveSaveTarget) by `bytes`, so
// that a crash at any instant leaves the old file or the new one, never a mixture: the bytes go
// to a new temporary file beside it (FILE.tmp-XXXXXX), which takes the old file's permission
// bits (those of a new file under the umask where there is none) and, where the saver may, its
// owner and group; it is synced, renamed over the file, and the directory is synced. On any
// failure before the rename the temporary file is removed and the old file stays exactly as it
// was; a directory that cannot be synced after it is reported too, as the new file may then not
// last through a power cut.
//
// Temporary files that a crashed save left behind are removed first: all of them while `lock`
// is Held, since no other copy of the game saves meanwhile; without locks only those older than
// a minute, which no running save still writes.
bool SaveFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                        LockResult lock);

}  // namespace storage
