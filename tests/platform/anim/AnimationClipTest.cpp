/*
 * Checks that sampling a whole clip gives the same floats as evaluating its curves one by one, and
 * that curves edited between two samples show up in the second. Both tests start from the same
 * mixed clip. The first compares bits over many times; the second asks for one time twice, with
 * edits in between.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/anim/AnimationClip.h"

using namespace engine;

namespace {

// Compares bits, not values: 0.0f and -0.0f are equal under == but differ here.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A clip whose curves share key times in groups, differ in them, hold one
// key, hold none, or are flat, so every way ValuesAt can take is taken.
std::shared_ptr<AnimationClip> MixedClip()
{
    auto clip = AnimationClip::Create("Mixed", 2.0f, true);
    clip->SetLocalEulerKeys("Arm", {{0.0f, {0, 10, -5}}, {0.7f, {30, 10, 5}}, {2.0f, {0, 10, -5}}});
    clip->SetLocalPositionKeys("Arm/Hand", {{0.0f, {0, 1, 0}}, {0.7f, {0.5f, 1, 0}}, {2.0f, {0, 1, 0}}});
    // These keys at 0.1, 0.3 and 1.9 are shared with no other curve, and times below 0.1 or above
    // 1.9 fall outside them.
    clip->SetCurve("Head", ClipProperty::LocalEulerY,
                   AnimationCurve({{0.1f, 0, 0, 40}, {0.3f, 8, 2, -3}, {1.9f, -4, 1, 0}}));
    clip->SetCurve("Head", ClipProperty::LocalEulerX, AnimationCurve::EaseInOut(0.25f, -1.0f, 1.25f, 1.0f));
    clip->SetCurve("Tail", ClipProperty::LocalScaleX, AnimationCurve({{0.5f, 2.0f, 0, 0}}));
    clip->SetCurve("Tail", ClipProperty::LocalScaleY, AnimationCurve());
    clip->SetCurve("", ClipProperty::LocalPositionY, AnimationCurve::Constant(0.0f, 2.0f, 0.25f));
    return clip;
}

TEST(AnimationClipValues, AreEachCurvesOwnValueToTheBit)
{
    auto clip = MixedClip();
    std::vector<float> times = {-1.0f, 0.0f, 0.1f, 0.25f, 0.3f, 0.5f, 0.7f, 1.25f, 1.9f, 2.0f, 3.0f};
    for (float t = 0.0f; t < 2.0f; t += 0.013f) times.push_back(t);
    for (float t : times) {
        const std::vector<float>& values = clip->ValuesAt(t);
        ASSERT_EQ(clip->curves().size(), values.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_TRUE(SameBits(clip->curves()[i].curve.Evaluate(t), values[i]))
                << "curve " << i << " at " << t << ": " << values[i];
    }
}

TEST(AnimationClipValues, FollowACurveAddedOrReplacedAtTheSameTime)
{
    auto clip = MixedClip();
    // Kept as a float, so the edits and the second ValuesAt call cannot change what is compared.
    const float before = clip->ValuesAt(0.5f)[0];
    clip->SetLocalEulerKeys("Arm", {{0.0f, {90, 0, 0}}, {1.0f, {90, 0, 0}}});
    // A curve for a new target goes to the end of the list, so after.back() reads it: halfway from
    // 0 to 4 is 2.
    clip->SetCurve("Leg", ClipProperty::LocalPositionZ, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 4.0f));
    const std::vector<float>& after = clip->ValuesAt(0.5f);
    ASSERT_EQ(clip->curves().size(), after.size());
    EXPECT_NE(before, after[0]);
    EXPECT_FLOAT_EQ(90.0f, after[0]);
    EXPECT_FLOAT_EQ(2.0f, after.back());
}

}  // namespace
