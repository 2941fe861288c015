#include "platform/core/ComponentClass.h"

namespace engine {

std::uint32_t ComponentClass::Next()
{
    static std::uint32_t last = kUnknownClass;
    return ++last;
}

void ComponentClass::Learn(std::uint32_t from, std::uint32_t to, std::int32_t offset)
{
    if (from >= offsets_.size()) offsets_.resize(from + 1);
    auto& row = offsets_[from];
    if (to >= row.size()) row.resize(to + 1, kUnasked);
    row[to] = offset;
}

}  // namespace engine
