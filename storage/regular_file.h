#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>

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

}  // namespace storage
