#pragma once
// A screen-space overlay the UI below it is drawn on. Canvases draw in
// ascending `sortingOrder`; within one, later objects in the hierarchy draw
// over earlier ones. A canvas inside another belongs to it, unless it
// overrides sorting. A reference resolution scales the whole canvas with the
// screen so a layout made for one size fits any other.
#include "platform/ui/UIPart.h"
#include "platform/core/Vector2.h"

namespace engine {

class Canvas final : public UIPart {
public:
    int sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int v);
    // A nested canvas with its own place in the drawing order.
    bool overrideSorting() const { return overrideSorting_; }
    void set_overrideSorting(bool v);

    // Zero (the default) keeps one canvas unit per `scaleFactor` pixels.
    Vector2 referenceResolution() const { return referenceResolution_; }
    void set_referenceResolution(Vector2 v);
    // With a reference resolution: 0 matches the screen width, 1 its height.
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void set_matchWidthOrHeight(float v);
    // Pixels per canvas unit: from the reference resolution when set, else as
    // set here (default 1). Nested canvases use their root's.
    float scaleFactor() const;
    void set_scaleFactor(float v);

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Whether this canvas starts a group of its own in the drawing order.
    bool isSortingRoot() const { return overrideSorting_ || isRootCanvas(); }

    void Awake() override;

private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    Vector2 referenceResolution_{};
    float matchWidthOrHeight_ = 0.0f;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
