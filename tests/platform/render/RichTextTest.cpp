/*
 * Checks how label text turns into styled characters: Parse drops the tags it understands and puts
 * their style, colour and size on each character, while text that only resembles a tag stays
 * visible. A table of markup goes through the parser with rich text on and off, and later tests
 * read the look of single characters and feed damaged bytes to DecodeUtf8. Plain reduces a parse
 * result to its code points so that results compare as strings.
 */
#include "platform/render/RichText.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::FontStyle;
using engine::StyledChar;

std::u32string Plain(const std::vector<StyledChar>& chars)
{
    std::u32string s;
    for (const auto& c : chars) s += c.codepoint;
    return s;
}

// Alpha and scale both differ from one, so leaving out either multiplication shows up in
// StylesFollowTheTags.
const engine::TextLook kLook{FontStyle::Normal, 20.0f, Color(1, 1, 1, 0.5f), 2.0f};

struct MarkupCase {
    const char* name;
    std::string text;
    std::u32string shown;
};
void PrintTo(const MarkupCase& c, std::ostream* os) { *os << c.name; }

class Markup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(Markup, TagsOfOursVanishOthersStay)
{
    EXPECT_EQ(Plain(engine::RichText::Parse(GetParam().text, true, kLook)), GetParam().shown);
    // Without rich text every character shows.
    EXPECT_EQ(Plain(engine::RichText::Parse(GetParam().text, false, kLook)),
              engine::RichText::DecodeUtf8(GetParam().text));
}

// A tag with a refused value stays as text together with its closing tag, as with #12, and a
// closing tag that matches nothing open is shown too.
INSTANTIATE_TEST_SUITE_P(
    Table, Markup,
    ::testing::Values(MarkupCase{"bold", "a<b>b</b>c", U"abc"}, MarkupCase{"nested", "<b><i>x</i></b>", U"x"},
                      MarkupCase{"color", "<color=#ff0000>red</color>", U"red"},
                      MarkupCase{"quotedColor", "<color=\"blue\">b</color>", U"b"},
                      MarkupCase{"size", "<size=30>big</size>", U"big"},
                      MarkupCase{"unknownTag", "<u>x</u>", U"<u>x</u>"},
                      MarkupCase{"badColor", "<color=#12>x</color>", U"<color=#12>x</color>"},
                      MarkupCase{"badSize", "<size=-3>x", U"<size=-3>x"},
                      MarkupCase{"strayClose", "a</b>", U"a</b>"},
                      MarkupCase{"unclosedAngle", "1 < 2", U"1 < 2"},
                      MarkupCase{"unicode", "<b>\xC3\xA9t\xC3\xA9</b>", U"\u00E9t\u00E9"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichText, StylesFollowTheTags)
{
    auto chars = engine::RichText::Parse("a<b>b<i>c</i></b><color=#00ff0080>d</color><size=10>e</size>", true, kLook);
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_EQ(chars[0].style, FontStyle::Normal);
    EXPECT_EQ(chars[1].style, FontStyle::Bold);
    EXPECT_EQ(chars[2].style, FontStyle::BoldAndItalic);
    EXPECT_EQ(chars[3].style, FontStyle::Normal);
    // The tag's colour, with the label's own alpha on top.
    EXPECT_NEAR(chars[3].color.g, 1.0f, 1e-3f);
    EXPECT_NEAR(chars[3].color.r, 0.0f, 1e-3f);
    // The tag's alpha 0x80 is 128 of 255, and the label's own 0.5 halves it to about 0.251.
    EXPECT_NEAR(chars[3].color.a, 128.0f / 255.0f * 0.5f, 1e-3f);
    EXPECT_EQ(chars[0].color, kLook.color);
    // <size=N> is in the label's units: two pixels each here.
    EXPECT_FLOAT_EQ(chars[4].size, 20.0f);
    EXPECT_FLOAT_EQ(chars[0].size, 20.0f);
}

TEST(RichText, Utf8DecodingSurvivesBrokenBytes)
{
    // The literal is split before b because a hex escape would otherwise take the b as one more
    // digit.
    EXPECT_EQ(engine::RichText::DecodeUtf8("a\xE2\x82\xAC" "b"), U"a\u20ACb");
    EXPECT_EQ(engine::RichText::DecodeUtf8("\xF0\x9F\x98\x80"), U"\U0001F600");
    // A sequence cut short by the end of the text gives one replacement character. In the next
    // check only the lead byte is replaced, and the bracket after it is still read as itself.
    EXPECT_EQ(engine::RichText::DecodeUtf8("x\xC3"), U"x\uFFFD");
    EXPECT_EQ(engine::RichText::DecodeUtf8("\xC3(x"), U"\uFFFD(x");
    EXPECT_EQ(engine::RichText::DecodeUtf8("\xFF"), U"\uFFFD");
}

}  // namespace
