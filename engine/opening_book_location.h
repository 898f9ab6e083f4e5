#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/solver/opening_book.h"

namespace engine {

// Where the exact solver's opening book is looked for, in order: $KOLOMIX_BOOK alone when it is
// set; otherwise <program dir>/../share/kolomix/kolomix.book, where an installed program finds
// it, then <program dir>/../../share/kolomix/kolomix.book. A program run from the build tree
// finds the build's own copy, <build>/share/kolomix/kolomix.book, the one way or the other: the
// tests from <build>/tests/, the programs from <build>/app/<program>/.
std::vector<std::filesystem::path> OpeningBookPlaces();

// The first book of OpeningBookPlaces that reads; none when none does, with why in `error`.
std::optional<solver::OpeningBook> LoadOpeningBook(std::string& error);

}  // namespace engine
