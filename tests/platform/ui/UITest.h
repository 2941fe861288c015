#pragma once
// A clean engine with an 800 x 600 screen and helpers to lay out UI in screen
// pixels and to drive the pointer through scripted input.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/DeviceSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace ui_test {

inline void ExpectRect(engine::Rect expected, engine::Rect actual, const std::string& what = {})
{
    EXPECT_NEAR(expected.x, actual.x, 1e-3f) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-3f) << what;
    EXPECT_NEAR(expected.width, actual.width, 1e-3f) << what;
    EXPECT_NEAR(expected.height, actual.height, 1e-3f) << what;
}

class UITest : public testing_support::EngineTest {
protected:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    UITest() { engine().GetSystem<engine::DeviceSystem>().SetScreenSize(kWidth, kHeight); }

    engine::ScriptedInput& input() { return *engine().GetSystem<engine::InputSystem>().scripted(); }

    engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0, engine::Transform* parent = nullptr)
    {
        engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
        auto* canvas = rt->gameObject()->AddComponent<engine::Canvas>();
        canvas->set_sortingOrder(sortingOrder);
        return canvas;
    }

    // A child whose lower-left corner and size are `r`, in its parent's units from the parent's lower-left corner.
    static engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Rect r)
    {
        engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
        rt->set_anchorMin({0, 0});
        rt->set_anchorMax({0, 0});
        rt->set_pivot({0, 0});
        rt->set_anchoredPosition({r.x, r.y});
        rt->set_sizeDelta({r.width, r.height});
        return rt;
    }

    static engine::Image* MakeImage(const std::string& name, engine::Transform* parent, engine::Rect r)
    {
        return MakeRect(name, parent, r)->gameObject()->AddComponent<engine::Image>();
    }

    // An image with a button on it; `clicks` counts its clicks.
    static engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Rect r, int* clicks)
    {
        engine::Image* image = MakeImage(name, parent, r);
        auto* button = image->gameObject()->AddComponent<engine::Button>();
        if (clicks) button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    // Press and release at one point, over two frames.
    void Click(engine::Vector2 at)
    {
        input().Click(at);
        Frames(2);
    }
};

}  // namespace ui_test
