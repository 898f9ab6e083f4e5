/*
 * Builds side file names and follows symbolic links one at a time with lstat, so that a link to a
 * file not yet there still gives a path to write.
 */
#include "storage/side_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace storage {

namespace fs = std::filesystem;

namespace {

// As many links as Linux itself follows before it gives up with ELOOP.
constexpr int kMostLinks = 40;

}  // namespace

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path named = file;
    // Unlike /, += adds no separator: "a.hof" becomes "a.hof.lock".
    named += std::string(suffix);
    return named;
}

std::optional<fs::path> ResolveSaveTarget(const fs::path& file) {
    fs::path at = file;
    // The bound is inclusive: 40 links are followed and the 41st look examines what the last leads
    // to.
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat info {};
        if (lstat(at.c_str(), &info) != 0) {
            if (errno == ENOENT || errno == ENOTDIR) return at;
            return std::nullopt;
        }
        if (!S_ISLNK(info.st_mode)) return at;
        std::error_code error;
        const fs::path leadsTo = fs::read_symlink(at, error);
        if (error) return std::nullopt;
        at = leadsTo.is_absolute() ? leadsTo : at.parent_path() / leadsTo;
    }
    return std::nullopt;
}

}  // namespace storage
