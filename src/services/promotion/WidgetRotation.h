#pragma once
// The rotation the promotion widgets share: move a class-wide counter on to
// the next entry, skipping to the first entry whose game is not installed
// when the next one's is.
#include <optional>
#include <string>
#include <vector>

namespace WidgetRotation {

// Advances `sequence` over entries with these package ids (empty: no
// installed check) and returns the index to show, or nothing when the list is
// empty or every entry that could stand in is installed.
std::optional<int> Advance(int& sequence, const std::vector<std::string>& packageIds);

}  // namespace WidgetRotation
