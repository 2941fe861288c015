/*
 * Lays out short strings with the real UI fonts and checks line counts, glyph positions, alignment
 * and the caret, then checks the font library that supplies the glyphs. The layout tests take
 * their expected numbers from a first, plain layout of the same text, so they do not depend on the
 * font's exact widths. The shared fixture skips its tests when no font is available. The last
 * tests build font libraries on directories with no usable font and expect an error text instead
 * of atlases.
 */
#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/render/FontLibrary.h"

namespace {

using engine::Rect;
using engine::TextAnchor;
using engine::TextBox;

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip raised in SetUp keeps the test body from running, so the bodies can use the fonts
        // without asking again.
        if (!fonts.available()) GTEST_SKIP() << "no UI font: " << fonts.error();
    }
    engine::TextLayoutResult Layout(const std::string& text, TextBox box)
    {
        // The text is parsed at the same 20 units that Box puts into the size field; change both
        // together.
        return engine::TextLayout::Layout(engine::RichText::Parse(text, false, {engine::FontStyle::Normal, 20.0f}),
                                          box, fonts);
    }
    static TextBox Box(Rect r, TextAnchor anchor = TextAnchor::UpperLeft, bool wrap = true)
    {
        TextBox b;
        b.rect = r;
        b.alignment = anchor;
        b.wrap = wrap;
        b.size = 20.0f;
        return b;
    }
    engine::FontLibrary fonts;
};

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheBox)
{
    const auto one = Layout("aaa bbb ccc", Box(Rect(0, 0, 1000, 100)));
    EXPECT_EQ(one.lines, 1);
    // Eleven characters give nine glyphs because the two spaces produce none. That makes glyph 6
    // the first 'c', which the wrapped case below relies on.
    ASSERT_EQ(one.glyphs.size(), 9u);
    const float threeWords = one.width;

    // Room for two words a line, not three: the third goes to the next line.
    const auto wrapped = Layout("aaa bbb ccc", Box(Rect(0, 0, threeWords * 0.8f, 100)));
    EXPECT_EQ(wrapped.lines, 2);
    ASSERT_EQ(wrapped.glyphs.size(), 9u);
    EXPECT_FLOAT_EQ(wrapped.glyphs[6].x, 0.0f) << "'c' starts the second line";
    // The y axis points up, so a lower line has the smaller baseline.
    EXPECT_LT(wrapped.glyphs[6].baseline, wrapped.glyphs[0].baseline);
    EXPECT_LE(wrapped.width, threeWords * 0.8f);

    // Without wrapping the line runs on.
    EXPECT_EQ(Layout("aaa bbb ccc", Box(Rect(0, 0, threeWords * 0.5f, 100), TextAnchor::UpperLeft, false)).lines, 1);
}

TEST_F(TextLayoutTest, AWordLongerThanTheBoxBreaksWhereItMust)
{
    const auto r = Layout("mmmmmmmmmm", Box(Rect(0, 0, 40, 100)));
    EXPECT_GT(r.lines, 1);
    // This bounds where a glyph starts, not its right edge. The count after it shows that breaking
    // the word drops no letter.
    for (const auto& g : r.glyphs) EXPECT_LT(g.x, 40.0f);
    EXPECT_EQ(r.glyphs.size(), 10u);
}

TEST_F(TextLayoutTest, LineBreaksAndHeights)
{
    const auto r = Layout("a\n\nb", Box(Rect(0, 0, 500, 500)));
    EXPECT_EQ(r.lines, 3);
    ASSERT_EQ(r.glyphs.size(), 2u);
    // The empty middle line takes a full line of height, so the block is three equal lines and the
    // baselines of 'a' and 'b' lie two lines apart.
    const float line = r.height / 3.0f;
    EXPECT_NEAR(r.glyphs[0].baseline - r.glyphs[1].baseline, 2.0f * line, 0.01f);
    EXPECT_GT(line, 20.0f);  // at least the font size
    EXPECT_LT(line, 30.0f);
}

struct AlignCase {
    TextAnchor anchor;
    float expectX;  // where the line's left edge goes: 0 left, 0.5 centred, 1 right (of the free width)
    float expectY;  // where the block's top goes: 1 at the top, 0.5 centred, 0 at the bottom (of the free height)
};

TEST_F(TextLayoutTest, AlignmentPlacesTheBlock)
{
    const Rect r(100, 200, 400, 300);
    const auto ref = Layout("Hello", Box(r));
    const float w = ref.width, h = ref.height;
    const float firstLeft = ref.glyphs[0].x;
    // Measured once from the upper-left layout, where the block's top is the box's top; adding it
    // to any baseline of the same text gives back that block's top.
    const float topToBaseline = r.yMax() - ref.glyphs[0].baseline;
    for (const AlignCase& c : {AlignCase{TextAnchor::UpperLeft, 0, 1}, AlignCase{TextAnchor::UpperCenter, 0.5f, 1},
                               AlignCase{TextAnchor::MiddleRight, 1, 0.5f}, AlignCase{TextAnchor::MiddleCenter, 0.5f, 0.5f},
                               AlignCase{TextAnchor::LowerLeft, 0, 0}, AlignCase{TextAnchor::LowerRight, 1, 0}}) {
        const auto got = Layout("Hello", Box(r, c.anchor));
        ASSERT_FALSE(got.glyphs.empty());
        // Comparing with the reference glyph cancels the gap between the line's left edge and its
        // first glyph, leaving just the shift. Centred text moves by half of the free width 400 -
        // w.
        EXPECT_NEAR(got.glyphs[0].x - firstLeft, (r.width - w) * c.expectX, 0.01f) << static_cast<int>(c.anchor);
        const float top = got.glyphs[0].baseline + topToBaseline;
        // The box runs from y 200 to 500. With expectY 1 the top is 200 + h + (300 - h) = 500,
        // with 0 it is 200 + h, and with 0.5 it is 350 + h / 2.
        EXPECT_NEAR(top, r.yMin() + h + (r.height - h) * c.expectY, 0.01f) << static_cast<int>(c.anchor);
    }
}

TEST_F(TextLayoutTest, CaretStandsBeforeItsCharacter)
{
    TextBox box = Box(Rect(0, 0, 500, 100));
    const auto plain = Layout("abc", box);
    box.caret = 1;
    const auto atOne = Layout("abc", box);
    ASSERT_TRUE(atOne.caret);
    EXPECT_FLOAT_EQ(atOne.caret->x, plain.glyphs[1].x);
    // One past the last character is a valid caret place and stands at the end of the line.
    box.caret = 3;
    const auto atEnd = Layout("abc", box);
    ASSERT_TRUE(atEnd.caret);
    EXPECT_NEAR(atEnd.caret->x, plain.width, 0.01f);
    EXPECT_GT(atEnd.caret->ascent, 0.0f);
    // Ascent and descent are signed distances from the baseline, so the part below it is negative.
    EXPECT_LT(atEnd.caret->descent, 0.0f);

    // An empty centred field shows its caret in the middle.
    TextBox empty = Box(Rect(0, 0, 200, 100), TextAnchor::MiddleCenter);
    empty.caret = 0;
    const auto none = Layout("", empty);
    ASSERT_TRUE(none.caret);
    EXPECT_FLOAT_EQ(none.caret->x, 100.0f);
    EXPECT_TRUE(none.glyphs.empty());
}

TEST_F(TextLayoutTest, AtlasesServeEverySizeAndStyle)
{
    float scale = 0;
    const engine::FontAtlas* small = fonts.Atlas(engine::FontStyle::Bold, 12.0f, &scale);
    ASSERT_NE(small, nullptr);
    EXPECT_FLOAT_EQ(scale, 1.0f);
    EXPECT_GT(small->Find(U'W').advance, small->Find(U'i').advance);
    EXPECT_EQ(small->Find(U'\u4E2D').codepoint, U'?') << "characters outside the atlas show as '?'";
    const engine::FontAtlas* huge = fonts.Atlas(engine::FontStyle::Normal, 200.0f, &scale);
    ASSERT_NE(huge, nullptr);
    EXPECT_EQ(huge->pixelSize(), engine::FontLibrary::kMaxAtlasSize);
    // Past the largest atlas size the library hands out that largest atlas, and the scale tells
    // the caller how much to enlarge its glyphs.
    EXPECT_FLOAT_EQ(scale, 200.0f / engine::FontLibrary::kMaxAtlasSize);
    // The glyph's coverage is in the texture where its uv says.
    const engine::Glyph& g = small->Find(U'H');
    const auto& tex = *small->texture();
    // The uv rectangle is in fractions of the texture, so it is multiplied by the texture's size
    // to get a pixel. A tenth of the way in lands on ink rather than on the edge.
    int x = static_cast<int>((g.uv.x + g.uv.width * 0.1f) * tex.width());  // the left stem
    int y = static_cast<int>((g.uv.y + g.uv.height * 0.5f) * tex.height());
    EXPECT_GT(tex.GetPixel(x, y).a, 0.5f);
}

TEST(FontLibrary, WithoutFontsNothingIsAvailable)
{
    engine::FontLibrary none("/nonexistent/fonts");
    EXPECT_FALSE(none.available());
    EXPECT_NE(none.error().find("/nonexistent/fonts"), std::string::npos);
    float scale = 0;
    EXPECT_EQ(none.Atlas(engine::FontStyle::Normal, 12.0f, &scale), nullptr);
}

TEST(FontLibrary, AnEmptyOrCutOffFontFileIsNoFont)
{
    const std::filesystem::path source = std::filesystem::path(engine::FontLibrary::kDefaultDirectory) / "DejaVuSans.ttf";
    std::ifstream in(source, std::ios::binary);
    if (!in) GTEST_SKIP() << "no UI font at " << source;
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The process id keeps test processes that run at the same time out of each other's directory.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("checkpoint-fonts-" + std::to_string(::getpid()));
    for (const std::string& content : {std::string(), whole.substr(0, 12), whole.substr(0, whole.size() / 2)}) {
        std::filesystem::create_directories(dir);
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the library opens the file.
        std::ofstream(dir / "DejaVuSans.ttf", std::ios::binary) << content;
        engine::FontLibrary broken(dir);
        EXPECT_FALSE(broken.available()) << content.size() << " bytes";
        EXPECT_NE(broken.error().find("is not a TrueType font"), std::string::npos) << broken.error();
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
