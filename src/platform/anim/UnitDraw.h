#pragma once
// A float in [0, 1) from one draw of a 32-bit engine: the numbers
// std::generate_canonical<float, 24> gives for such an engine (one draw
// scaled by 2^-32, a result that rounds up to 1 replaced by the float just
// below it), without the logarithms it takes on every call to find how many
// draws it needs.
#include <cstdint>
#include <limits>

namespace engine {

template <class Engine>
float UnitDraw(Engine& engine)
{
    static_assert(Engine::min() == 0 && Engine::max() == std::numeric_limits<std::uint32_t>::max(),
                  "one draw must give 32 random bits");
    constexpr float kBelowOne = 1.0f - std::numeric_limits<float>::epsilon() / 2.0f;
    const float u = static_cast<float>(engine()) * 0x1p-32f;
    return u < 1.0f ? u : kBelowOne;
}

}  // namespace engine
