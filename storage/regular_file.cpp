#include "storage/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "storage/system_calls.h"

namespace storage {

OpenResult OpenRegularFile(const std::filesystem::path& path, FileAccess access, int& descriptor,
                           off_t& length) {
    descriptor = -1;
    // A look before opening keeps devices and the like from ever being opened. Only a path that
    // is certainly absent counts as no file: one that cannot even be examined is reported.
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? OpenResult::NoFile : OpenResult::Failed;
    }
    if (!S_ISREG(info.st_mode)) return OpenResult::NotRegularFile;

    // Something else may take the file's place after the look: O_NONBLOCK keeps the opening
    // of a named pipe from waiting for a writer, and the look at what was opened rejects it.
    // On a regular file O_NONBLOCK changes nothing.
    const int mode = access == FileAccess::ReadWrite ? O_RDWR : O_RDONLY;
    descriptor = RetryInterrupted(
        [&] { return open(path.c_str(), mode | O_CLOEXEC | O_NOCTTY | O_NONBLOCK); });
    if (descriptor < 0) {
        if (errno == EISDIR) return OpenResult::NotRegularFile;
        return errno == ENOENT ? OpenResult::NoFile : OpenResult::Failed;
    }
    if (fstat(descriptor, &info) != 0) return OpenResult::Failed;
    if (!S_ISREG(info.st_mode)) return OpenResult::NotRegularFile;
    length = info.st_size;
    return OpenResult::Opened;
}

namespace {

FileReadResult ReadResultOf(OpenResult opened) {
    switch (opened) {
        case OpenResult::Opened:
            return FileReadResult::Read;
        case OpenResult::NoFile:
            return FileReadResult::NoFile;
        case OpenResult::NotRegularFile:
            return FileReadResult::NotRegularFile;
        case OpenResult::Failed:
            break;
    }
    return FileReadResult::Unreadable;
}

}  // namespace

FileReadResult ReadBoundedFile(const std::filesystem::path& path, FileAccess access,
                               std::size_t limit, std::string& bytes) {
    int descriptor = -1;
    off_t length = 0;
    FileReadResult result = ReadResultOf(OpenRegularFile(path, access, descriptor, length));
    std::string read;
    if (result == FileReadResult::Read) {
        if (length < 0 || static_cast<std::uintmax_t>(length) > limit) {
            result = FileReadResult::TooBig;
        } else {
            read.resize(static_cast<std::size_t>(length));
            if (!ReadAll(descriptor, reinterpret_cast<std::uint8_t*>(read.data()), read.size()))
                result = FileReadResult::Unreadable;
        }
    }
    // Not retried on EINTR: on Linux the descriptor is gone whatever close returns.
    if (descriptor >= 0) close(descriptor);
    if (result == FileReadResult::Read) bytes = std::move(read);
    return result;
}

}  // namespace storage
