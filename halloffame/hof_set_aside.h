#pragma once

#include <filesystem>

namespace halloffame {

// Moves what is at `file` out of the way, a symbolic link as the link itself, to "FILE.bad", or
// "FILE.bad.2", ".3" ... where that name is taken: an earlier one is never replaced. The hall of
// fame does this to a file that is not a valid table before it writes a new one, so that what
// the file held is never lost. False when it could not be moved; it is then where it was.
bool SetHofFileAside(const std::filesystem::path& file);

}  // namespace halloffame
