// A seated driver turns their head to the officer at the window, within what
// a neck allows and at a neck's pace, and back to the road once the officer
// has gone; the turn never adds up over a head the animator leaves alone.
#include <gtest/gtest.h>

#include <cmath>

#include "content/FaceTheOfficer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "support/EngineTest.h"

using namespace engine;
using content::FaceTheOfficer;

namespace {

class FaceTheOfficerTest : public testing_support::EngineTest {
protected:
    FaceTheOfficerTest()
    {
        neck = GameObject::Create("Neck");
        head = GameObject::Create("Head", neck->transform());
        head->transform()->set_localPosition({0, 0.1f, 0});
        officer = GameObject::Create("Officer");
        face = neck->AddComponent<FaceTheOfficer>();
        face->head = head->transform();
        face->officer = officer->transform();
    }
    // Where the officer stands, from the head.
    void OfficerAt(Vector3 fromHead) { officer->transform()->set_position(head->transform()->position() + fromHead); }
    GameObject* neck;
    GameObject* head;
    GameObject* officer;
    FaceTheOfficer* face;
};

struct TurnCase {
    const char* name;
    float neckYaw;  // the body's heading
    Vector3 officer;  // from the head, in the world
    float yaw, pitch;
};

class FaceTheOfficerTurns : public FaceTheOfficerTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(FaceTheOfficerTurns, TheHeadSettlesFacingTheOfficerAsFarAsTheNeckGoes)
{
    const TurnCase& c = GetParam();
    neck->transform()->set_rotation(Quaternion::Euler(0, c.neckYaw, 0));
    OfficerAt(c.officer);
    Seconds(1.0);
    EXPECT_NEAR(face->yaw(), c.yaw, 0.5f);
    EXPECT_NEAR(face->pitch(), c.pitch, 0.5f);
    EXPECT_TRUE(head->transform()->localRotation() == Quaternion::Euler(c.pitch, c.yaw, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FaceTheOfficerTurns,
    ::testing::Values(TurnCase{"AheadOnTheLeft", 0, {-1, 0, 1}, -45, 0},
                      TurnCase{"BesideTheDoorAsFarAsTheNeckGoes", 0, {-1.2f, 0, -0.2f}, -FaceTheOfficer::kMaxYaw, 0},
                      // 0.6 m up over 1.41 m along the ground: 23 degrees up.
                      TurnCase{"AboveOnTheRightLooksUp", 0, {1, 0.6f, 1}, 45, -23.0f},
                      TurnCase{"FromABodyFacingTheOtherWay", 180, {1, 0, -1}, -45, 0},
                      TurnCase{"OutOfReachLeavesTheHeadOnTheRoad", 0, {-FaceTheOfficer::kReach - 0.5f, 0, 0}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FaceTheOfficerTest, TheHeadTurnsAtANecksPaceAndBackOnceTheOfficerLeaves)
{
    OfficerAt({-1, 0, 1});
    Seconds(0.1);
    EXPECT_LT(std::fabs(face->yaw()), FaceTheOfficer::kDegreesPerSecond * 0.12f) << "no snap to the officer";
    EXPECT_LT(face->yaw(), -5.0f) << "but on the way";
    Seconds(1.0);
    EXPECT_NEAR(face->yaw(), -45.0f, 0.5f);
    OfficerAt({-10, 0, 0});
    Seconds(1.0);
    EXPECT_NEAR(face->yaw(), 0.0f, 0.01f);
    EXPECT_TRUE(head->transform()->localRotation() == Quaternion::identity());
}

TEST_F(FaceTheOfficerTest, TheTurnGoesOnTopOfTheAnimatorsPose)
{
    OfficerAt({-1, 0, 1});
    Seconds(1.0);
    // The animator writes its pose before the turn each frame: here a nod.
    head->transform()->set_localRotation(Quaternion::Euler(10, 0, 0));
    Frames(1);
    EXPECT_TRUE(head->transform()->localRotation() == Quaternion::Euler(0, -45, 0) * Quaternion::Euler(10, 0, 0));
}

}  // namespace
