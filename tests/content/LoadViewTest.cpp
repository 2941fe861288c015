// What the player sees of a truck's load: its tailgate drops open when the
// load shows; once a box off it is opened, for a moment a view of the open
// box in front of the truck and its load door, then the player's own eye
// back where it was before the hand is wanted in the box.
#include <gtest/gtest.h>

#include <string>

#include "content/LoadView.h"
#include "content/OpenLid.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "SceneTest.h"

using namespace engine;
using content::LoadView;

namespace {

struct LoadCase {
    const char* name;
    int level;  // a truck level of the checkpoint mode
};

class LoadViewTest : public content_test::SceneTest, public ::testing::WithParamInterface<LoadCase> {};

bool InView(const Camera& eye, Vector3 point)
{
    const Vector3 v = eye.WorldToViewportPoint(point);
    return v.z > 0.0f && v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f;
}

TEST_P(LoadViewTest, AnOpenedBoxShowsWithTheTrucksLoadForAMomentThenTheEyeComesBack)
{
    LoadLevel(0, GetParam().level);
    std::vector<LoadView*> watches = FindObjectsOfType<LoadView>(true);
    ASSERT_EQ(watches.size(), 1u) << "one truck in the level";
    LoadView* watch = watches.front();
    ASSERT_TRUE(watch->view && watch->loadDoor);
    ASSERT_FALSE(watch->lids.empty());
    Camera* eye = Camera::main();
    ASSERT_TRUE(eye);
    Frames(10);
    EXPECT_FALSE(watch->view->activeSelf()) << "nothing to show before a box is open";

    // A box off the back, put down on the ground before the truck and opened.
    content::OpenLid* lid = watch->lids.back().get();
    lid->gameObject()->SetActive(true);
    lid->transform()->SetParent(nullptr);
    lid->transform()->set_position(watch->loadDoor->position() + Vector3{-5.0f, -1.37f, -4.3f});
    const Vector3 eyeAt = eye->transform()->localPosition();
    const Quaternion eyeTurn = eye->transform()->localRotation();
    lid->inside->set_enabled(true);
    Frames(3);
    EXPECT_TRUE(watch->view->activeSelf());
    EXPECT_LT(Vector3::Distance(eye->transform()->position(), watch->view->transform()->position()), 1e-3f)
        << "the player sees through the view";
    EXPECT_TRUE(InView(*eye, lid->transform()->position())) << "the open box";
    EXPECT_TRUE(InView(*eye, watch->loadDoor->position())) << "the truck's load door";

    Seconds(LoadView::kSeconds + 0.1);
    EXPECT_FALSE(watch->view->activeSelf());
    EXPECT_LT(Vector3::Distance(eye->transform()->localPosition(), eyeAt), 1e-4f) << "the eye is back";
    EXPECT_TRUE(eye->transform()->localRotation() == eyeTurn);
    Seconds(2.0);
    EXPECT_FALSE(watch->view->activeSelf()) << "the view is shown once";
}

TEST_P(LoadViewTest, TheTailgateHangsOpenOnceTheLoadShows)
{
    LoadLevel(0, GetParam().level);
    std::vector<LoadView*> watches = FindObjectsOfType<LoadView>(true);
    ASSERT_EQ(watches.size(), 1u);
    Transform* gate = watches.front()->loadDoor.get();
    ASSERT_TRUE(gate);
    Transform* truck = gate->parent();
    Seconds(1.0);
    EXPECT_GT(Vector3::Dot(gate->up(), truck->up()), 0.99f) << "shut while the load is hidden";
    watches.front()->lids.front()->gameObject()->SetActive(true);
    Seconds(1.5);
    EXPECT_LT(Vector3::Dot(gate->up(), truck->up()), -0.9f) << "hanging under the bed's back edge";
    EXPECT_LT(Vector3::Dot(gate->forward(), truck->forward()), 0.0f) << "its inside turned out, to the back";
}

INSTANTIATE_TEST_SUITE_P(Trucks, LoadViewTest, ::testing::Values(LoadCase{"Cargo", 4}, LoadCase{"CargoInTheRain", 7}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
