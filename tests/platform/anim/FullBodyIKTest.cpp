/*
 * Checks the limb solver on a two-bone arm by comparing solved poses with hand-computed positions.
 * The fixture builds the joint chain and a separate target object; each test then sets effector
 * weights or a bend direction and calls SolveLimb, which returns an optional pose with upper,
 * middle and end points. The joints themselves are not moved by a solve, so the rest pose stays
 * available as the reference.
 */
#include <gtest/gtest.h>

#include "platform/anim/FullBodyIK.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A right arm along +x: shoulder at (0, 1.5, 0), elbow 0.3 m out, hand 0.3 m further.
class LimbIK : public testing_support::EngineTest {
protected:
    LimbIK()
    {
        GameObject* body = GameObject::Create("Driver");
        ik = body->AddComponent<FullBodyIK>();
        shoulder = GameObject::Create("Shoulder", body->transform())->transform();
        elbow = GameObject::Create("Elbow", shoulder)->transform();
        hand = GameObject::Create("Hand", elbow)->transform();
        // Positions are in world space and set from the root down, because moving a parent later
        // would carry its children along.
        shoulder->set_position({0, 1.5f, 0});
        elbow->set_position({0.3f, 1.5f, 0});
        hand->set_position({0.6f, 1.5f, 0});
        ik->bones(IKLimb::RightHand) = {shoulder, elbow, hand};
        target = GameObject::Create("Scanner")->transform();
    }

    FullBodyIK* ik = nullptr;
    Transform* shoulder = nullptr;
    Transform* elbow = nullptr;
    Transform* hand = nullptr;
    Transform* target = nullptr;
};

TEST_F(LimbIK, ReachableTargetIsReachedWithTheElbowBentTheGivenWay)
{
    // The target lies sqrt(0.16 + 0.09 + 0.04), about 0.54 m, from the shoulder. That is under the
    // 0.6 m reach, so the elbow has to bend.
    target->set_position({0.4f, 1.2f, 0.2f});
    target->set_rotation(Quaternion::Euler(0, 30, 0));
    IKEffector& e = ik->effector(IKLimb::RightHand);
    e.target = target;
    e.positionWeight = e.rotationWeight = 1.0f;
    ik->bend(IKLimb::RightHand).direction = Vector3::right();

    auto pose = ik->SolveLimb(IKLimb::RightHand);
    ASSERT_TRUE(pose);
    EXPECT_EQ(pose->end, target->position());
    EXPECT_NEAR(Vector3::Distance(pose->upper, pose->middle), 0.3f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(pose->middle, pose->end), 0.3f, 1e-4f);
    EXPECT_GT(pose->middle.x, (pose->upper.x + pose->end.x) / 2.0f);  // bent toward +x
    EXPECT_TRUE(pose->endRotation == target->rotation());

    ik->bend(IKLimb::RightHand).direction = Vector3::left();
    auto other = ik->SolveLimb(IKLimb::RightHand);
    EXPECT_LT(other->middle.x, (other->upper.x + other->end.x) / 2.0f);
}

TEST_F(LimbIK, WeightsBlendBetweenTheRestPoseAndTheTarget)
{
    // Exactly 0.6 m from the shoulder, so full weight needs a straight arm.
    target->set_position({0.0f, 1.5f, 0.6f});
    IKEffector& e = ik->effector(IKLimb::RightHand);
    e.target = target;

    struct Case {
        float positionWeight;
        float master;
        Vector3 expectedEnd;
    };
    // The two weights act together: a zero in either one must leave the hand at rest.
    for (Case c : {Case{0.0f, 1.0f, {0.6f, 1.5f, 0.0f}}, Case{1.0f, 0.0f, {0.6f, 1.5f, 0.0f}},
                   Case{1.0f, 1.0f, {0.0f, 1.5f, 0.6f}}}) {
        e.positionWeight = c.positionWeight;
        ik->set_weight(c.master);
        auto pose = ik->SolveLimb(IKLimb::RightHand);
        ASSERT_TRUE(pose);
        EXPECT_LT(Vector3::Distance(pose->end, c.expectedEnd), 1e-3f) << c.positionWeight << " " << c.master;
    }
}

TEST_F(LimbIK, TargetOutOfReachStretchesTheLimbTowardIt)
{
    // At 5 m the hand stops at full reach along +z: elbow at 0.3, hand at 0.6.
    target->set_position({0.0f, 1.5f, 5.0f});
    IKEffector& e = ik->effector(IKLimb::RightHand);
    e.target = target;
    e.positionWeight = 1.0f;
    auto pose = ik->SolveLimb(IKLimb::RightHand);
    ASSERT_TRUE(pose);
    EXPECT_LT(Vector3::Distance(pose->end, {0.0f, 1.5f, 0.6f}), 1e-3f);
    EXPECT_LT(Vector3::Distance(pose->middle, {0.0f, 1.5f, 0.3f}), 1e-2f);
}

TEST_F(LimbIK, LimbWithoutBonesHasNoPoseAndLosingTheTargetFallsBackToRest)
{
    EXPECT_FALSE(ik->SolveLimb(IKLimb::LeftHand));
    target->set_position({0.3f, 1.0f, 0.0f});
    IKEffector& e = ik->effector(IKLimb::RightHand);
    e.target = target;
    e.positionWeight = 1.0f;
    // The effector keeps its setting and full weight, yet its target now tests false, so the
    // solver must return the rest pose rather than none.
    Object::DestroyImmediate(target->gameObject());
    EXPECT_FALSE(e.target);
    auto pose = ik->SolveLimb(IKLimb::RightHand);
    ASSERT_TRUE(pose);
    EXPECT_EQ(pose->end, hand->position());
}

}  // namespace
