/*
 * Clicks toggles through scripted pointer input and checks their state, what they report and how a
 * group ties them together. Each toggle is a box with a check mark inside, and the mark's tint
 * alpha shows whether the toggle is on. The group cases make the canvas first, since the group
 * sits on the canvas object, and then join the toggles to it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UITest.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

using namespace engine;

namespace {

class ToggleTest : public ui_test::UITest {
protected:
    // Puts a 40 x 40 box at (x, 100), so a click at (x + 20, 120) lands in its middle. A canvas is
    // made here unless the test has already set one.
    Toggle* MakeToggle(const char* name, float x, Transform* parent = nullptr)
    {
        if (!canvas) canvas = MakeCanvas("Canvas");
        Image* box = MakeImage(name, parent ? parent : canvas->transform(), {x, 100, 40, 40});
        auto* toggle = box->gameObject()->AddComponent<Toggle>();
        Image* check = MakeImage("Check", box->transform(), {5, 5, 30, 30});
        // The mark covers most of the box, so it is taken out of pointer hits and the box with the
        // toggle gets them.
        check->set_raycastTarget(false);
        toggle->set_graphic(check);
        return toggle;
    }
    Canvas* canvas = nullptr;
};

TEST_F(ToggleTest, ClickFlipsAndReports)
{
    Toggle* toggle = MakeToggle("Mute", 100);
    std::vector<bool> values;
    toggle->onValueChanged.AddListener([&](bool v) { values.push_back(v); });
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FLOAT_EQ(0.0f, toggle->graphic()->tint().a);

    Click({120, 120});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_FLOAT_EQ(1.0f, toggle->graphic()->tint().a);
    Click({120, 120});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ((std::vector<bool>{true, false}), values);

    // The toggle is already off, so this reports nothing. The silent setter then does change the
    // state, and the count stays at the two clicks.
    toggle->set_isOn(false);
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(2u, values.size());
}

TEST_F(ToggleTest, LockedToggleDoesNotFlip)
{
    Toggle* toggle = MakeToggle("Mute", 100);
    toggle->set_interactable(false);
    Click({120, 120});
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(ToggleTest, GroupKeepsOneOn)
{
    canvas = MakeCanvas("Canvas");
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", 100);
    Toggle* b = MakeToggle("B", 200);
    Toggle* c = MakeToggle("C", 300);
    for (Toggle* t : {a, b, c}) t->set_group(group);
    // The group picks its first toggle during a frame, not when the toggles join.
    Frames(1);
    // None was on: the group starts with the first.
    EXPECT_TRUE(a->isOn());

    Click({220, 120});
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(c->isOn());

    // The one that is on stays on when clicked.
    Click({220, 120});
    EXPECT_TRUE(b->isOn());
    EXPECT_EQ(std::vector<Toggle*>{b}, group->ActiveToggles());

    // With switching off allowed, the same click that was refused above now leaves the group with
    // none on.
    group->set_allowSwitchOff(true);
    Click({220, 120});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, JoiningAGroupWhileOnTurnsTheOthersOff)
{
    canvas = MakeCanvas("Canvas");
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", 100);
    Toggle* b = MakeToggle("B", 200);
    a->set_isOn(true);
    b->set_isOn(true);
    // Both are on before they join. The later one to join wins, and the other goes off at once,
    // without a frame in between.
    a->set_group(group);
    b->set_group(group);
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());

    // This empties the group although switching off by click is not allowed, and it leaves that
    // setting as it was.
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_FALSE(group->allowSwitchOff());
}

}  // namespace
