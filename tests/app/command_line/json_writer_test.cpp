// The programs' one JSON writer: fields in the order they are added, no blanks, strings escaped.

#include "app/command_line/json_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace command_line {
namespace {

TEST(JsonWriter, WritesEveryKindOfValueInOrder) {
    JsonArray numbers;
    numbers.Integer(-3).Null().Integer(std::uint64_t{18'446'744'073'709'551'615u});
    JsonArray words;
    words.String("a").String("");
    const std::string text = JsonObject()
                                 .Integer("column", 4)
                                 .String("result", "win")
                                 .Boolean("book", true)
                                 .Boolean("weak", false)
                                 .Null("score")
                                 .Array("numbers", numbers)
                                 .Array("words", words)
                                 .Array("none", JsonArray())
                                 .Text();
    EXPECT_EQ(text, R"({"column":4,"result":"win","book":true,"weak":false,"score":null,)"
                    R"("numbers":[-3,null,18446744073709551615],"words":["a",""],"none":[]})");
    EXPECT_EQ(JsonObject().Text(), "{}");
}

TEST(JsonWriter, WritesObjectsInsideAnArray) {
    JsonArray objects;
    objects.Object(JsonObject().Integer("disc", 1).String("mark", "kept")).Object(JsonObject());
    EXPECT_EQ(JsonObject().Array("discs", objects).Text(),
              R"({"discs":[{"disc":1,"mark":"kept"},{}]})");
}

TEST(JsonWriter, EscapesQuotesBackslashesAndControlCharacters) {
    struct Case {
        std::string text;
        std::string json;
    };
    const Case cases[] = {
        {"plain", R"("plain")"},
        {R"(say "hi")", R"("say \"hi\"")"},
        {R"(C:\dir)", R"("C:\\dir")"},
        {"tab\tline\nend", R"("tab\u0009line\u000aend")"},
        {std::string("nul\0x", 5), R"("nul\u0000x")"},
        {"\x1f\x7f", "\"\\u001f\x7f\""},
        {"zet \xc3\xa9\xc3\xa9n", "\"zet \xc3\xa9\xc3\xa9n\""},  // UTF-8 as it is
    };
    for (const Case& c : cases)
        EXPECT_EQ(JsonString(c.text), c.json) << c.text;
}

TEST(JsonWriter, WritesValidUtf8WhateverItIsGiven) {
    struct Case {
        std::string text;
        std::string json;
    };
    const Case cases[] = {
        {"X\xc3", R"("X\ufffd")"},                              // a character cut short
        {"\xc3\x28", R"("\ufffd(")"},                           // a lead byte without its follower
        {"\xff\xfe", R"("\ufffd\ufffd")"},                      // bytes that start no character
        {"\xc0\xaf", R"("\ufffd\ufffd")"},                      // an overlong '/'
        {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},            // a surrogate
        {"\xf4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},  // beyond U+10FFFF
        {"\xe2\x82\xac \xf0\x9f\x8e\xb2", "\"\xe2\x82\xac \xf0\x9f\x8e\xb2\""},  // whole
    };
    for (const Case& c : cases)
        EXPECT_EQ(JsonString(c.text), c.json) << c.text;
}

}  // namespace
}  // namespace command_line
