/*
 * Checks that GUI calls made during a frame end up as draw commands in the GUISystem. A test hands
 * a lambda to MakePainter, runs frames, then reads commands(), which holds what the last frame
 * recorded. The lambdas run inside Frames, so locals they capture by reference have to stay alive
 * until the last frame has run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/GUI.h"
#include "platform/ui/GUISystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Painter : public Behaviour {
public:
    std::function<void()> draw;
    // Counted even when draw is empty, so it shows how often OnGUI ran apart from what was
    // recorded.
    int passes = 0;
    void OnGUI() override
    {
        ++passes;
        if (draw) draw();
    }
};

class GUITest : public testing_support::EngineTest {
protected:
    Painter* MakePainter(std::function<void()> draw)
    {
        auto* p = GameObject::Create("Painter")->AddComponent<Painter>();
        p->draw = std::move(draw);
        return p;
    }
    const std::vector<GUIDrawCommand>& commands() { return engine().GetSystem<GUISystem>().commands(); }
};

TEST_F(GUITest, OnGuiCallsAreRecordedInOrder)
{
    auto tex = std::make_shared<Texture2D>(990, 170);
    GUIStyle style;
    style.fontSize = 12;
    style.fontStyle = FontStyle::Bold;
    style.normal.textColor = Color(1, 1, 0, 1);
    MakePainter([&] {
        GUI::DrawTexture(Rect(705, 910, 990, 170), tex);
        GUI::Label(Rect(1675, 913, 20, 20), "AD", style);
        GUI::Label(Rect(10, 5, 1000, 20), "help");
    });
    Frames(1);

    ASSERT_EQ(3u, commands().size());
    const GUIDrawCommand& t = commands()[0];
    EXPECT_EQ(GUIDrawCommand::Kind::Texture, t.kind);
    EXPECT_EQ(Rect(705, 910, 990, 170), t.rect);
    EXPECT_EQ(tex, t.texture);
    EXPECT_EQ(ScaleMode::StretchToFill, t.scaleMode);

    const GUIDrawCommand& ad = commands()[1];
    EXPECT_EQ(GUIDrawCommand::Kind::Label, ad.kind);
    EXPECT_EQ("AD", ad.text);
    EXPECT_EQ(Rect(1675, 913, 20, 20), ad.rect);
    EXPECT_EQ(12, ad.style.effectiveFontSize());
    EXPECT_EQ(FontStyle::Bold, ad.style.fontStyle);
    EXPECT_EQ(Color(1, 1, 0, 1), ad.style.normal.textColor);

    // The third label was given no style, so it has the default size and not the 12 of the label
    // before it.
    EXPECT_EQ(GUIStyle::kDefaultFontSize, commands()[2].style.effectiveFontSize());
}

TEST_F(GUITest, EachFrameStartsAnEmptyList)
{
    bool draw = true;
    Painter* p = MakePainter([&] {
        if (draw) GUI::Label(Rect(0, 0, 10, 10), "x");
    });
    Frames(3);
    EXPECT_EQ(3, p->passes);
    // Three passes recorded one label each; a list that piled up would hold 3 here.
    EXPECT_EQ(1u, commands().size());
    draw = false;
    Frames(1);
    EXPECT_TRUE(commands().empty());
}

TEST_F(GUITest, EmptyTextureDrawsNothing)
{
    MakePainter([] { GUI::DrawTexture(Rect(0, 0, 10, 10), nullptr); });
    Frames(1);
    EXPECT_TRUE(commands().empty());
}

TEST_F(GUITest, TintAppliesToLaterCallsOfThePassOnly)
{
    MakePainter([] {
        GUI::Label(Rect(0, 0, 10, 10), "plain");
        EXPECT_EQ(Color::white(), GUI::color());
        GUI::set_color(Color(1, 1, 1, 0.5f));
        GUI::Label(Rect(0, 0, 10, 10), "faded");
    });
    // The second frame runs the lambda again after the first left the tint at half alpha, so the
    // white check inside it shows that the tint is reset between passes.
    Frames(2);
    ASSERT_EQ(2u, commands().size());
    EXPECT_EQ(Color::white(), commands()[0].color);
    EXPECT_EQ(Color(1, 1, 1, 0.5f), commands()[1].color);
}

}  // namespace
