/*
 * Checks that Rect::FitAspect finds the largest rectangle of a given width-to-height ratio inside
 * an outer one, and that the pivot shares out the space left over. One parameterized test compares
 * the whole result with the rectangle expected in the row.
 */
#include <gtest/gtest.h>

#include "platform/core/Rect.h"

namespace {

using engine::Rect;
using engine::Vector2;

struct FitCase {
    const char* name;
    Rect outer;
    float aspect;
    Vector2 pivot;
    Rect fitted;
};

class RectFit : public testing::TestWithParam<FitCase> {};

TEST_P(RectFit, KeepsTheLargestPartOfTheAskedProportionsWhereThePivotSays)
{
    EXPECT_EQ(GetParam().outer.FitAspect(GetParam().aspect, GetParam().pivot), GetParam().fitted);
}

// In the first row width 100 at ratio 2 needs height 50, and the spare 150 times pivot 0.5 gives y
// = 75. In the second the height is the limit, so x = 10 + 150 * 0.5 = 85. A zero aspect or a zero
// height returns the outer rectangle unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, RectFit,
                         testing::Values(FitCase{"wideIntoTallCentred", {0, 0, 100, 200}, 2.0f, {0.5f, 0.5f}, {0, 75, 100, 50}},
                                         FitCase{"tallIntoWideCentred", {10, 20, 200, 100}, 0.5f, {0.5f, 0.5f}, {85, 20, 50, 100}},
                                         FitCase{"tallIntoWideAtTheLeft", {10, 20, 200, 100}, 0.5f, {0, 0}, {10, 20, 50, 100}},
                                         FitCase{"wideIntoTallAtTheTop", {0, 0, 100, 200}, 2.0f, {0, 1}, {0, 150, 100, 50}},
                                         FitCase{"sameProportions", {5, 5, 40, 20}, 2.0f, {0.5f, 0.5f}, {5, 5, 40, 20}},
                                         FitCase{"noAspect", {5, 5, 40, 20}, 0.0f, {0.5f, 0.5f}, {5, 5, 40, 20}},
                                         FitCase{"noHeight", {5, 5, 40, 0}, 2.0f, {0.5f, 0.5f}, {5, 5, 40, 0}}),
                         [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

}  // namespace
