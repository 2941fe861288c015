/*
 * Checks the median, summary text and total count of recorded frame times.
 */
#include "app/FrameTimes.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameTimes, MedianOfTheLatestFrames)
{
    app::FrameTimes times;
    EXPECT_EQ(times.MedianSeconds(), 0.0);
    // Added out of order: sorted, the middle one is 20 ms, and 1 / 0.020 gives 50 fps.
    for (double s : {0.030, 0.010, 0.020}) times.Add(s);
    EXPECT_DOUBLE_EQ(times.MedianSeconds(), 0.020);
    EXPECT_EQ(times.Summary(), "window: 3 frames, median frame time 20.0 ms (50 fps)");

    // Slow start-up frames leave the figure once enough later ones came.
    for (std::size_t i = 0; i < app::FrameTimes::kKept; ++i) times.Add(0.005);
    EXPECT_DOUBLE_EQ(times.MedianSeconds(), 0.005);
    // The count includes the three frames no longer kept.
    EXPECT_EQ(times.count(), static_cast<long long>(app::FrameTimes::kKept) + 3);
}

}  // namespace
