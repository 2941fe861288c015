/*
 * Covers the added rectangles with a bounded list: Add appends, then joins pairs until at most
 * kMost remain.
 */
#include "platform/render/TexelRects.h"

#include <algorithm>
#include <cstddef>

namespace engine {

TexelRects::Rect TexelRects::Rect::Join(const Rect& o) const
{
    // An empty rectangle gives way to the other; its corners, 0 by default, could otherwise
    // stretch the result to the origin.
    if (o.empty()) return *this;
    if (empty()) return o;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

void TexelRects::Add(const Rect& r)
{
    if (r.empty()) return;
    rects_.push_back(r);
    while (rects_.size() > static_cast<std::size_t>(kMost)) {
        std::size_t bestA = 0, bestB = 1;
        long long bestWaste = -1;
        for (std::size_t a = 0; a < rects_.size(); ++a)
            for (std::size_t b = a + 1; b < rects_.size(); ++b) {
                const long long waste = rects_[a].Join(rects_[b]).area() - rects_[a].area() - rects_[b].area();
                if (bestWaste < 0 || waste < bestWaste) bestWaste = waste, bestA = a, bestB = b;
            }
        rects_[bestA] = rects_[bestA].Join(rects_[bestB]);
        // b starts after a, so bestB is above bestA and erasing it leaves the joined rectangle in
        // place.
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
}

}  // namespace engine
