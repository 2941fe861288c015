// What the player sees of the sniffer dog's round: the dog's view of the car
// while it walks and sniffs the first stops, and the player's own eye back
// where it was, the blend over, by the time the dog reaches the stop where
// it may find something.
#include <gtest/gtest.h>

#include "content/DogWatch.h"
#include "game/checkpoint/DogManager.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/core/GameObject.h"
#include "SceneTest.h"

using namespace engine;

namespace {

class DogWatchTest : public content_test::SceneTest {
protected:
    DogWatchTest() { LoadLevel(0, 3); }
};

TEST_F(DogWatchTest, TheDogsViewShowsItsRoundAndGivesTheEyeBackBeforeTheFind)
{
    DogManager* dog = DogManager::instance.get();
    ASSERT_TRUE(dog);
    auto* watch = dog->GetComponent<content::DogWatch>();
    ASSERT_TRUE(watch);
    GameObject* view = watch->view.get();
    ASSERT_TRUE(view);
    Camera* eye = Camera::main();
    ASSERT_TRUE(eye);
    auto* brain = eye->GetComponent<CameraBrain>();
    ASSERT_TRUE(brain);
    const Vector3 eyeAt = eye->transform()->localPosition();
    const Quaternion eyeTurn = eye->transform()->localRotation();
    Frames(30);
    EXPECT_FALSE(view->activeSelf()) << "nothing to watch before the dog is sent";

    dog->GoTommy();
    Seconds(1.0);  // past the brain's blend
    EXPECT_TRUE(view->activeSelf());
    EXPECT_LT(Vector3::Distance(eye->transform()->position(), view->transform()->position()), 1e-3f)
        << "the player sees through the dog's view";

    // Through the pauses at the first stops the view stays up.
    bool stayedUp = true;
    double waited = 0.0;
    while (dog->currentWaypointIndex < 3 && waited < 30.0) {
        stayedUp = stayedUp && view->activeSelf();
        Seconds(0.05);
        waited += 0.05;
    }
    EXPECT_TRUE(stayedUp);
    ASSERT_EQ(dog->currentWaypointIndex, 3) << "the dog heads for the fourth stop";
    for (bool walking : {true, false})
        while (dog->isMoving != walking && waited < 30.0) {
            Frames(1);
            waited += frameStep;
        }
    EXPECT_FALSE(view->activeSelf());
    EXPECT_FALSE(brain->IsBlending()) << "the blend back is over when the dog arrives";
    EXPECT_LT((eye->transform()->localPosition() - eyeAt).magnitude(), 1e-4f);
    EXPECT_GT(std::abs(Quaternion::Dot(eye->transform()->localRotation(), eyeTurn)), 0.9999f)
        << "the player looks where they looked before";
}

}  // namespace
