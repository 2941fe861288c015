#include "services/promotion/WidgetRotation.h"

#include "adapi/AdConstants.h"

namespace WidgetRotation {

std::optional<int> Advance(int& sequence, const std::vector<std::string>& packageIds)
{
    const int count = static_cast<int>(packageIds.size());
    if (count == 0) return std::nullopt;
    // Counters are shared by widgets whose lists differ in length, so one may
    // stand past this list's end: that wraps like the last index.
    sequence = sequence + 1 >= count ? 0 : sequence + 1;
    const std::string& next = packageIds[static_cast<size_t>(sequence)];
    if (next.empty() || !AdConstants::IsCurrentPackageAvailable(next)) return sequence;
    for (int i = 0; i < count; ++i) {
        const std::string& id = packageIds[static_cast<size_t>(i)];
        if (!id.empty() && !AdConstants::IsCurrentPackageAvailable(id)) {
            sequence = i;
            return sequence;
        }
    }
    return std::nullopt;
}

}  // namespace WidgetRotation
