/*
 * Fixes what JsonValue accepts, how it writes text back and how its typed reads behave. Malformed
 * or too deeply nested text yields no value and, if asked for, an error message. Parsed values are
 * then checked through Dump, dotted paths and typed getters, which answer with a fallback and do
 * not fail on a wrong type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/JsonValue.h"

using namespace engine;

namespace {

class MalformedJson : public ::testing::TestWithParam<std::string> {};

TEST_P(MalformedJson, GivesAnErrorAndNoValue)
{
    std::string error;
    auto v = JsonValue::Parse(GetParam(), &error);
    EXPECT_FALSE(v.has_value());
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(JsonValue::Parse(GetParam()).has_value()) << "the error text is optional";
}

// The text with an embedded NUL is given its length of 5, since a plain literal would end at the
// NUL and test an unterminated string instead. The \xC3 entry is a UTF-8 lead byte with no
// continuation byte.
INSTANTIATE_TEST_SUITE_P(Texts, MalformedJson,
                         ::testing::Values("", "   ", "{", "[1, 2", "{\"a\":}", "{\"a\" 1}", "tru", "nul",
                                           "\"unterminated", "{'a': 1}", "[1,]", "{\"a\":1,}", "1 2", "NaN",
                                           "[Infinity]", "01", "\"\\x\"", "{\"a\":1}}", std::string("\"a\0b\"", 5),
                                           "\"\xC3\"", "//comment\n1", "[\"a\"\n"));

TEST(JsonValueParse, DeepNestingIsRefusedWithoutExhaustingTheStack)
{
    std::string objects;
    for (int i = 0; i < 50000; ++i) objects += "{\"a\":";
    // The first and last texts are never closed, the middle one is balanced. Requiring "nesting"
    // in the message proves that depth stopped the parse, not the missing brackets.
    for (const std::string& text :
         {std::string(100000, '['), std::string(100000, '[') + std::string(100000, ']'), objects}) {
        std::string error;
        EXPECT_FALSE(JsonValue::Parse(text, &error).has_value());
        EXPECT_NE(error.find("nesting"), std::string::npos) << error.substr(0, 80);
    }
}

TEST(JsonValueParse, TheDepthLimitIsExact)
{
    // nested(3) gives "[[[]]]". The limit is inclusive: 128 levels pass by default and 129 do not,
    // and a third argument of 3 replaces that default.
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(JsonValue::Parse(nested(128)).has_value());
    EXPECT_FALSE(JsonValue::Parse(nested(129)).has_value());
    EXPECT_TRUE(JsonValue::Parse(nested(3), nullptr, 3).has_value());
    EXPECT_FALSE(JsonValue::Parse(nested(4), nullptr, 3).has_value());
}

TEST(JsonValueParse, KeepsMemberOrderAndTypes)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold. It comes back intact only if
    // integers are kept as integers.
    auto v = JsonValue::Parse(R"( { "z": 1, "a": [true, null, 2.5, "s"], "m": {"y": -3, "b": 9007199254740993} } )");
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->Dump(), R"({"z":1,"a":[true,null,2.5,"s"],"m":{"y":-3,"b":9007199254740993}})");
    std::vector<std::string> keys;
    for (const auto& [k, _] : v->AsObject()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m"}));
    EXPECT_TRUE(v->Get("z").isInt());
    EXPECT_TRUE(v->At("a").isArray());
    EXPECT_EQ(v->At("m.y").AsInt(), -3);
    EXPECT_EQ(v->At("m.b").AsInt(), 9007199254740993LL);
    // A missing member reads as null, and going deeper from null stays null, so a long path needs
    // no check at each level. Asking an array for a named member gives null too.
    EXPECT_TRUE(v->At("m.missing.deeper").isNull());
    EXPECT_TRUE(v->Get("a").Get("x").isNull());
}

TEST(JsonValueDump, IsCompactAndEscapes)
{
    JsonValue v = JsonValue::MakeObject();
    v.Set("text", "quote\" backslash\\ newline\n tab\t bell\x07 é");
    // Written as 3.0, not 3, so the text still tells a floating value from an integer.
    v.Set("whole", 3.0);
    v.Set("half", 0.5);
    v.Set("big", 1e300);
    v.Set("negative", -7);
    v.Set("empty", JsonValue::MakeArray());
    v.Set("nothing", JsonValue::MakeObject());
    EXPECT_EQ(v.Dump(),
              "{\"text\":\"quote\\\" backslash\\\\ newline\\n tab\\t bell\\u0007 é\",\"whole\":3.0,\"half\":0.5,"
              "\"big\":1e+300,\"negative\":-7,\"empty\":[],\"nothing\":{}}");
    auto back = JsonValue::Parse(v.Dump());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, v);
}

TEST(JsonValueSet, ReplacingAMemberKeepsItsPlace)
{
    JsonValue v = JsonValue::MakeObject();
    v.Set("a", 1);
    v.Set("b", 2);
    // The new value may have another type; "a" still comes before "b".
    v.Set("a", "again");
    EXPECT_EQ(v.Dump(), R"({"a":"again","b":2})");
}

TEST(JsonValueRead, TypedReadsFallBackOnAnotherType)
{
    // Numbers convert between kinds, but nothing else does: 2.75 loses its fraction and reads as
    // 2, 5 reads as 5.0, the string "5" is not parsed, and 1e30 does not fit an integer and gives
    // the fallback.
    auto v = *JsonValue::Parse(R"({"s": "5", "i": 5, "d": 2.75, "b": true, "huge": 1e30})");
    EXPECT_EQ(v.Get("s").AsInt(-1), -1);
    EXPECT_EQ(v.Get("i").AsString("x"), "x");
    EXPECT_EQ(v.Get("d").AsInt(), 2);
    EXPECT_EQ(v.Get("i").AsDouble(), 5.0);
    EXPECT_EQ(v.Get("b").AsInt(-1), -1);
    EXPECT_EQ(v.Get("huge").AsInt(-1), -1);
    EXPECT_FALSE(v.Get("s").AsBool());
    EXPECT_TRUE(v.Get("s").AsArray().empty());
}

}  // namespace
