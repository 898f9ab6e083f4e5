// Input quoted back in messages: valid UTF-8 whatever the bytes, each character whole.

#include "text/printable.h"

#include <gtest/gtest.h>

#include <string>

namespace text {
namespace {

TEST(Printable, KeepsWholeCharactersAndWritesOtherBytesAsHex) {
    struct Case {
        std::string input;
        std::string printed;
    };
    const Case cases[] = {
        {"XO/O", "XO/O"},
        {"\xc3\xa9", "\xc3\xa9"},                  // é, two bytes
        {"\xe2\x82\xac", "\xe2\x82\xac"},          // €, three
        {"\xf0\x9f\x8e\xb2", "\xf0\x9f\x8e\xb2"},  // a die, four
        {"X\xc3", "X\\xc3"},                       // é cut short
        {"\xc3/", "\\xc3/"},
        {"\xff", "\\xff"},
        {"\xc1\xbf", "\\xc1\\xbf"},           // overlong
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
        {"tab\tnul", "tab\\x09nul"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x7f", "\\x7f"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Printable(c.input), c.printed) << c.input;
}

TEST(Printable, Utf8LengthIsTheLengthOfTheFirstCharacterOnly) {
    EXPECT_EQ(Utf8Length("\xc3\xa9X"), 2u);
    EXPECT_EQ(Utf8Length("\xe2\x82"), 0u) << "cut short";
    EXPECT_EQ(Utf8Length("\x80"), 0u) << "a follower cannot lead";
    EXPECT_EQ(Utf8Length(""), 0u);
    EXPECT_EQ(Utf8Length("\xf4\x8f\xbf\xbf"), 4u) << "U+10FFFF, the last";
}

}  // namespace
}  // namespace text
