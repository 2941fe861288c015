#pragma once
// An exact decimal number for money: a coefficient of at most 29 digits and
// 0 to 28 decimal places, so 0.003 + 0.003 is 0.006 and not a binary
// neighbour of it. The places a value was written or computed with are kept
// (0.0030 reads back as 0.0030), the way decimal text round-trips.
#include <optional>
#include <string>
#include <string_view>

class DecimalNumber {
public:
    static constexpr int kMaxDigits = 29;
    static constexpr int kMaxScale = 28;

    DecimalNumber() = default;  // 0

    // `value` rounded to 7 significant digits, trailing zeros dropped; nullopt
    // for an infinite or NaN value or one too large to hold.
    static std::optional<DecimalNumber> FromFloat(float value);
    // Decimal text with optional surrounding white space, a leading sign, a
    // decimal point and an exponent ("  -1.5e-3 "). Digits beyond what can be
    // held are rounded off; nullopt for other text or a value too large.
    static std::optional<DecimalNumber> Parse(std::string_view text);

    // The exact sum, or nullopt when it is too large to hold. Places beyond
    // what the coefficient can hold are rounded off, as they are on parsing.
    std::optional<DecimalNumber> Add(const DecimalNumber& other) const;
    // Negative, zero or positive as this is below, equal to or above `other`.
    int Compare(const DecimalNumber& other) const;

    // Plain decimal text with a point, never an exponent: "0.012", "-3", "0.0030".
    std::string ToString() const;
    // The nearest double.
    double ToDouble() const;

    int scale() const { return scale_; }

private:
    // Rounds `digits` × 10^-scale (half to even) into what can be held; nullopt when too large.
    static std::optional<DecimalNumber> FromDigits(bool negative, std::string digits, long long scale);
    // The coefficient's digits padded to `scale` places.
    std::string DigitsAt(int scale) const;

    bool negative_ = false;
    std::string digits_ = "0";  // the coefficient, without leading zeros
    int scale_ = 0;
};
