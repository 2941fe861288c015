#pragma once
// A count of the edits to what the pointer's hit search reads of the UI
// beyond the objects it walks: raycast targets, canvas groups, canvases'
// order and scale, and those parts and rectangles made, destroyed or switched
// on or off. The event system keeps its last hit while this count, the
// pointer, the screen and the objects the search walked (UIHitTrail) stay as
// they were.
#include <cstdint>
#include <cstring>

namespace engine::UIRevision {

std::uint64_t current();
void Bump();

// Sets `field` to `value`; only a change of its bits counts as an edit.
template <class T>
void Set(T& field, T value)
{
    if (std::memcmp(&field, &value, sizeof field) == 0) return;
    field = value;
    Bump();
}

}  // namespace engine::UIRevision
