// libFuzzer target for the saved game's reader: any bytes as a text and as a file. What it takes
// must be a legal game that writes out and reads back as it was; what it refuses must leave the
// game it was given untouched; the file and the text must be read alike. Built and run by
// `make fuzz`.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "game/saved_game.h"

namespace {

namespace fs = std::filesystem;
using namespace game;

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

// A file of its own for the input, removed at the end.
class TempFile {
  public:
    TempFile() {
        std::string pattern = (fs::temp_directory_path() / "kolomix-game-fuzz-XXXXXX").string();
        const int descriptor = mkstemp(pattern.data());
        Require(descriptor >= 0, "a temporary file");
        close(descriptor);
        path_ = pattern;
    }
    ~TempFile() {
        std::error_code error;
        fs::remove(path_, error);
    }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SavedGame untouched{4, 4, FirstMover::Computer, true, "1"};
    SavedGame game = untouched;
    const SavedGameError error = ParseSavedGame(text, game);
    if (error.Failed()) {
        Require(game == untouched, "a refused text leaves the game as it was");
        Require(error.line >= 0 && static_cast<std::size_t>(error.line) <= size + 1,
                "the fault's line is one of the text's");
    } else {
        Require(game.level >= 1 && game.level <= 9, "a level 1..9");
        Require(game.strategy <= 7, "a strategy 0..7");
        Require(MovesFault(game.moves) == SavedGameFault::None, "legal moves");
        Require(game.moves.size() <= 42, "at most 42 moves");
        SavedGame again;
        Require(!ParseSavedGame(SavedGameText(game), again).Failed() && again == game,
                "a game taken writes out and reads back as it was");
        (void)EndOfMoves(game.moves);
    }

    const TempFile file;
    std::ofstream(file.Path(), std::ios::binary | std::ios::trunc).write(text.data(), size);
    SavedGame fromFile = untouched;
    const SavedGameError fileError = ReadSavedGameFile(file.Path(), fromFile);
    Require(fileError.fault == error.fault && fileError.line == error.line && fromFile == game,
            "the file reads as its text");
    return 0;
}
