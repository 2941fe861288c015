// The result panels' earnings row on a 1280 x 720 screen: the reward icons
// fly into a badge beside the cash and experience figures, never onto them.
#include <gtest/gtest.h>

#include <string>

#include "content/GameplayHud.h"
#include "platform/core/DeviceSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Rect.h"
#include "platform/ui/RectTransform.h"
#include "SceneTest.h"

using namespace engine;
using Hud = content::GameplayHud;

namespace {

bool Overlap(const Rect& a, const Rect& b)
{
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

class ResultLayoutTest : public content_test::SceneTest, public ::testing::WithParamInterface<const char*> {
protected:
    ResultLayoutTest()
    {
        engine().GetSystem<DeviceSystem>().SetScreenSize(1280, 720);
        LoadLevel(0, 2);
    }
    GameObject* Named(const std::string& name)
    {
        for (const auto& go : engine().objects())
            if (go && go->name == name) return go.get();
        return nullptr;
    }
};

TEST_P(ResultLayoutTest, TheRewardIconsLandBesideTheFigures)
{
    GameObject* panel = Named(GetParam());
    ASSERT_TRUE(panel);
    auto rect = [panel](const char* part) {
        Transform* t = panel->transform()->Find(part);
        auto* r = t ? t->GetComponent<RectTransform>() : nullptr;
        return r ? r->screenRect() : Rect{};
    };
    const Rect target = rect("RewardTarget"), badge = rect("ExperienceBadge");
    ASSERT_GT(target.width, 0.0f);
    ASSERT_GT(badge.width, 0.0f);
    EXPECT_TRUE(badge.Contains(target.center())) << "the icons gather on the badge";
    // An icon is 36 units across: where it lands, it covers this much round the target.
    const Rect landed{target.center().x - 18, target.center().y - 18, 36, 36};
    for (const char* figure : {"CashEarned", "ExperienceEarned"}) {
        const Rect r = rect(figure);
        ASSERT_GT(r.width, 0.0f) << figure;
        EXPECT_FALSE(Overlap(landed, r)) << "a landed icon covers " << figure;
        EXPECT_FALSE(Overlap(badge, r)) << "the badge covers " << figure;
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, ResultLayoutTest, ::testing::Values(Hud::kCompletePanel, Hud::kFailPanel));

}  // namespace
