#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace storage {

// The names of the files beside a file the program keeps: each is the file's own path with a
// suffix, so a file kept elsewhere under another name keeps its side files to itself.
inline constexpr std::string_view kLockSuffix = ".lock";             // FILE.lock
inline constexpr std::string_view kTemporarySuffix = ".tmp-XXXXXX";  // FILE.tmp-XXXXXX
inline constexpr std::string_view kBadSuffix = ".bad";               // FILE.bad, FILE.bad.2, ...

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix);

// Where the file at `file` is written: `file` itself, or where its symbolic links lead (each
// link's relative target taken from the link's own directory), whether or not anything is
// there. Nothing when a link cannot be read or the links go round in a loop. The lock and the
// temporary files lie beside what this gives, so that a link to a file elsewhere is kept as a
// link and two links to one file share its lock.
std::optional<std::filesystem::path> ResolveSaveTarget(const std::filesystem::path& file);

}  // namespace storage
