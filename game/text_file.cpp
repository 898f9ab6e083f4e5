#include "game/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <span>

#include "storage/atomic_save.h"
#include "storage/side_files.h"
#include "storage/system_calls.h"

namespace game {

namespace fs = std::filesystem;

FileReadResult ReadBoundedFile(const fs::path& path, std::size_t limit, std::string& bytes) {
    // A look before opening keeps devices and the like from ever being opened.
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? FileReadResult::NoFile
                                                   : FileReadResult::Unreadable;
    }
    if (!S_ISREG(info.st_mode)) return FileReadResult::NotRegularFile;
    const int descriptor = storage::RetryInterrupted(
        [&] { return open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK); });
    if (descriptor < 0) {
        if (errno == EISDIR) return FileReadResult::NotRegularFile;
        return errno == ENOENT ? FileReadResult::NoFile : FileReadResult::Unreadable;
    }
    FileReadResult result = FileReadResult::Read;
    std::string read;
    if (fstat(descriptor, &info) != 0) {
        result = FileReadResult::Unreadable;
    } else if (!S_ISREG(info.st_mode)) {
        result = FileReadResult::NotRegularFile;
    } else if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > limit) {
        result = FileReadResult::TooBig;
    } else {
        read.resize(static_cast<std::size_t>(info.st_size));
        if (!storage::ReadAll(descriptor, reinterpret_cast<std::uint8_t*>(read.data()),
                              read.size())) {
            result = FileReadResult::Unreadable;
        }
    }
    close(descriptor);
    if (result == FileReadResult::Read) bytes = std::move(read);
    return result;
}

bool FileBeginsWith(const fs::path& path, std::size_t limit, std::string_view firstLine) {
    std::string text;
    if (ReadBoundedFile(path, limit, text) != FileReadResult::Read) return false;
    std::string_view line = std::string_view(text).substr(0, text.find('\n'));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line == firstLine;
}

bool SaveFileAtomically(const fs::path& path, std::string_view bytes) {
    const auto target = storage::ResolveSaveTarget(path);
    if (!target) return false;
    // Without a lock only a crashed save's temporary files older than a minute are removed.
    return storage::SaveFileAtomically(
        *target, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
        storage::LockResult::Unsupported);
}

}  // namespace game
