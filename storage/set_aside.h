#pragma once

#include <filesystem>
#include <optional>

namespace storage {

// Moves what is at `file` out of the way, a symbolic link as the link itself, to "FILE.bad", or
// "FILE.bad.2", ".3" ... where that name is taken: an earlier one is never replaced. The program
// does this to a file of its own that fails its checks before it writes a new one, so that what
// the file held is never lost. Returns where it went; none when it could not be moved, and it is
// then where it was.
std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& file);

}  // namespace storage
