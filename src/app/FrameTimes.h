#pragma once
// How long a window's frames took to make (input, game, drawing, showing;
// not the wait for the next frame): a count and the median of the latest ones.
#include <cstddef>
#include <string>
#include <vector>

namespace app {

class FrameTimes {
public:
    static constexpr std::size_t kKept = 1000;

    void Add(double seconds);
    long long count() const { return count_; }
    // Of the latest kKept frames; 0 before the first.
    double MedianSeconds() const;
    // "window: N frames, median frame time M ms (F fps)".
    std::string Summary() const;

private:
    std::vector<double> latest_;
    std::size_t next_ = 0;
    long long count_ = 0;
};

}  // namespace app
