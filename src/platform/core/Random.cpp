/*
 * Draws numbers from one seeded generator, so the order of calls decides what each caller gets.
 * The Random functions use the current engine's source and need an engine to exist.
 */
#include "platform/core/Random.h"

#include "platform/core/Engine.h"

namespace engine {

int RandomSource::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(gen_);
}

float RandomSource::Range(float min, float max)
{
    if (max <= min) return min;
    std::uniform_real_distribution<float> d(min, max);
    return d(gen_);
}

float RandomSource::value() { return Range(0.0f, 1.0f); }

namespace Random {
int Range(int minInclusive, int maxExclusive) { return Engine::current().random().Range(minInclusive, maxExclusive); }
float Range(float min, float max) { return Engine::current().random().Range(min, max); }
float value() { return Engine::current().random().value(); }
void InitState(std::uint64_t seed) { Engine::current().random().InitState(seed); }
}  // namespace Random

}  // namespace engine
