#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/solver/opening_book.h"

namespace engine {

// Where the exact solver's opening book is looked for, in order: $KOLOMIX_BOOK alone when it is
// set; otherwise beside the installed program (<program dir>/../share/kolomix/kolomix.book), then
// in the source tree the program was built from.
std::vector<std::filesystem::path> OpeningBookPlaces();

// The first book of OpeningBookPlaces that reads; none when none does, with why in `error`.
std::optional<solver::OpeningBook> LoadOpeningBook(std::string& error);

}  // namespace engine
