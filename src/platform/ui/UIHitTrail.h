#pragma once
// The objects one search for the topmost graphic under the pointer walked,
// as it found them. While each is alive with the same parent and children,
// and, where a raycast target lies at or below it, the same position, scale
// and rectangle, and the UI saw no other edit (UIRevision), the same search
// finds the same graphic.
#include <cstddef>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"

namespace engine {

class RectTransform;

class UIHitTrail {
public:
    void Clear();
    // `t` (with `rect`, its RectTransform or null) as the search read it,
    // with its list of children when it walked them; returns its step.
    std::size_t Note(const Transform* t, const RectTransform* rect, bool withChildren);
    // No raycast target lies at or below that step's object: where it lies
    // cannot change what is hit.
    void Unplaced(std::size_t step) { steps_[step].placed = false; }
    bool Holds() const;

private:
    struct Layout {
        Vector3 localPosition, localScale;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    static Layout LayoutOf(const Transform* t, const RectTransform* rect);

    struct Step {
        Ref<Transform> transform;
        const Transform* parent = nullptr;
        const RectTransform* rect = nullptr;
        Layout layout;
        bool placed = true;
        bool withChildren = false;
        std::size_t firstChild = 0, childCount = 0;
    };
    std::vector<Step> steps_;
    std::vector<const Transform*> children_;
};

}  // namespace engine
