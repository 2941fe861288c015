/*
 * Checks the easing function two ways: against a table of single inputs with values worked out by
 * hand, and against properties shared by the whole enum. The first suite pins down the shape of a
 * curve, while the second walks the enum by number to test both ends and, for the in/out curves,
 * the symmetry.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/motion/Ease.h"

using namespace engine;

namespace {

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

class EaseAtKeyPoints : public ::testing::TestWithParam<EasePoint> {};

TEST_P(EaseAtKeyPoints, MatchesTheCurve)
{
    const EasePoint p = GetParam();
    EXPECT_NEAR(EaseValue(p.ease, p.t), p.expected, 1e-4f);
}

const float kHalfSqrt2 = std::sqrt(2.0f) / 2.0f;

// The last two rows feed inputs outside 0 to 1 and expect clamping: InQuad at 2 must give 1, where
// a plain square would give 4.
INSTANTIATE_TEST_SUITE_P(
    Table, EaseAtKeyPoints,
    ::testing::Values(EasePoint{Ease::Linear, 0.3f, 0.3f}, EasePoint{Ease::InQuad, 0.5f, 0.25f},
                      EasePoint{Ease::OutQuad, 0.5f, 0.75f}, EasePoint{Ease::OutQuad, 0.25f, 0.4375f},
                      EasePoint{Ease::InOutQuad, 0.25f, 0.125f}, EasePoint{Ease::InOutQuad, 0.75f, 0.875f},
                      EasePoint{Ease::InCubic, 0.5f, 0.125f}, EasePoint{Ease::OutCubic, 0.5f, 0.875f},
                      EasePoint{Ease::InOutCubic, 0.25f, 0.0625f}, EasePoint{Ease::InOutCubic, 0.5f, 0.5f},
                      EasePoint{Ease::InQuart, 0.5f, 0.0625f}, EasePoint{Ease::OutQuart, 0.5f, 0.9375f},
                      EasePoint{Ease::InQuint, 0.5f, 0.03125f}, EasePoint{Ease::OutQuint, 0.5f, 0.96875f},
                      EasePoint{Ease::InSine, 0.5f, 1.0f - kHalfSqrt2}, EasePoint{Ease::OutSine, 0.5f, kHalfSqrt2},
                      EasePoint{Ease::InOutSine, 0.25f, (1.0f - kHalfSqrt2) / 2.0f},
                      EasePoint{Ease::InExpo, 0.5f, 0.03125f}, EasePoint{Ease::OutExpo, 0.5f, 0.96875f},
                      EasePoint{Ease::InOutExpo, 0.25f, 0.015625f}, EasePoint{Ease::InCirc, 0.6f, 0.2f},
                      EasePoint{Ease::OutCirc, 0.4f, 0.8f}, EasePoint{Ease::InBack, 0.5f, -0.0876975f},
                      EasePoint{Ease::OutBack, 0.5f, 1.0876975f}, EasePoint{Ease::OutBounce, 0.5f, 0.765625f},
                      EasePoint{Ease::InBounce, 0.5f, 0.234375f}, EasePoint{Ease::OutElastic, 0.1f, 1.25f},
                      EasePoint{Ease::Linear, -1.0f, 0.0f}, EasePoint{Ease::InQuad, 2.0f, 1.0f}));

class EveryEase : public ::testing::TestWithParam<int> {};

TEST_P(EveryEase, StartsAtZeroEndsAtOneAndIsSymmetricWhenInOut)
{
    const Ease ease = static_cast<Ease>(GetParam());
    EXPECT_NEAR(EaseValue(ease, 0.0f), 0.0f, 1e-6f);
    // The tight tolerance demands real end values: a bare 2^-10 tail, about 0.001, would fail
    // here.
    EXPECT_NEAR(EaseValue(ease, 1.0f), 1.0f, 1e-6f);
    // The in/out curves (every third one after Linear) pass through the middle.
    if (GetParam() > 0 && GetParam() % 3 == 0) {
        // The test relies on the enum running Linear, then In, Out, InOut per family, so the
        // in/out values are 3, 6, 9 and so on.
        EXPECT_NEAR(EaseValue(ease, 0.5f), 0.5f, 1e-5f);
        EXPECT_NEAR(EaseValue(ease, 0.2f) + EaseValue(ease, 0.8f), 1.0f, 1e-4f);
    }
}

// Range leaves out its end, hence the + 1 that brings InOutBounce in.
INSTANTIATE_TEST_SUITE_P(All, EveryEase, ::testing::Range(0, static_cast<int>(Ease::InOutBounce) + 1));

}  // namespace
