/*
 * Checks the conversion between Unicode text and Windows-1252 bytes: a table of pairs is tried in
 * both directions, then come characters without a byte and a round trip of all 256 bytes.
 */
#include <gtest/gtest.h>

#include "halloffame/windows1252.h"

namespace halloffame {
namespace {

struct CodeCase {
    const char* name;
    std::u32string text;
    std::string bytes;
};

class Windows1252Cases : public testing::TestWithParam<CodeCase> {};

TEST_P(Windows1252Cases, EncodesAndDecodes) {
    EXPECT_EQ(EncodeWindows1252(GetParam().text), GetParam().bytes);
    EXPECT_EQ(DecodeWindows1252(GetParam().bytes), GetParam().text);
}

// Bytes the code page leaves undefined, such as 0x81, pair with the code point of the same value,
// so they survive decoding and encoding.
INSTANTIATE_TEST_SUITE_P(
    Names, Windows1252Cases,
    testing::Values(CodeCase{"Ascii", U"Jan de Vries", "Jan de Vries"},
                    CodeCase{"Latin1", U"Zo\u00EB \u00C5sa \u00FF", "Zo\xEB \xC5sa \xFF"},
                    CodeCase{"Windows1252Only", U"\u20AC\u2026\u0160\u0178", "\x80\x85\x8A\x9F"},
                    CodeCase{"UndefinedBytes", U"\u0081\u009D", "\x81\x9D"},
                    CodeCase{"Empty", U"", ""}),
    [](const testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

// One mark replaces each code point, however wide: U+1F600 gives one, so four characters give
// four.
TEST(Windows1252, CharactersTheCodePageLacksBecomeQuestionMarks) {
    EXPECT_EQ(EncodeWindows1252(U"\u03A9\u4E2D\U0001F600\u0100"), "????");
}

TEST(Windows1252, EveryByteReadsBackAsItWas) {
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes.push_back(static_cast<char>(b));
    EXPECT_EQ(EncodeWindows1252(DecodeWindows1252(bytes)), bytes);
}

}  // namespace
}  // namespace halloffame
