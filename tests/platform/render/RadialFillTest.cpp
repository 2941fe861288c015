/*
 * Tests the polygon that a radially filled image is cut down to, for several fill methods, origins
 * and directions. The result is read as a triangle fan around its first point, and two small
 * helpers measure its area and test whether a point is covered. Each table row gives the expected
 * share of the square, one point that shows and one that does not, so a sweep of the right size in
 * the wrong direction still fails. Empty fills are checked separately.
 */
#include "platform/render/RadialFill.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Image;
using engine::Rect;
using engine::Vector2;
using Method = engine::Image::FillMethod;

// Sums half the absolute cross product of each fan triangle, so either winding gives the same
// area. Overlapping triangles count twice, which makes the area check catch a fan that folds over
// itself. Fewer than three points give 0.
float Area(const std::vector<Vector2>& fan)
{
    float area = 0.0f;
    for (size_t i = 2; i < fan.size(); ++i) {
        Vector2 a = fan[i - 1] - fan[0], b = fan[i] - fan[0];
        area += std::fabs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

// A point is in a triangle when its three edge tests do not have mixed signs. That holds for both
// windings, and a point exactly on an edge counts as inside.
bool Inside(const std::vector<Vector2>& fan, Vector2 p)
{
    for (size_t i = 2; i < fan.size(); ++i) {
        Vector2 a = fan[0], b = fan[i - 1], c = fan[i];
        auto side = [](Vector2 u, Vector2 v, Vector2 w) { return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x); };
        // The three edge tests add up to the triangle's doubled area, so with almost none their
        // signs are decided by rounding.
        if (std::fabs(side(a, b, c)) < 1e-6f) continue;  // a sliver where a corner meets a sample
        float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

struct FillCase {
    const char* name;
    Method method;
    // What the number means depends on the method. In the table, 0 is the bottom for Radial360 and
    // Radial180 but the bottom-left corner for Radial90.
    int origin;
    bool clockwise;
    float amount;
    float areaShare;   // of the square
    Vector2 shown;     // a point of the unit square that shows
    Vector2 hidden;    // one that does not
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class RadialFillCase : public ::testing::TestWithParam<FillCase> {};

// On the unit square at (10, 20), scaled by 100.
TEST_P(RadialFillCase, ShowsTheSweptPart)
{
    const FillCase& c = GetParam();
    const Rect r(10, 20, 100, 100);
    auto fan = engine::RadialFill::Fan(r, c.method, c.origin, c.amount, c.clockwise);
    ASSERT_GE(fan.size(), 3u);
    // The tolerance is 0.2% of the square, or 20 units: a quarter must measure 2500 ± 20.
    EXPECT_NEAR(Area(fan), c.areaShare * 10000.0f, 10000.0f * 0.002f);
    // Maps the unit square onto the rectangle: (0.2, 0.2) becomes (30, 40). The (2, 2) used by the
    // full cases becomes (210, 220), outside it, since a full square has no hidden point within.
    auto at = [&](Vector2 unit) { return Vector2{r.x + unit.x * r.width, r.y + unit.y * r.height}; };
    EXPECT_TRUE(Inside(fan, at(c.shown)));
    EXPECT_FALSE(Inside(fan, at(c.hidden)));
    for (const Vector2& p : fan) {
        EXPECT_GE(p.x, r.xMin() - 1e-3f);
        EXPECT_LE(p.x, r.xMax() + 1e-3f);
        EXPECT_GE(p.y, r.yMin() - 1e-3f);
        EXPECT_LE(p.y, r.yMax() + 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RadialFillCase,
    ::testing::Values(
        FillCase{"Full360", Method::Radial360, 0, true, 1.0f, 1.0f, {0.02f, 0.98f}, {2, 2}},
        // From the bottom, clockwise: down, then towards the left.
        FillCase{"Quarter360FromBottomClockwise", Method::Radial360, 0, true, 0.25f, 0.25f, {0.2f, 0.2f}, {0.8f, 0.2f}},
        FillCase{"Quarter360FromBottomCounter", Method::Radial360, 0, false, 0.25f, 0.25f, {0.8f, 0.2f}, {0.2f, 0.2f}},
        FillCase{"Half360FromTop", Method::Radial360, 2, true, 0.5f, 0.5f, {0.8f, 0.5f}, {0.2f, 0.5f}},
        FillCase{"Half90FromBottomLeft", Method::Radial90, 0, true, 0.5f, 0.5f, {0.1f, 0.9f}, {0.9f, 0.1f}},
        FillCase{"Half90FromBottomLeftCounter", Method::Radial90, 0, false, 0.5f, 0.5f, {0.9f, 0.1f}, {0.1f, 0.9f}},
        FillCase{"Full90FromTopRight", Method::Radial90, 2, true, 1.0f, 1.0f, {0.02f, 0.02f}, {2, 2}},
        FillCase{"Half180FromBottom", Method::Radial180, 0, true, 0.5f, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        FillCase{"Half180FromLeftCounter", Method::Radial180, 1, false, 0.5f, 0.5f, {0.5f, 0.2f}, {0.5f, 0.8f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RadialFill, NothingToShow)
{
    // No amount and no width both give an empty fan, not a degenerate one.
    EXPECT_TRUE(engine::RadialFill::Fan(Rect(0, 0, 10, 10), Method::Radial360, 0, 0.0f, true).empty());
    EXPECT_TRUE(engine::RadialFill::Fan(Rect(0, 0, 0, 10), Method::Radial360, 0, 1.0f, true).empty());
}

}  // namespace
