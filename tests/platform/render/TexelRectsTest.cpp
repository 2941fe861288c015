/*
 * Feeds lists of rectangles one at a time into a TexelRects and checks the few it keeps. Each
 * table row holds the input and the exact result, and one loop tests it in two stages: nothing
 * that was added may be lost, then the kept list must match in number, order and edges.
 */
#include "platform/render/TexelRects.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::TexelRects;
using TexelRect = TexelRects::Rect;

// Shared edges count as inside, so two rectangles that are each inside the other are equal; the
// last check of the test relies on that.
bool Inside(const TexelRect& a, const TexelRect& b) { return a.x0 >= b.x0 && a.y0 >= b.y0 && a.x1 <= b.x1 && a.y1 <= b.y1; }

struct Case {
    const char* what;
    std::vector<TexelRect> added;
    std::vector<TexelRect> expected;
};

// In the last row the fifth rectangle makes the first and third join, wasting 300 - 200 = 100
// texels. The sixth then joins the second, wasting 400 - 200 = 200, where the second with the
// fourth would waste 600 - 200 = 400.
const Case kCases[] = {
    {"nothing", {}, {}},
    {"an empty rectangle adds nothing", {{5, 5, 5, 9}}, {}},
    {"up to four are kept apart", {{0, 0, 10, 10}, {100, 0, 110, 10}, {0, 100, 10, 110}, {100, 100, 110, 110}},
     {{0, 0, 10, 10}, {100, 0, 110, 10}, {0, 100, 10, 110}, {100, 100, 110, 110}}},
    {"a fifth joins its nearest, not the far corners",
     {{0, 0, 10, 10}, {100, 0, 110, 10}, {0, 100, 10, 110}, {100, 100, 110, 110}, {12, 0, 20, 10}},
     {{0, 0, 20, 10}, {100, 0, 110, 10}, {0, 100, 10, 110}, {100, 100, 110, 110}}},
    {"an overlapping one joins what it overlaps, though another lies as near",
     {{0, 0, 10, 10}, {100, 0, 110, 10}, {0, 100, 10, 110}, {100, 100, 110, 110}, {92, 95, 105, 105}},
     {{0, 0, 10, 10}, {100, 0, 110, 10}, {0, 100, 10, 110}, {92, 95, 110, 110}}},
    {"six: each one past four joins the pair that wastes least",
     {{0, 0, 10, 10}, {500, 500, 510, 510}, {20, 0, 30, 10}, {510, 520, 520, 530}, {0, 20, 10, 30}, {530, 500, 540, 510}},
     {{0, 0, 30, 10}, {500, 500, 540, 510}, {510, 520, 520, 530}, {0, 20, 10, 30}}},
};

TEST(TexelRects, AFewRectanglesCoverEverythingAddedWithLittleToSpare)
{
    for (const Case& c : kCases) {
        TexelRects rects;
        for (const TexelRect& r : c.added) rects.Add(r);
        const std::vector<TexelRect>& kept = rects.rects();
        EXPECT_LE(kept.size(), static_cast<std::size_t>(TexelRects::kMost)) << c.what;
        for (const TexelRect& r : c.added) {
            if (r.empty()) continue;
            bool covered = false;
            for (const TexelRect& k : kept) covered = covered || Inside(r, k);
            EXPECT_TRUE(covered) << c.what << ": " << r.x0 << "," << r.y0;
        }
        // Fatal, because the loop below indexes both lists up to kept.size().
        ASSERT_EQ(kept.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < kept.size(); ++i)
            EXPECT_TRUE(Inside(kept[i], c.expected[i]) && Inside(c.expected[i], kept[i]))
                << c.what << ", rectangle " << i << ": " << kept[i].x0 << "," << kept[i].y0 << " " << kept[i].x1 << ","
                << kept[i].y1;
    }
}

}  // namespace
