// The document check's layout on a 1280 x 720 screen: the officer opens it
// facing the driver (or the computer), so the middle of the view, where the
// look lands, stays clear of it; its buttons are on screen and apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GameplayHud.h"
#include "platform/core/DeviceSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Rect.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "SceneTest.h"

using namespace engine;
using Hud = content::GameplayHud;

namespace {

// Round the centre of the screen: a seated driver's head and shoulders from
// beside the door, or the computer's screen from the desk.
constexpr Rect kFaceWindow{520, 220, 240, 280};

bool Overlap(const Rect& a, const Rect& b)
{
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

class DocumentCheckLayoutTest : public content_test::SceneTest {
protected:
    DocumentCheckLayoutTest()
    {
        engine().GetSystem<DeviceSystem>().SetScreenSize(1280, 720);
        LoadLevel(0, 2);
        panel = Named(Hud::kRecordsPanel);
    }
    // Found whether shown or not: the check is laid out before the game opens it.
    GameObject* Named(const std::string& name)
    {
        for (const auto& go : engine().objects())
            if (go && go->name == name) return go.get();
        return nullptr;
    }
    Rect ScreenRect(const std::string& name)
    {
        GameObject* go = Named(name);
        auto* rect = go ? go->GetComponent<RectTransform>() : nullptr;
        return rect ? rect->screenRect() : Rect{};
    }
    GameObject* panel = nullptr;
};

TEST_F(DocumentCheckLayoutTest, NothingOfItCoversTheMiddleOfTheView)
{
    ASSERT_NE(panel, nullptr);
    const std::vector<Image*> pictures = panel->GetComponentsInChildren<Image>(true);
    ASSERT_FALSE(pictures.empty());
    for (Image* picture : pictures)
        EXPECT_FALSE(Overlap(picture->GetComponent<RectTransform>()->screenRect(), kFaceWindow))
            << picture->gameObject()->name << " covers the middle of the view";
}

TEST_F(DocumentCheckLayoutTest, EveryButtonIsOnScreenAndClearOfTheOthers)
{
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> buttons = {Hud::kRecordsDone, Hud::kRecordsClose};
    for (int column = 0; column < 2; ++column)
        for (int field = 0; field < Hud::kRecordFields; ++field) buttons.push_back(Hud::FieldButton(column, field));
    const Rect screen{0, 0, 1280, 720};
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Rect r = ScreenRect(buttons[i]);
        EXPECT_GT(r.width, 0.0f) << buttons[i];
        EXPECT_TRUE(r.xMin() >= screen.xMin() && r.xMax() <= screen.xMax() && r.yMin() >= screen.yMin() &&
                    r.yMax() <= screen.yMax())
            << buttons[i] << " runs off the screen";
        for (size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(Overlap(r, ScreenRect(buttons[j]))) << buttons[i] << " overlaps " << buttons[j];
    }
}

}  // namespace
