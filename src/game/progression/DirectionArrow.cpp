/*
 * Switches one arrow by its role index, ignoring out-of-range indexes and empty slots.
 */
#include "game/progression/DirectionArrow.h"

void DirectionArrow::Show(int index, bool on) const
{
    if (index < 0 || index >= static_cast<int>(Arrows.size())) return;
    if (const auto& arrow = Arrows[static_cast<size_t>(index)]) arrow->SetActive(on);
}
