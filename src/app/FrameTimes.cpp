/*
 * Keeps the latest kKept frame times in a ring and reports their median, while the count covers
 * every frame added.
 */
#include "app/FrameTimes.h"

#include <algorithm>
#include <cstdio>

namespace app {

void FrameTimes::Add(double seconds)
{
    ++count_;
    if (latest_.size() < kKept) {
        latest_.push_back(seconds);
        return;
    }
    // Once the ring is full, next_ is the place of the oldest time.
    latest_[next_] = seconds;
    next_ = (next_ + 1) % kKept;
}

double FrameTimes::MedianSeconds() const
{
    if (latest_.empty()) return 0.0;
    // nth_element reorders its range, and latest_ must keep its ring order.
    std::vector<double> sorted = latest_;
    // With 4 times the index is 2, the upper of the two middle ones.
    auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    return *middle;
}

std::string FrameTimes::Summary() const
{
    const double ms = MedianSeconds() * 1000.0;
    char text[128];
    std::snprintf(text, sizeof text, "window: %lld frames, median frame time %.1f ms (%.0f fps)", count_, ms,
                  ms > 0.0 ? 1000.0 / ms : 0.0);
    return text;
}

}  // namespace app
