/*
 * Checks the value a curve gives between, before and after its keys, through a table of cases, and
 * the order and replacement of keys added one at a time.
 */
#include <gtest/gtest.h>

#include "platform/anim/AnimationCurve.h"

using namespace engine;

namespace {

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
};

class CurveValues : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveValues, EvaluatesBetweenAndBeyondItsKeys)
{
    EXPECT_NEAR(GetParam().curve.Evaluate(GetParam().time), GetParam().expected, 1e-5f);
}

// Worked values: linear_inside is a quarter of the way to 90, so 22.5; segments is halfway between
// 10 at time 1 and 0 at time 3, so 5; ease_slow_start is 3 * 0.01 - 2 * 0.001 = 0.028, where a
// straight line would give 0.1.
INSTANTIATE_TEST_SUITE_P(
    Curves, CurveValues,
    ::testing::Values(CurveCase{"linear_inside", AnimationCurve::Linear(0, 0, 2, 90), 0.5f, 22.5f},
                      CurveCase{"linear_before", AnimationCurve::Linear(1, 10, 2, 20), 0.0f, 10.0f},
                      CurveCase{"linear_after", AnimationCurve::Linear(1, 10, 2, 20), 5.0f, 20.0f},
                      CurveCase{"segments", AnimationCurve::Linear({{0, 0}, {1, 10}, {3, 0}}), 2.0f, 5.0f},
                      CurveCase{"ease_middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
                      CurveCase{"ease_slow_start", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.1f, 0.028f},
                      CurveCase{"constant", AnimationCurve::Constant(0, 3, 7), 1.3f, 7.0f},
                      CurveCase{"empty", AnimationCurve(), 1.0f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnimationCurveKeys, KeysStayInTimeOrderAndAKeyAtTheSameTimeIsReplaced)
{
    AnimationCurve c;
    // AddKey returns the index where the key landed: 0.0 goes in front of 2.0, and 1.0 between
    // them. The second key at 1.0 reuses index 1, so the length stays 3.
    EXPECT_EQ(c.AddKey(2.0f, 20.0f), 0);
    EXPECT_EQ(c.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(c.AddKey(1.0f, 5.0f), 1);
    EXPECT_EQ(c.AddKey(1.0f, 7.0f), 1);
    ASSERT_EQ(c.length(), 3);
    EXPECT_FLOAT_EQ(c.keys()[1].value, 7.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(1.0f), 7.0f);
}

}  // namespace
