#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/anim/UnitDraw.h"

using namespace engine;

namespace {

// Hands out the given values in turn, as a 32-bit engine.
class ScriptedEngine {
public:
    using result_type = std::uint32_t;
    explicit ScriptedEngine(std::vector<std::uint32_t> values) : values_(std::move(values)) {}
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xFFFFFFFFu; }
    result_type operator()() { return values_[next_++ % values_.size()]; }

private:
    std::vector<std::uint32_t> values_;
    std::size_t next_ = 0;
};

TEST(UnitDraw, GivesTheStandardCanonicalFloatForEveryKindOfDraw)
{
    // Zero, the smallest steps, values about where float rounding changes
    // its step, and the top values that round up to 1.
    const std::vector<std::uint32_t> draws = {0u,          1u,          2u,          0x00FFFFFFu, 0x01000001u,
                                              0x7FFFFFFFu, 0x80000000u, 0x80000080u, 0xFFFFFF7Fu, 0xFFFFFF80u,
                                              0xFFFFFFFEu, 0xFFFFFFFFu};
    ScriptedEngine ours(draws);
    ScriptedEngine standard(draws);
    for (std::uint32_t draw : draws) {
        const float expected = std::generate_canonical<float, 24>(standard);
        const float got = UnitDraw(ours);
        EXPECT_EQ(expected, got) << draw;
        EXPECT_LT(got, 1.0f) << draw;
    }
}

TEST(UnitDraw, SpreadsAsTheStandardDistributionOverAMersenneTwister)
{
    std::mt19937 ours(7);
    std::mt19937 standard(7);
    std::uniform_real_distribution<float> spread(-0.5f, 0.5f);
    int differing = 0;
    for (int i = 0; i < 200'000; ++i)
        if (spread(standard) != UnitDraw(ours) * (0.5f - -0.5f) + -0.5f) ++differing;
    EXPECT_EQ(0, differing);
    EXPECT_EQ(standard(), ours());  // still in step
}

}  // namespace
