/*
 * Drives Texture2D as a plain pixel store in memory, then Sprite as a region cut out of one.
 * Colours go in as floats, are kept as bytes and come back as bytes over 255, so the two shared
 * colours are ones that survive the round trip exactly and can be compared with EXPECT_EQ. Later
 * cases cover the version count that Apply raises, a painting that is put off until the pixels are
 * needed, and the order in which writes and that painting combine. The one case that watches the
 * log runs on the engine fixture; the others build their textures directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Sprite.h"
#include "platform/ui/Texture2D.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

const Color kFill{1.0f, 0.0f, 0.0f, 1.0f};
const Color kBorder{0.0f, 0.2f, 1.0f, 0.6f};  // exact in 8 bits: 51/255 and 153/255

TEST(Texture2DTest, StartsTransparentAndKeepsWhatIsSet)
{
    Texture2D tex(4, 3, TextureFormat::RGBA32, false);
    EXPECT_EQ(4, tex.width());
    EXPECT_EQ(3, tex.height());
    EXPECT_FALSE(tex.mipChain());
    EXPECT_EQ(Color::clear(), tex.GetPixel(2, 1));
    tex.SetPixel(2, 1, kBorder);
    EXPECT_EQ(kBorder, tex.GetPixel(2, 1));
    EXPECT_EQ(Color::clear(), tex.GetPixel(1, 2));
}

TEST(Texture2DTest, PixelDataIsRgbaRowsFromTheBottom)
{
    Texture2D tex(2, 2);
    tex.SetPixel(1, 0, Color(1, 0, 0, 1));
    tex.SetPixel(0, 1, Color(0, 0, 1, 0.6f));
    const auto& d = tex.pixelData();
    // Four pixels of four bytes. Pixel (x, y) starts at (y * 2 + x) * 4, so (1, 0) is at byte 4
    // and (0, 1), in the row above, at byte 8.
    ASSERT_EQ(16u, d.size());
    EXPECT_EQ((std::vector<std::uint8_t>{255, 0, 0, 255}), std::vector<std::uint8_t>(d.begin() + 4, d.begin() + 8));
    EXPECT_EQ((std::vector<std::uint8_t>{0, 0, 255, 153}), std::vector<std::uint8_t>(d.begin() + 8, d.begin() + 12));
}

TEST(Texture2DTest, ColoursAreStoredInEightBits)
{
    Texture2D tex(1, 1);
    // 0.5 * 255 = 127.5 rounds up to 128 and 0.25 * 255 = 63.75 to 64, while 2.0 and -1.0 are held
    // to 255 and 0.
    tex.SetPixel(0, 0, Color(0.5f, 2.0f, -1.0f, 0.25f));
    Color c = tex.GetPixel(0, 0);
    EXPECT_FLOAT_EQ(128.0f / 255.0f, c.r);
    EXPECT_FLOAT_EQ(1.0f, c.g);
    EXPECT_FLOAT_EQ(0.0f, c.b);
    EXPECT_FLOAT_EQ(64.0f / 255.0f, c.a);
}

TEST(Texture2DTest, OutsideWritesAreIgnoredAndReadsClamp)
{
    Texture2D tex(3, 3);
    tex.Fill(kFill);
    // One point just past each of the four sides. If a write clamped as a read does, the edge
    // pixels would turn to the border colour.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {3, 0}, {0, -1}, {0, 3}}) tex.SetPixel(x, y, kBorder);
    for (Color c : tex.GetPixels()) EXPECT_EQ(kFill, c);
    tex.SetPixel(2, 2, kBorder);
    // (10, 10) clamps to the corner (2, 2) written above, and (-5, -5) to (0, 0), which still has
    // the fill.
    EXPECT_EQ(kBorder, tex.GetPixel(10, 10));
    EXPECT_EQ(kFill, tex.GetPixel(-5, -5));
}

TEST(Texture2DTest, FormatWithoutAlphaIsOpaque)
{
    Texture2D tex(2, 1, TextureFormat::RGB24);
    EXPECT_FLOAT_EQ(1.0f, tex.GetPixel(0, 0).a);
    // The alpha of 0.1 has nowhere to be kept, so it reads back as 1.
    tex.SetPixel(1, 0, Color(0, 1, 0, 0.1f));
    EXPECT_EQ(Color(0, 1, 0, 1), tex.GetPixel(1, 0));
}

TEST(Texture2DTest, BorderedPanelBuiltPixelByPixel)
{
    // A filled panel with a 3-pixel border, the way a banner background is built.
    const int w = 20, h = 10, border = 3;
    Texture2D tex(w, h, TextureFormat::RGBA32, false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The border takes x 0..2 and 17..19, y 0..2 and 7..9, which leaves x 3..16 and y 3..6
            // for the fill. The pixels checked below sit on both sides of those limits.
            bool edge = x < border || x >= w - border || y < border || y >= h - border;
            tex.SetPixel(x, y, edge ? kBorder : kFill);
        }
    tex.Apply();
    EXPECT_EQ(kBorder, tex.GetPixel(0, 0));
    EXPECT_EQ(kBorder, tex.GetPixel(2, 5));
    EXPECT_EQ(kFill, tex.GetPixel(3, 3));
    EXPECT_EQ(kFill, tex.GetPixel(16, 6));
    EXPECT_EQ(kBorder, tex.GetPixel(17, 6));
    EXPECT_EQ(kBorder, tex.GetPixel(10, 7));
}

TEST(Texture2DTest, ApplyCountsVersionsAndIdsAreUnique)
{
    Texture2D a(1, 1), b(1, 1);
    EXPECT_NE(a.id(), b.id());
    EXPECT_EQ(0u, a.version());
    a.SetPixel(0, 0, kFill);
    EXPECT_EQ(0u, a.version());
    a.Apply();
    // Nothing was written since the last Apply, yet the version still goes up: it counts calls,
    // not changes.
    a.Apply();
    EXPECT_EQ(2u, a.version());
}

TEST(Texture2DTest, ChannelsRoundHalfAwayFromZeroWithinZeroToOne)
{
    struct Case {
        float value;
        std::uint8_t byte;
    };
    // The values written as n / 255 probe the rounding: 127.49 goes down to 127 and 127.51 up to
    // 128. NaN has to come out as 0, because it fails every ordered comparison and could slip
    // through a clamp.
    const Case cases[] = {
        {0.0f, 0},          {-0.0f, 0},       {-3.0f, 0},          {1.0f, 255},
        {7.0f, 255},        {0.5f, 128},      {127.49f / 255, 127}, {127.51f / 255, 128},
        {0.2f, 51},         {254.6f / 255, 255}, {0.4f / 255, 0},  {std::nanf(""), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.byte, Texture2D::ToByte(c.value)) << c.value;
}

TEST(Texture2DTest, APaintingLeftForFirstUseRunsOnceWhenThePixelsAreNeeded)
{
    // One way of needing the pixels, with the label that a failure prints. The lambdas capture
    // nothing, so they convert to plain function pointers.
    struct Touch {
        const char* what;
        void (*use)(Texture2D&);
    };
    const Touch touches[] = {
        {"read", [](Texture2D& t) { (void)t.GetPixel(0, 0); }},
        {"uploaded", [](Texture2D& t) { (void)t.pixelData(); }},
        {"all read", [](Texture2D& t) { (void)t.GetPixels(); }},
        {"written", [](Texture2D& t) { t.SetPixel(1, 0, kBorder); }},
    };
    for (const Touch& touch : touches) {
        int painted = 0;
        Texture2D tex(2, 1, TextureFormat::RGBA32, false);
        // The painter is asked for each pixel. In a texture two wide and one high x is 0 once per
        // painting, so this counts whole paintings, not pixels.
        tex.PaintOnFirstUse([&painted](int x, int) {
            if (x == 0) ++painted;
            return kFill;
        });
        EXPECT_EQ(0, painted) << touch.what;
        touch.use(tex);
        EXPECT_EQ(1, painted) << touch.what;
        // The "written" case touches (1, 0), so (0, 0) shows the painting in all four cases.
        EXPECT_EQ(kFill, tex.GetPixel(0, 0)) << touch.what;
        EXPECT_EQ(1, painted) << touch.what << ": painted again";
    }
}

TEST(Texture2DTest, AWriteBeforeThePaintingKeepsItsPixelOverThePainting)
{
    Texture2D tex(2, 1);
    tex.PaintOnFirstUse([](int, int) { return kFill; });
    // The painting is still pending here. It has to fill in the rest without covering this pixel,
    // whichever of the two is carried out first inside.
    tex.SetPixel(1, 0, kBorder);
    EXPECT_EQ(kFill, tex.GetPixel(0, 0));
    EXPECT_EQ(kBorder, tex.GetPixel(1, 0));
    // Raw bytes replace everything, the painting too.
    Texture2D raw(1, 1);
    raw.PaintOnFirstUse([](int, int) { return kFill; });
    raw.LoadRawTextureData({1, 2, 3, 4});
    EXPECT_EQ((std::vector<std::uint8_t>{1, 2, 3, 4}), raw.pixelData());
}

class TextureLogTest : public testing_support::EngineTest {};

TEST_F(TextureLogTest, SetPixelsOfTheWrongSizeIsRefused)
{
    std::vector<std::string> errors;
    // Only errors are gathered, so other log lines do not disturb the count. The listener holds
    // `errors` by reference.
    engine().log().AddListener([&](const std::string& text, LogType type) {
        if (type == LogType::Error) errors.push_back(text);
    });
    Texture2D tex(2, 2);
    // Three colours for four pixels: the call logs one error and writes nothing, not even the
    // pixels it has colours for.
    tex.SetPixels(std::vector<Color>(3, kFill));
    EXPECT_EQ(1u, errors.size());
    EXPECT_EQ(Color::clear(), tex.GetPixel(0, 0));
    tex.SetPixels(std::vector<Color>(4, kFill));
    EXPECT_EQ(kFill, tex.GetPixel(1, 1));
}

TEST(SpriteTest, RegionIsClippedToTheTextureAndMapsToTextureCoordinates)
{
    auto tex = std::make_shared<Texture2D>(200, 100);
    tex->name = "avatars";
    // The region asks for x up to 250 and y up to 150 of a 200 x 100 texture, so it is cut to 50 x
    // 50. In texture coordinates that is 150/200, 50/100, 50/200 and 50/100.
    SpriteRef s = Sprite::Create(tex, Rect(150, 50, 100, 100));
    EXPECT_EQ(Rect(150, 50, 50, 50), s->rect());
    // No name was passed, so the sprite goes by the texture's.
    EXPECT_EQ("avatars", s->name());
    Rect uv = s->uvRect();
    EXPECT_FLOAT_EQ(0.75f, uv.x);
    EXPECT_FLOAT_EQ(0.5f, uv.y);
    EXPECT_FLOAT_EQ(0.25f, uv.width);
    EXPECT_FLOAT_EQ(0.5f, uv.height);
    EXPECT_FLOAT_EQ(2.0f, Sprite::Create(tex, "whole")->aspect());
}

}  // namespace
