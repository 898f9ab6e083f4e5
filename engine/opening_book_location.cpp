#include "engine/opening_book_location.h"

#include <cstdlib>
#include <system_error>

namespace engine {

std::vector<std::filesystem::path> OpeningBookPlaces() {
    if (const char* path = std::getenv("KOLOMIX_BOOK")) return {path};
    std::error_code failure;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", failure);
    if (failure) return {};
    const std::filesystem::path folder = program.parent_path();
    return {folder / "../share/kolomix/kolomix.book", folder / "../../share/kolomix/kolomix.book"};
}

std::optional<solver::OpeningBook> LoadOpeningBook(std::string& error) {
    error.clear();
    const std::vector<std::filesystem::path> places = OpeningBookPlaces();
    if (places.empty()) {
        error = "the program cannot tell where it lies (/proc/self/exe), nor so where its book is";
        return std::nullopt;
    }
    for (const auto& place : places) {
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
