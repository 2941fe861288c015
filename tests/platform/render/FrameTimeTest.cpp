// A busy frame at 1280 × 720 on whatever renderer the machine has (Mesa's
// software one under Xvfb): a few hundred shapes and a HUD. It checks the
// frame is whole and reports the median frame time.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>

#include "support/window/WindowTest.h"
#include "platform/core/Light.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using engine::Color;
using engine::Vector3;

// gtest builds the fixture before it calls SetUp(), so a size assigned in the constructor is
// already in place for any set-up code that reads it.
class FrameTimeTest : public render_test::WindowTest {
protected:
    FrameTimeTest()
    {
        width_ = 1280;
        height_ = 720;
    }
};

TEST_F(FrameTimeTest, HundredsOfShapesAndAHud)
{
    MakeCamera({0, 6, -18}, {0, 0, 10});
    engine::GameObject::Create("Sun")->AddComponent<engine::Light>()->transform()->set_eulerAngles({45, 20, 0});
    MakeShape("Road", 4, {0, 0, 10}, {12, 1, 80}, Color(0.25f, 0.25f, 0.27f));
    const int kinds[4] = {0, 1, 2, 3};
    // Starts at 1 for the road. The loops add 30 × 10 = 300, so the renderer's count must come to
    // 301 below; a new MakeShape outside the loops has to be counted here too.
    int shapes = 1;
    for (int row = 0; row < 30; ++row)
        for (int column = 0; column < 10; ++column, ++shapes) {
            float x = -9.0f + 2.0f * column, z = -4.0f + 2.0f * row;
            MakeShape("Shape", kinds[(row + column) % 4], {x, 0.6f, z}, {0.8f, 1.2f, 0.8f},
                      Color(0.2f + 0.08f * column, 0.3f, 0.9f - 0.02f * row));
        }
    engine::RectTransform* canvas = engine::RectTransform::Create("HUD");
    canvas->gameObject()->AddComponent<engine::Canvas>();
    for (int i = 0; i < 8; ++i) {
        engine::RectTransform* rt = engine::RectTransform::Create("Button", canvas->transform());
        // With anchors and pivot at the corner, positions run from the canvas's lower left. Button
        // i spans 20 + 150i to 150 + 150i, so the last one ends at 1200, inside the 1280 wide
        // frame.
        rt->set_anchorMin({0, 0});
        rt->set_anchorMax({0, 0});
        rt->set_pivot({0, 0});
        rt->set_anchoredPosition({20.0f + 150.0f * i, 20.0f});
        rt->set_sizeDelta({130, 60});
        rt->gameObject()->AddComponent<engine::Image>()->set_color(Color(0.1f, 0.1f, 0.1f, 0.8f));
        engine::RectTransform* label = engine::RectTransform::Create("Label", rt->transform());
        auto* text = label->gameObject()->AddComponent<engine::Text>();
        text->set_text("Button " + std::to_string(i));
        text->set_fontSize(22);
        text->set_alignment(engine::TextAnchor::MiddleCenter);
    }

    Render(10);  // atlases and uploads happen on the first frames
    std::vector<double> ms;
    for (int i = 0; i < 120; ++i) {
        // steady_clock cannot be set back during a run, so no sample comes out negative. Nothing
        // but Step() lies between the two readings.
        auto start = std::chrono::steady_clock::now();
        Step();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    EXPECT_EQ(renderer().stats().shapeRenderers, shapes);
    const engine::PixelImage image = Render(1);
    // (85, 50) is the middle of button 0, which covers 20..150 by 20..80.
    EXPECT_FALSE(render_test::Near(image.AtScreen(85, 50), Color(0.2f, 0.3f, 0.4f), 30)) << "the HUD is drawn";
    // Puts the element of rank 60 out of 120 in its sorted place without sorting the rest. A
    // median keeps a few slow frames from pulling the figure up, as they would a mean.
    std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
    const double median = ms[ms.size() / 2];
    // The time is reported but not asserted, so a slow machine does not fail the test.
    RecordProperty("median_frame_ms", std::to_string(median));
    std::cout << "median frame time at " << width_ << "x" << height_ << " with " << shapes
              << " shapes and a HUD: " << median << " ms (" << 1000.0 / median << " fps)\n";
}

}  // namespace
