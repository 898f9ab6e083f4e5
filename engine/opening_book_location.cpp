#include "engine/opening_book_location.h"

#include <cstdlib>
#include <system_error>

namespace engine {

std::vector<std::filesystem::path> OpeningBookPlaces() {
    if (const char* path = std::getenv("KOLOMIX_BOOK")) return {path};
    std::vector<std::filesystem::path> places;
    std::error_code failure;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", failure);
    if (!failure) places.push_back(program.parent_path() / "../share/kolomix/kolomix.book");
    places.emplace_back(KOLOMIX_SOURCE_BOOK);
    return places;
}

std::optional<solver::OpeningBook> LoadOpeningBook(std::string& error) {
    error.clear();
    for (const auto& place : OpeningBookPlaces()) {
        std::string failure;
        if (auto book = solver::OpeningBook::Load(place, failure)) {
            error.clear();
            return book;
        }
        if (!error.empty()) error += "; ";
        error += failure;
    }
    return std::nullopt;
}

}  // namespace engine
