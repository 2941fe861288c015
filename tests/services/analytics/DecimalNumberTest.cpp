/*
 * Runs tables of cases through decimal parsing, conversion from float, addition and comparison.
 * Results are mostly compared as text, because the number of decimal places is part of what must
 * be kept: "0.0030" and "0.003" are equal in value but print differently. The limits that shape
 * the edge cases are 29 digits in all and 28 decimal places.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "services/analytics/DecimalNumber.h"

namespace {

// A refused value turns into "none", which no expected number equals, so it fails the comparison
// instead of reading an empty optional.
std::string Text(const std::optional<DecimalNumber>& d) { return d ? d->ToString() : "none"; }

TEST(DecimalNumberTest, ParsesDecimalTextKeepingItsPlaces)
{
    struct Case {
        const char* text;
        const char* value;
    };
    // An exponent moves the point and uses up places: 2.50e1 has two places less one, giving 25.0.
    // Digits past the 28th place are rounded with ties going to the even digit, so a half of the
    // last place drops to 0 while one and a half becomes 2.
    const Case cases[] = {
        {"0", "0"},          {"0.003", "0.003"},     {"0.0030", "0.0030"},   {" \t0.5\n", "0.5"},
        {"+1.25", "1.25"},   {"-1.25", "-1.25"},     {"-0", "0"},            {".5", "0.5"},
        {"5.", "5"},         {"1e-3", "0.001"},      {"1.5E+2", "150"},      {"2.50e1", "25.0"},
        {"000012", "12"},    {"12e0", "12"},         {"0e999999999999", "0"}, {"1e-40", "0.0000000000000000000000000000"},
        {"0.00000000000000000000000000005", "0.0000000000000000000000000000"},
        {"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
        {"12345678901234567890123456789", "12345678901234567890123456789"},
        {"1.23456789012345678901234567895", "1.2345678901234567890123456790"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(DecimalNumber::Parse(c.text)), c.value) << c.text;
}

TEST(DecimalNumberTest, RejectsTextThatIsNoNumberOrTooLarge)
{
    // A comma is neither a decimal mark nor a separator here. 1e29 would need 30 digits, and a
    // huge exponent is refused for any value but zero.
    const char* cases[] = {"", " ", "abc", "1,5", "0,004", "1.2.3", "--1", "+", ".", "e5", "1e", "1e+", "1 2",
                           "0x10", "inf", "NaN", "1e29", "123456789012345678901234567890", "1e999999999999999"};
    for (const char* text : cases) EXPECT_FALSE(DecimalNumber::Parse(text)) << text;
}

TEST(DecimalNumberTest, FloatsBecomeSevenSignificantDigits)
{
    struct Case {
        float value;
        const char* text;
    };
    // 16777217 is not a float and becomes 16777216, which seven digits turn into 16777220. A value
    // too small for 28 places becomes a plain "0", unlike the parsed 1e-40, which keeps its zeros.
    const Case cases[] = {
        {3000.0f / 1000000.0f, "0.003"},       {10000.0f / 1000000.0f, "0.01"},  {0.1f, "0.1"},
        {1.0f, "1"},                           {123456789.0f / 1000000.0f, "123.4568"}, {0.0f, "0"},
        {-2.5f, "-2.5"},                       {1.0e-30f, "0"},
        {16777217.0f, "16777220"},             {1.0e20f, "100000000000000000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(DecimalNumber::FromFloat(c.value)), c.text) << c.value;
    EXPECT_FALSE(DecimalNumber::FromFloat(std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(DecimalNumber::FromFloat(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(DecimalNumber::FromFloat(3.0e38f)) << "beyond 29 digits";
}

TEST(DecimalNumberTest, SumsAreExact)
{
    struct Case {
        const char* a;
        const char* b;
        const char* sum;
    };
    // A sum keeps the larger number of places of its two terms, so 0.50 + 0.5 is 1.00.
    const Case cases[] = {
        {"0.003", "0.003", "0.006"},  {"0.009", "0.003", "0.012"},    {"0.1", "0.2", "0.3"},
        {"0", "0.003", "0.003"},      {"0.50", "0.5", "1.00"},        {"-0.003", "0.001", "-0.002"},
        {"0.001", "-0.003", "-0.002"}, {"1", "-1", "0"},              {"9.99", "0.01", "10.00"},
        {"99999999999999999999999999999", "-1", "99999999999999999999999999998"},
        // Too many digits for the coefficient: the smallest places are rounded off.
        {"10000000000000000000000000000", "0.5", "10000000000000000000000000000"},
        {"1000000000000000000000000000", "0.5", "1000000000000000000000000000.5"},
    };
    for (const Case& c : cases) {
        auto a = DecimalNumber::Parse(c.a), b = DecimalNumber::Parse(c.b);
        ASSERT_TRUE(a && b);
        // Both orders are tried, since the terms may differ in places and in sign.
        EXPECT_EQ(Text(a->Add(*b)), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(Text(b->Add(*a)), c.sum) << c.b << " + " << c.a;
    }
    auto big = DecimalNumber::Parse("99999999999999999999999999999");
    EXPECT_FALSE(big->Add(*DecimalNumber::Parse("1"))) << "30 integer digits cannot be held";
}

TEST(DecimalNumberTest, ComparesByValueNotByPlaces)
{
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    // The last pair differs only in its final place, far below what a double can tell apart at
    // 0.01.
    const Case cases[] = {
        {"0.01", "0.010", 0},  {"0.012", "0.01", 1}, {"0.009999", "0.01", -1}, {"-0.5", "0.01", -1},
        {"-0.5", "-0.25", -1}, {"0", "-0", 0},       {"100", "99.999", 1},      {"0.0100000000000000000000000001", "0.01", 1},
    };
    for (const Case& c : cases) {
        auto a = DecimalNumber::Parse(c.a), b = DecimalNumber::Parse(c.b);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->Compare(*b), c.order) << c.a << " vs " << c.b;
        EXPECT_EQ(b->Compare(*a), -c.order) << c.b << " vs " << c.a;
    }
}

TEST(DecimalNumberTest, TheNearestDoubleOfTheValue)
{
    // Equality is exact on purpose: the result must be the very double the compiler makes of the
    // same literal.
    EXPECT_EQ(DecimalNumber::Parse("0.012")->ToDouble(), 0.012);
    EXPECT_EQ(DecimalNumber::Parse("0.01")->ToDouble(), 0.01);
    EXPECT_EQ(DecimalNumber::Parse("-123.4568")->ToDouble(), -123.4568);
    EXPECT_EQ(DecimalNumber().ToDouble(), 0.0);
}

}  // namespace
