// A load box put down to be opened shows what is inside: its lid swings back
// on its hinge; until then it stays shut.
#include <gtest/gtest.h>

#include "content/OpenLid.h"
#include "platform/core/GameObject.h"
#include "SceneTest.h"

using namespace engine;

namespace {

struct LidCase {
    const char* name;
    int level;  // a truck level of the checkpoint mode
};

class OpenLidTest : public content_test::SceneTest, public ::testing::WithParamInterface<LidCase> {};

TEST_P(OpenLidTest, TheLidOpensOnceWhatIsInsideCanBeTaken)
{
    LoadLevel(0, GetParam().level);
    std::vector<content::OpenLid*> lids = FindObjectsOfType<content::OpenLid>(true);
    ASSERT_FALSE(lids.empty()) << "the truck carries boxes";
    content::OpenLid* lid = lids.front();
    lid->gameObject()->SetActive(true);
    Transform* hinge = lid->transform()->GetChild(0);
    ASSERT_EQ(hinge->gameObject()->name, "LidHinge") << "the lid comes first, what is inside second";
    ASSERT_TRUE(lid->inside);
    EXPECT_EQ(lid->inside->gameObject(), lid->transform()->GetChild(1)->gameObject());

    Seconds(1.0);
    const Vector3 shut = hinge->GetChild(0)->position();
    lid->inside->set_enabled(true);
    Seconds(1.0);
    const Vector3 open = hinge->GetChild(0)->position();
    EXPECT_GT(open.y - shut.y, 0.25f) << "the lid's front has risen over the hinge";
    EXPECT_GT(Vector3::Dot(hinge->GetChild(0)->up(), lid->transform()->up()), -0.6f) << "and rests past upright";
    EXPECT_LT(Vector3::Dot(hinge->GetChild(0)->up(), lid->transform()->up()), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Trucks, OpenLidTest, ::testing::Values(LidCase{"Cargo", 4}, LidCase{"CargoInTheRain", 7}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
