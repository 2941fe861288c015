// The officer holds a find in view once it is taken from where it showed, and
// only then: not for a find that never showed, nor when the box it lies in is
// put away; the held find goes when the vehicle's part of the level is over.
#include <gtest/gtest.h>

#include "content/HeldFind.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "SceneTest.h"

using namespace engine;
using content::HeldFind;

namespace {

class HeldFindTest : public content_test::SceneTest {
protected:
    HeldFindTest()
    {
        GameObject* eyeObject = GameObject::Create("Eye");
        eye = eyeObject->AddComponent<Camera>();
        vehicle = GameObject::Create("Vehicle");
        box = GameObject::Create("Box", vehicle->transform());
        find = GameObject::Create("Find", box->transform());
    }
    HeldFind* Watch() { return HeldFind::Add(vehicle, {find}, eye); }
    Camera* eye;
    GameObject* vehicle;
    GameObject* box;
    GameObject* find;
};

struct TakeCase {
    const char* name;
    bool showsFirst;   // the find is out before anything happens to it
    bool takenItself;  // the find goes (taken); else its box is put away
    bool held;
};

class HeldFindCases : public HeldFindTest, public ::testing::WithParamInterface<TakeCase> {};

TEST_P(HeldFindCases, TheFindIsHeldOnlyOnceTakenFromWhereItShowed)
{
    const TakeCase& c = GetParam();
    find->SetActive(c.showsFirst);
    HeldFind* watch = Watch();
    ASSERT_TRUE(watch->held);
    EXPECT_EQ(watch->held->transform()->parent(), eye->transform()) << "held in the eye's frame";
    Frames(2);
    EXPECT_FALSE(watch->held->activeSelf());
    (c.takenItself ? find : box)->SetActive(false);
    Frames(2);
    EXPECT_EQ(watch->held->activeSelf(), c.held);
}

INSTANTIATE_TEST_SUITE_P(Table, HeldFindCases,
                         ::testing::Values(TakeCase{"TakenFromTheOpenBox", true, true, true},
                                           TakeCase{"NeverShowed", false, true, false},
                                           TakeCase{"TheBoxPutAway", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeldFindTest, AFindThatShowsLaterIsHeldOnceTakenAndGoesWithTheVehicle)
{
    find->SetActive(false);
    HeldFind* watch = Watch();
    Frames(2);
    find->SetActive(true);  // the dog found it
    Frames(2);
    find->SetActive(false);
    Frames(2);
    EXPECT_TRUE(watch->held->activeSelf());
    vehicle->SetActive(false);
    EXPECT_FALSE(watch->held->activeSelf());
}

}  // namespace
