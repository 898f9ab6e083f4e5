// The programs' one argument reader: options, their values within checked ranges, plain words,
// and the first error in words that name what is wrong.

#include "app/command_line/argument_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace command_line {
namespace {

// What a small command line `[--count 1..9] [--name TEXT] [--loud] WORD...` reads to.
struct Read {
    std::optional<std::uint64_t> count;
    std::string name;
    bool loud = false;
    std::vector<std::string> plain;
    std::string error;
};

Read ReadWords(const std::vector<std::string_view>& words) {
    Read read;
    ArgumentReader reader(words);
    while (reader.More()) {
        const std::string_view word = reader.Next();
        if (word == "--count") {
            read.count = reader.Integer(1, 9);
        } else if (word == "--name") {
            if (const auto value = reader.Value()) read.name = *value;
        } else if (word == "--loud") {
            read.loud = true;
        } else if (word.starts_with("--")) {
            reader.Fail(Quoted("unknown option", word));
        } else {
            read.plain.emplace_back(word);
        }
    }
    read.error = reader.Error();
    return read;
}

TEST(ArgumentReader, ReadsOptionsValuesAndPlainWords) {
    const Read read = ReadWords({"one", "--count", "9", "--name", "--loud", "two", "--loud"});
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.count, 9u);
    EXPECT_EQ(read.name, "--loud");  // a value is the next word, whatever it looks like
    EXPECT_TRUE(read.loud);
    EXPECT_EQ(read.plain, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(ReadWords({}).error, "");
}

TEST(ArgumentReader, NamesTheFirstErrorAndStopsThere) {
    struct Case {
        std::vector<std::string_view> words;
        std::string error;
    };
    const Case cases[] = {
        {{"--count"}, "a value is missing after '--count'"},
        {{"--name"}, "a value is missing after '--name'"},
        {{"--count", "0"}, "--count takes 1 to 9, not '0'"},
        {{"--count", "10"}, "--count takes 1 to 9, not '10'"},
        {{"--count", ""}, "--count takes 1 to 9, not ''"},
        {{"--count", "-1"}, "--count takes 1 to 9, not '-1'"},
        {{"--count", "+1"}, "--count takes 1 to 9, not '+1'"},
        {{"--count", "3x"}, "--count takes 1 to 9, not '3x'"},
        {{"--count", " 3"}, "--count takes 1 to 9, not ' 3'"},
        {{"--count", "99999999999999999999999"},
         "--count takes 1 to 9, not '99999999999999999999999'"},
        {{"--bogus", "--count", "0"}, "unknown option '--bogus'"},
        {{"--count", "0", "--bogus"}, "--count takes 1 to 9, not '0'"},
    };
    for (const Case& c : cases) {
        const Read read = ReadWords(c.words);
        EXPECT_EQ(read.error, c.error) << c.words.front();
        EXPECT_FALSE(read.count) << c.error;
    }
    EXPECT_TRUE(ReadWords({"--bogus", "word"}).plain.empty());  // nothing read after an error
}

TEST(ArgumentReader, TakesTheWholeRangeOfItsNumbers) {
    const std::vector<std::string_view> words = {"--big", "18446744073709551615"};
    ArgumentReader reader(words);
    reader.Next();
    EXPECT_EQ(reader.Integer(0, UINT64_MAX), UINT64_MAX);
    EXPECT_EQ(reader.Error(), "");
    EXPECT_FALSE(reader.More());
}

}  // namespace
}  // namespace command_line
