// The saved game's file: its text, what it refuses, and real files read and written.

#include "game/saved_game.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kGood =
    "KOLOMIX saved game 1\nlevel 5\nstrategy 3\nfirst computer\ntwo-players no\nmoves 4453\n";

// A directory of its own, removed with everything in it.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "kolomix-saved-game-XXXXXX").string();
        // mkdtemp writes the name it chose over the X's, so it needs a writable string. Without a
        // directory no test here can go on, hence the abort.
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code error;
        // A test may have taken away the right to write in the directory, and then its entries
        // could not be removed. The calls that take an error code report a failure there instead
        // of throwing out of the destructor.
        fs::permissions(path_, fs::perms::owner_all, error);
        fs::remove_all(path_, error);
    }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

void WriteFile(const fs::path& path, std::string_view bytes) {
    // The size is passed along, so zero bytes are written like others. The temporary stream is
    // destroyed at the end of the statement, which closes the file before the caller goes on to
    // read it.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Stream buffer iterators skip no white space, so the result can be compared byte for byte.
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(SavedGameText, ReadsBackAsItWasWritten) {
    // The cases take in both ends of the ranges, level 1 to 9 and strategy 0 to 7, an empty move
    // list and a full board of 42 moves.
    const SavedGame games[] = {
        {},
        {9, 7, FirstMover::Computer, true, "4453"},
        {1, 0, FirstMover::Player, false, "223574114113535626451577326235314776766442"},
        {3, 4, FirstMover::Player, false, "4455667"},  // ends with the player's four
    };
    for (const SavedGame& game : games) {
        SCOPED_TRACE(game.moves);
        // Filled with other values beforehand, so that a field the parser leaves unset shows up: a
        // level still at 4 matches none of 9, 1 and 3.
        SavedGame read{4, 4, FirstMover::Computer, true, "1"};
        ASSERT_FALSE(ParseSavedGame(SavedGameText(game), read).Failed());
        EXPECT_EQ(read, game);
    }
    // The round trip would also pass if writer and reader shared the same wrong layout; this pins
    // the text itself.
    EXPECT_EQ(SavedGameText({5, 3, FirstMover::Computer, false, "4453"}), kGood);
}

TEST(SavedGameText, TakesWhatAPersonMayWrite) {
    const struct {
        const char* name;
        std::string_view text;
    } cases[] = {
        {"as written", kGood},
        {"no line feed at the end",
         "KOLOMIX saved game 1\nlevel 5\nstrategy 3\nfirst computer\ntwo-players no\nmoves 4453"},
        {"carriage returns",
         "KOLOMIX saved game 1\r\nlevel 5\r\nstrategy 3\r\nfirst computer\r\n"
         "two-players no\r\nmoves 4453\r\n"},
        {"another order, empty lines and remarks",
         "KOLOMIX saved game 1\n# a game at work\n\nmoves 4453\ntwo-players no\n"
         "first computer\n\nstrategy 3\nlevel 5\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SavedGame read;
        ASSERT_FALSE(ParseSavedGame(c.text, read).Failed());
        EXPECT_EQ(read, (SavedGame{5, 3, FirstMover::Computer, false, "4453"}));
    }
    SavedGame empty;
    // A moves line with nothing after the name is a game without discs. Leaving the line out is a
    // fault, as the next test shows.
    ASSERT_FALSE(ParseSavedGame("KOLOMIX saved game 1\nlevel 2\nstrategy 0\nfirst player\n"
                                "two-players yes\nmoves\n",
                                empty)
                     .Failed());
    EXPECT_EQ(empty, (SavedGame{2, 0, FirstMover::Player, true, ""}));
}

TEST(SavedGameText, RefusesWhatIsNoGameNamingItsLine) {
    const std::string header = "KOLOMIX saved game 1\n";
    const std::string settings = "level 5\nstrategy 3\nfirst player\ntwo-players no\n";
    const struct {
        const char* name;
        // A std::string, since the binary case holds a zero byte and must give its length: 8
        // characters, the zero, "53" and the line feed make 12. Its literal is split after \0
        // because \053 would be read as one octal escape.
        std::string text;
        SavedGameFault fault;
        int line;
    } cases[] = {
        {"empty", "", SavedGameFault::WrongFirstLine, 1},
        {"another file", "[General]\nlevel=5\n", SavedGameFault::WrongFirstLine, 1},
        {"another version", "KOLOMIX saved game 2\n" + settings + "moves 4\n",
         SavedGameFault::WrongFirstLine, 1},
        {"binary",
         header + settings +
             std::string("moves 44\0"
                         "53\n",
                         12),
         SavedGameFault::NotText, 6},
        {"a byte above ASCII", header + "level 5\xC3\xA9\n", SavedGameFault::NotText, 2},
        {"a line too long", header + "# " + std::string(kSavedGameLineLimit, 'x') + '\n',
         SavedGameFault::LineTooLong, 2},
        {"too big", header + std::string(kSavedGameSizeLimit, '\n'), SavedGameFault::TooBig, 0},
        {"an unknown line", header + settings + "moves 4\nscore 3\n", SavedGameFault::UnknownLine,
         7},
        {"a name run on", header + "levels 5\n", SavedGameFault::UnknownLine, 2},
        {"a field twice", header + settings + "level 6\n", SavedGameFault::RepeatedField, 6},
        {"no moves", header + settings, SavedGameFault::MissingField, 5},
        {"level 0", header + "level 0\n", SavedGameFault::BadValue, 2},
        {"level 10", header + "level 10\n", SavedGameFault::BadValue, 2},
        {"strategy 8", header + "strategy 8\n", SavedGameFault::BadValue, 2},
        {"who began unknown", header + "first blue\n", SavedGameFault::BadValue, 2},
        {"two players unknown", header + "two-players 1\n", SavedGameFault::BadValue, 2},
        {"a column 8", header + settings + "moves 448\n", SavedGameFault::NotAColumn, 6},
        {"a column 0", header + settings + "moves 0\n", SavedGameFault::NotAColumn, 6},
        {"a space after the moves", header + settings + "moves 44 \n", SavedGameFault::NotAColumn,
         6},
        {"a seventh disc in a column", header + settings + "moves 4444444\n",
         SavedGameFault::FullColumn, 6},
        {"a move after four in a row", header + settings + "moves 44556671\n",
         SavedGameFault::MoveAfterEnd, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SavedGame read{4, 4, FirstMover::Computer, true, "1"};
        // A refused text must leave the caller's game as it was, with no fields from the lines
        // that were read before the fault.
        const SavedGame before = read;
        const SavedGameError error = ParseSavedGame(c.text, read);
        EXPECT_EQ(error.fault, c.fault);
        EXPECT_EQ(error.line, c.line);
        EXPECT_EQ(read, before);
    }
}

TEST(SavedGameText, KnowsHowTheMovesEnd) {
    EXPECT_EQ(EndOfMoves(""), MovesEnd::Open);
    EXPECT_EQ(EndOfMoves("4453"), MovesEnd::Open);
    // In 4455667 the side that begins has 4, 5, 6 and 7 in the bottom row with its fourth disc,
    // the seventh move.
    EXPECT_EQ(EndOfMoves("4455667"), MovesEnd::Four);
    EXPECT_EQ(EndOfMoves("223574114113535626451577326235314776766442"), MovesEnd::BoardFull);
    // The 42nd disc makes four: the four counts.
    EXPECT_EQ(EndOfMoves("467421177746234652574465117165316522323353"), MovesEnd::Four);
}

TEST(SavedGameFile, ReadsARegularFileAndRefusesTheRest) {
    const TempDir dir;
    const fs::path good = dir.Path() / "game.kolomix";
    WriteFile(good, kGood);
    const fs::path link = dir.Path() / "link.kolomix";
    fs::create_symlink(good, link);
    const fs::path big = dir.Path() / "big.kolomix";
    // The text starts as a valid game and is over the limit by the length of kGood, so its size is
    // what gets it refused.
    WriteFile(big, std::string(kGood) + std::string(kSavedGameSizeLimit, '#'));
    const fs::path pipe = dir.Path() / "pipe.kolomix";
    // Nothing ever writes to this pipe, so an ordinary blocking open for reading would hang the
    // test.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const fs::path unreadable = dir.Path() / "unreadable.kolomix";
    WriteFile(unreadable, kGood);
    fs::permissions(unreadable, fs::perms::none);
    // Root reads a file whatever its permission bits say, so the last case expects success there.
    const bool root = geteuid() == 0;

    const struct {
        const char* name;
        fs::path path;
        SavedGameFault fault;
    } cases[] = {
        {"a saved game", good, SavedGameFault::None},
        {"a link to one", link, SavedGameFault::None},
        {"nothing there", dir.Path() / "none.kolomix", SavedGameFault::NoFile},
        {"a directory", dir.Path(), SavedGameFault::NotRegularFile},
        {"a named pipe, not waited for", pipe, SavedGameFault::NotRegularFile},
        {"too big", big, SavedGameFault::TooBig},
        {"unreadable", unreadable, root ? SavedGameFault::None : SavedGameFault::Unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SavedGame read;
        EXPECT_EQ(ReadSavedGameFile(c.path, read).fault, c.fault);
        if (c.fault == SavedGameFault::None) {
            EXPECT_EQ(read.moves, "4453");
        } else {
            // A failed read leaves the game at its defaults, with nothing half filled in.
            EXPECT_EQ(read, SavedGame());
        }
    }
}

TEST(SavedGameFile, SavesWholeAndKeepsTheOldFileWhenItCannot) {
    const TempDir dir;
    const fs::path path = dir.Path() / "game.kolomix";
    const SavedGame game{7, 2, FirstMover::Player, false, "44"};
    ASSERT_TRUE(SaveSavedGameFile(path, game));
    EXPECT_EQ(ReadFile(path), SavedGameText(game));
    EXPECT_TRUE(IsSavedGameFile(path));

    // A link is kept as a link, the game written where it leads.
    const fs::path link = dir.Path() / "link.kolomix";
    fs::create_symlink(path, link);
    const SavedGame other{8, 1, FirstMover::Computer, false, "445"};
    ASSERT_TRUE(SaveSavedGameFile(link, other));
    // Renaming a new file over the link would replace the link itself. This check and the next
    // together show that the link stayed and its target changed.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile(path), SavedGameText(other));

    if (geteuid() != 0) {
        // No new file can be made in the directory now, while the old one may itself still be
        // writable. The save has to fail rather than write over the old file in place. Root is
        // left out because these bits do not stop it.
        fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(SaveSavedGameFile(path, game));
        // Given back before the rest of the test, which creates another file here.
        fs::permissions(dir.Path(), fs::perms::owner_all);
        EXPECT_EQ(ReadFile(path), SavedGameText(other));
    }
    // Neither the saves that worked nor the one that failed may leave a temporary file behind.
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos);

    const fs::path notOurs = dir.Path() / "notes.txt";
    // The line begins with the right header but runs on, 12 instead of 1, so comparing only the
    // beginning would wrongly accept it.
    WriteFile(notOurs, "KOLOMIX saved game 12\n");
    EXPECT_FALSE(IsSavedGameFile(notOurs));
    EXPECT_FALSE(IsSavedGameFile(dir.Path()));
    EXPECT_FALSE(IsSavedGameFile(dir.Path() / "none"));
}

}  // namespace
}  // namespace game
