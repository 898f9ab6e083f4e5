#include "storage/set_aside.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "storage/side_files.h"

namespace storage {

namespace {

// Enough for any player; a directory holding this many bad files has a fault of its own.
constexpr int kMostBadFiles = 999;

std::filesystem::path BadName(const std::filesystem::path& file, int number) {
    if (number == 1) return WithSuffix(file, kBadSuffix);
    return WithSuffix(file, std::string(kBadSuffix) + "." + std::to_string(number));
}

// Renames `from` to `to` unless `to` is taken (EEXIST then). Where the file system cannot rename
// so, a hard link and an unlink do the same; Linux's link() links a symbolic link itself.
bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL) return false;
    return link(from.c_str(), to.c_str()) == 0 && unlink(from.c_str()) == 0;
}

}  // namespace

std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& file) {
    for (int number = 1; number <= kMostBadFiles; ++number) {
        const std::filesystem::path aside = BadName(file, number);
        if (RenameWithoutReplacing(file, aside)) return aside;
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace storage
