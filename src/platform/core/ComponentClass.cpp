/*
 * Hands out class numbers from 1 upward and grows offset rows on demand, filling gaps with
 * kUnasked.
 */
#include "platform/core/ComponentClass.h"

namespace engine {

std::uint32_t ComponentClass::Next()
{
    static std::uint32_t last = kUnknownClass;
    return ++last;
}

void ComponentClass::Learn(std::vector<std::int32_t>& row, std::uint32_t from, std::int32_t offset)
{
    if (from >= row.size()) row.resize(from + 1, kUnasked);
    row[from] = offset;
}

}  // namespace engine
