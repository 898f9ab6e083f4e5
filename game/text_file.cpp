#include "game/text_file.h"

#include <unistd.h>

#include <span>

#include "storage/atomic_save.h"
#include "storage/regular_file.h"
#include "storage/side_files.h"
#include "storage/system_calls.h"

namespace game {

namespace fs = std::filesystem;

namespace {

FileReadResult ReadResultOf(storage::OpenResult opened) {
    switch (opened) {
        case storage::OpenResult::Opened:
            return FileReadResult::Read;
        case storage::OpenResult::NoFile:
            return FileReadResult::NoFile;
        case storage::OpenResult::NotRegularFile:
            return FileReadResult::NotRegularFile;
        case storage::OpenResult::Failed:
            break;
    }
    return FileReadResult::Unreadable;
}

}  // namespace

FileReadResult ReadBoundedFile(const fs::path& path, std::size_t limit, std::string& bytes) {
    int descriptor = -1;
    off_t length = 0;
    FileReadResult result =
        ReadResultOf(storage::OpenRegularFile(path, storage::FileAccess::Read, descriptor, length));
    std::string read;
    if (result == FileReadResult::Read) {
        if (length < 0 || static_cast<std::uintmax_t>(length) > limit) {
            result = FileReadResult::TooBig;
        } else {
            read.resize(static_cast<std::size_t>(length));
            if (!storage::ReadAll(descriptor, reinterpret_cast<std::uint8_t*>(read.data()),
                                  read.size()))
                result = FileReadResult::Unreadable;
        }
    }
    if (descriptor >= 0) close(descriptor);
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
