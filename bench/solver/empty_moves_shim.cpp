// kolomix-empty-moves-shim: a library preloaded into another solver's harness (LD_PRELOAD) so that
// it can be handed the empty board. Such a harness reads each line as "<moves> <score>" with two
// `>>` reads, which never yield an empty word; with this library, a word read that is the lone
// column "0" (no column of the board) comes back as an empty word, the moves of the empty board.
// Nothing else of the harness changes: every other word is read by the standard library's own
// function, which this one calls.

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <istream>
#include <string>

// The standard library's `std::operator>>(std::istream&, std::string&)`, by its linker name.
#define READ_WORD_SYMBOL                                           \
    "_ZStrsIcSt11char_traitsIcESaIcEERSt13basic_istreamIT_T0_ES7_" \
    "RNSt7__cxx1112basic_stringIS4_S5_T1_EE"

namespace {

constexpr char kReadWordSymbol[] = READ_WORD_SYMBOL;

using ReadWord = std::istream& (*)(std::istream&, std::string&);

ReadWord LibraryReadWord() {
    static const ReadWord read = [] {
        auto* found = reinterpret_cast<ReadWord>(dlsym(RTLD_NEXT, kReadWordSymbol));
        if (found == nullptr) {
            std::fprintf(stderr, "kolomix-empty-moves-shim: no %s to stand in front of\n",
                         kReadWordSymbol);
            std::abort();
        }
        return found;
    }();
    return read;
}

}  // namespace

// Takes the place of the standard library's function for the program it is preloaded into.
extern "C" std::istream& ReadWordOrEmptyMoves(std::istream& in,
                                              std::string& word) __asm__(READ_WORD_SYMBOL);

extern "C" std::istream& ReadWordOrEmptyMoves(std::istream& in, std::string& word) {
    LibraryReadWord()(in, word);
    if (in && word == "0") word.clear();
    return in;
}
