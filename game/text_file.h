#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace game {

// Small text files that a player keeps: a saved game, the kept game, the settings.

// Whether the file at `path` is a regular file of at most `limit` bytes whose first line (without
// its line's end) is `firstLine`: one of ours, that may be written over.
bool FileBeginsWith(const std::filesystem::path& path, std::size_t limit,
                    std::string_view firstLine);

// Replaces the file at `path`, or where its symbolic links lead, by `bytes`, so that a crash
// leaves the old file or the new one: a temporary file beside it, synced, renamed over it, the
// folder synced. False when it could not; the old file is then as it was.
bool SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace game
