#pragma once
// The game's random numbers, seeded per engine so headless runs repeat.
#include <cstdint>
#include <random>

namespace engine {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : gen_(seed) {}
    void InitState(std::uint64_t seed) { gen_.seed(seed); }
    // Integer in [minInclusive, maxExclusive); min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [min, max].
    float Range(float min, float max);
    float value();

private:
    std::mt19937_64 gen_;
};

namespace Random {
int Range(int minInclusive, int maxExclusive);
float Range(float min, float max);
float value();
void InitState(std::uint64_t seed);
}  // namespace Random

}  // namespace engine
