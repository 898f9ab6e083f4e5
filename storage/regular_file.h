#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace storage {

enum class OpenResult : std::uint8_t {
    Opened,          // a regular file, open for reading and writing, its length known
    NoFile,          // nothing at the path (or a symbolic link to nothing)
    NotRegularFile,  // a directory, named pipe, device or socket: never opened
    Failed,          // could not be examined, opened as asked, or sized
};

// How a file is opened: to be read alone, or read where it is to be replaced.
enum class FileAccess : std::uint8_t { Read, ReadWrite };

// A kept file opened for reading, following symbolic links, within bounds: only a regular file
// is opened, never waiting (a named pipe that takes the file's place meanwhile is refused after
// the opening), and its length taken. A file that the program will replace is opened with
// ReadWrite, so that one the player may not write fails here and is never replaced.
// `descriptor` is left for the caller to close, whatever the result (-1 where nothing was
// opened).
OpenResult OpenRegularFile(const std::filesystem::path& path, FileAccess access, int& descriptor,
                           off_t& length);

enum class FileReadResult : std::uint8_t {
    Read,
    NoFile,          // nothing at the path (or a symbolic link to nothing)
    NotRegularFile,  // a directory, named pipe, device or socket: never opened
    Unreadable,      // could not be examined, opened as asked or read
    TooBig,          // larger than the limit: nothing read
};

// Reads the whole file at `path` as OpenRegularFile opens it, within bounds: its size is checked
// against `limit` before anything is read. `bytes` is changed only on Read.
FileReadResult ReadBoundedFile(const std::filesystem::path& path, FileAccess access,
                               std::size_t limit, std::string& bytes);

}  // namespace storage
