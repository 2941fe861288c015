/*
 * Does decimal arithmetic on strings of digits, carrying and borrowing by hand so that no binary
 * rounding enters. Parse reads text into digits and a scale, FromFloat formats its value and goes
 * through Parse, and Add aligns two values first. They all pass through FromDigits, which rounds
 * and sets up the rules the rest relies on: no leading zeros, at most 29 digits, a scale of 0 to
 * 28 and no negative zero. Compare and ToString work directly on that form.
 */
#include "services/analytics/DecimalNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Bounds the exponent read from text so the scale arithmetic cannot overflow.
constexpr long long kExponentLimit = 1'000'000'000;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Keeps one digit when nothing else is left: "0070" becomes "70", while "000" and an empty string
// become "0".
std::string StripLeadingZeros(std::string digits)
{
    std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : digits.substr(first);
}

// One more in the last digit, carrying.
std::string Increment(std::string digits)
{
    // The test compares before it decrements, so the unsigned index ends after 0 without wrapping
    // inside the body.
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    // Reached only when every digit was 9: "999" turns into "1000", one digit longer than the
    // input.
    return "1" + digits;
}

std::string LeftPad(const std::string& digits, std::size_t width)
{
    return digits.size() >= width ? digits : std::string(width - digits.size(), '0') + digits;
}

// Magnitudes of equal width.
std::string AddDigits(const std::string& a, const std::string& b)
{
    std::string out(a.size(), '0');
    int carry = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        // At most 9 + 9 + 1 = 19, so the carry is 0 or 1.
        int d = (a[i] - '0') + (b[i] - '0') + carry;
        out[i] = static_cast<char>('0' + d % 10);
        carry = d / 10;
    }
    return carry ? "1" + out : out;
}

// a - b for magnitudes of equal width with a >= b.
std::string SubtractDigits(const std::string& a, const std::string& b)
{
    std::string out(a.size(), '0');
    int borrow = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        // Runs from -10 to 9, hence the + 10 before the remainder. For "100" - "001" the digits
        // come out as 9, 9, 0 from the right, giving "099"; FromDigits strips the zero.
        int d = (a[i] - '0') - (b[i] - '0') - borrow;
        borrow = d < 0;
        out[i] = static_cast<char>('0' + (d + 10) % 10);
    }
    return out;
}

}  // namespace

std::optional<DecimalNumber> DecimalNumber::FromDigits(bool negative, std::string digits, long long scale)
{
    digits = StripLeadingZeros(std::move(digits));
    if (scale < 0) {
        // Zero times any power of ten is zero, so "0e50" is accepted.
        if (digits == "0") {
            scale = 0;
        } else {
            // A negative scale means trailing zeros: "12e3" has scale -3 and becomes "12000". The
            // length is checked before appending, so a huge exponent is refused without building a
            // huge string.
            if (static_cast<long long>(digits.size()) - scale > kMaxDigits) return std::nullopt;
            digits.append(static_cast<std::size_t>(-scale), '0');
            scale = 0;
        }
    }
    // Repeats because rounding up can lengthen the number. 9 followed by 29 nines after the point
    // drops one digit, carries to 1 and 29 zeros, and needs a second pass to fit 29 digits.
    while (scale > kMaxScale || static_cast<long long>(digits.size()) > kMaxDigits) {
        // No decimal places are left to give up, so the whole part itself is too long.
        if (scale == 0) return std::nullopt;
        long long drop = std::max(scale - kMaxScale, static_cast<long long>(digits.size()) - kMaxDigits);
        // Only places after the point may be dropped; if that is not enough, the next pass fails
        // with scale 0.
        drop = std::min(drop, scale);
        const auto size = static_cast<long long>(digits.size());
        std::string kept = drop < size ? digits.substr(0, static_cast<std::size_t>(size - drop)) : std::string();
        bool up = false;
        if (drop <= size) {
            // What is dropped starts at its first digit; beyond the coefficient it is below half.
            const std::string dropped = digits.substr(static_cast<std::size_t>(size - drop));
            const bool restNonZero = dropped.find_first_not_of('0', 1) != std::string::npos;
            // Half to even: dropping one digit turns "25" into "2" and "35" into "4", while
            // dropping two from "251" gives "3". With nothing kept, an exact half counts as next
            // to an even zero and rounds down.
            if (dropped[0] > '5' || (dropped[0] == '5' && restNonZero))
                up = true;
            else if (dropped[0] == '5')
                up = !kept.empty() && (kept.back() - '0') % 2 == 1;
        }
        if (kept.empty()) kept = "0";
        digits = StripLeadingZeros(up ? Increment(kept) : kept);
        scale -= drop;
    }
    DecimalNumber d;
    d.digits_ = std::move(digits);
    d.scale_ = static_cast<int>(scale);
    // "-0" is stored as plain zero, since Compare decides on the sign before it looks at digits.
    d.negative_ = negative && d.digits_ != "0";
    return d;
}

std::optional<DecimalNumber> DecimalNumber::FromFloat(float value)
{
    if (!std::isfinite(value)) return std::nullopt;
    // Scientific notation with 6 places after the point: exactly 7 significant digits, correctly rounded.
    char buf[64];
    // The float 0.003 prints as "3.000000e-03", which Parse reads as 3000000 with scale 9; the
    // loop below trims it to 3 with scale 3.
    auto res = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value), std::chars_format::scientific, 6);
    std::optional<DecimalNumber> d = Parse(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
    if (!d) return std::nullopt;
    // Stops at scale 0 so that zeros of the whole part survive: 100 stays "100".
    while (d->scale_ > 0 && d->digits_.size() > 1 && d->digits_.back() == '0') {
        d->digits_.pop_back();
        --d->scale_;
    }
    if (d->digits_ == "0") d->scale_ = 0;
    return d;
}

std::optional<DecimalNumber> DecimalNumber::Parse(std::string_view text)
{
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    std::size_t i = begin;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::string digits;
    long long fraction = 0;
    while (i < end && IsDigit(text[i])) digits += text[i++];
    if (i < end && text[i] == '.') {
        ++i;
        while (i < end && IsDigit(text[i])) {
            digits += text[i++];
            ++fraction;
        }
    }
    // One digit on either side of the point is enough: ".5" and "5." pass, "." and empty text do
    // not.
    if (digits.empty()) return std::nullopt;
    long long exponent = 0;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        if (i == end || !IsDigit(text[i])) return std::nullopt;
        while (i < end && IsDigit(text[i])) exponent = std::min(kExponentLimit, exponent * 10 + (text[i++] - '0'));
        if (negativeExponent) exponent = -exponent;
    }
    // Leftover characters refuse the whole text, so "12abc" is not read as 12.
    if (i != end) return std::nullopt;
    // For "-1.5e-3" the digits are 15, the fraction 1 and the exponent -3, so the scale is 4 and
    // the value -0.0015.
    return FromDigits(negative, std::move(digits), fraction - exponent);
}

// `scale` must not be below scale_, or the negative difference would convert to an enormous count;
// callers pass the larger of two scales.
std::string DecimalNumber::DigitsAt(int scale) const { return digits_ + std::string(scale - scale_, '0'); }

std::optional<DecimalNumber> DecimalNumber::Add(const DecimalNumber& other) const
{
    // 0.5 + 0.0030 uses scale 4: "5000" and "0030" add up to "5030", that is 0.5030.
    const int scale = std::max(scale_, other.scale_);
    std::string a = DigitsAt(scale), b = other.DigitsAt(scale);
    const std::size_t width = std::max(a.size(), b.size());
    a = LeftPad(a, width);
    b = LeftPad(b, width);
    if (negative_ == other.negative_) return FromDigits(negative_, AddDigits(a, b), scale);
    // Opposite signs: the larger magnitude keeps its sign.
    if (a >= b) return FromDigits(negative_, SubtractDigits(a, b), scale);
    return FromDigits(other.negative_, SubtractDigits(b, a), scale);
}

int DecimalNumber::Compare(const DecimalNumber& other) const
{
    if (negative_ != other.negative_) return negative_ ? -1 : 1;
    const int scale = std::max(scale_, other.scale_);
    std::string a = DigitsAt(scale), b = other.DigitsAt(scale);
    const std::size_t width = std::max(a.size(), b.size());
    // At equal scale and width, text order is numeric order, so 1.0 and 1.00 compare equal.
    const int magnitude = LeftPad(a, width).compare(LeftPad(b, width));
    const int sign = magnitude < 0 ? -1 : magnitude > 0 ? 1 : 0;
    return negative_ ? -sign : sign;
}

std::string DecimalNumber::ToString() const
{
    // One digit more than the places guarantees a digit before the point: "12" with scale 3
    // becomes "0012", then "0.012".
    std::string digits = LeftPad(digits_, static_cast<std::size_t>(scale_) + 1);
    if (scale_ > 0) digits.insert(digits.size() - static_cast<std::size_t>(scale_), ".");
    return negative_ ? "-" + digits : digits;
}

double DecimalNumber::ToDouble() const
{
    const std::string text = ToString();
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
