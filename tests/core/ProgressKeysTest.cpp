/*
 * Checks the text and arithmetic rules behind saved progress. Unlock keys and float texts are
 * tested as plain conversions from input to string, while a cash change must show both in
 * AddCash's return value and in the integer stored under "Cash". The cash steps build on one
 * another, so their order matters.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/FloatText.h"
#include "core/ProgressKeys.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

TEST(UnlockKeys, AppendModeAndIndexInPlainDecimal)
{
    struct Case {
        int mode, index;
        const char* key;
    };
    for (const Case& c : {Case{1, 0, "UnlockLevelMode10"}, Case{2, 12, "UnlockLevelMode212"},
                          Case{1, 9, "UnlockLevelMode19"}, Case{2, 100, "UnlockLevelMode2100"}})
        EXPECT_EQ(ProgressKeys::UnlockLevel(c.mode, c.index), c.key);
}

using Cash = testing_support::EngineTest;

// The steps share one running total that starts from zero: 0 + 50 = 50, then 100, 70 and finally
// -30, so a clamp at zero would fail the last step.
TEST_F(Cash, AddsInThirtyTwoBitArithmeticWithNegativesAndNoClamp)
{
    struct Step {
        int amount, total;
    };
    for (const Step& s : {Step{50, 50}, Step{50, 100}, Step{-30, 70}, Step{-100, -30}}) {
        EXPECT_EQ(ProgressKeys::AddCash(s.amount), s.total);
        EXPECT_EQ(PlayerPrefs::GetInt("Cash"), s.total);
    }
    PlayerPrefs::SetInt("Cash", INT_MAX);
    EXPECT_EQ(ProgressKeys::AddCash(1), INT_MIN) << "wraps like the 32-bit sum it is";
    EXPECT_EQ(ProgressKeys::AddCash(-1), INT_MAX);
}

// 1234567 has seven digits, one more than a default C++ stream prints before it changes to
// exponent form, and 0.1f must not show its binary rounding error.
TEST(FloatTexts, UseTheShortestDefaultForm)
{
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c : {Case{150.0f, "150"}, Case{2.5f, "2.5"}, Case{0.0f, "0"}, Case{-0.5f, "-0.5"},
                          Case{1234567.0f, "1234567"}, Case{0.1f, "0.1"}, Case{5.5f, "5.5"}})
        EXPECT_EQ(FloatText(c.value), c.text) << c.value;
}

}  // namespace
