#pragma once
// A few rectangles of texels that together cover every rectangle added: the
// parts of the shadow map a frame's moving casters fall on. Past kMost, the
// two rectangles whose joining wastes the fewest texels become one, so a
// handful of copies restores what the casters covered without copying the
// empty ground between them.
#include <vector>

namespace engine {

class TexelRects {
public:
    static constexpr int kMost = 4;

    // x0..x1 × y0..y1, the ends excluded.
    struct Rect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
        // The smallest rectangle holding both.
        Rect Join(const Rect& o) const;
    };

    void Add(const Rect& r);
    void Clear() { rects_.clear(); }
    const std::vector<Rect>& rects() const { return rects_; }

private:
    std::vector<Rect> rects_;
};

}  // namespace engine
