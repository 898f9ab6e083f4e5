/*
 * Checks a small file's first line against an expected one, and replaces a file's bytes as a
 * whole, through the bounded read and atomic save of the storage functions.
 */
#include "game/text_file.h"

#include <span>

#include "storage/atomic_save.h"
#include "storage/regular_file.h"
#include "storage/side_files.h"

namespace game {

namespace fs = std::filesystem;

bool FileBeginsWith(const fs::path& path, std::size_t limit, std::string_view firstLine) {
    std::string text;
    if (storage::ReadBoundedFile(path, storage::FileAccess::Read, limit, text) !=
        storage::FileReadResult::Read)
        return false;
    // Without a newline, find returns npos and substr keeps the whole text.
    std::string_view line = std::string_view(text).substr(0, text.find('\n'));
    // "abc\r\n" is cut to "abc\r", then to "abc"; back() on an empty view would be undefined.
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
