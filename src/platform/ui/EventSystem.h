#pragma once
// Routes the pointer to the UI. Each frame, right after input is sampled, a
// press, move or release of the mouse (button 0) or of each touch goes to the
// topmost UI graphic under it that is active, is a raycast target and is not
// let through by a canvas group: highest canvas sorting order first, then the
// object drawn last. The event then bubbles up to the first object handling
// it. Objects in a non-interactable group catch the pointer without acting. A
// click is a press and a release on the same object; a drag that another
// object takes over cancels the click. Until the mouse first moves or
// presses, it is nowhere: it hovers and covers nothing.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIHitTrail.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

class EventSystem final : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::UiEvents;

    // The running engine's event system (created on first use).
    static EventSystem& current();

    // The UI graphics under a screen point (pixels, origin bottom-left), topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // The topmost one's object, or null.
    GameObject* RaycastTop(Vector2 screenPoint) const;

    // Whether the mouse or any current touch is over the UI, so gameplay can
    // ignore presses meant for it.
    bool IsPointerOverGameObject() const;
    // The same for one pointer: -1 the mouse, else a touch's finger id.
    bool IsPointerOverGameObject(int pointerId) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the old object and selects the new one (input fields take focus this way).
    void SetSelectedGameObject(GameObject* go);

    // Pixels a pointer must move from its press before a drag starts.
    float pixelDragThreshold() const { return pixelDragThreshold_; }
    void set_pixelDragThreshold(float v) { pixelDragThreshold_ = v; }

    void FrameBegin() override;

private:
    struct PointerState {
        PointerEventData data;
        bool down = false;
        Ref<GameObject> press, rawPress, drag;
        std::vector<Ref<GameObject>> hovered;  // the object under the pointer and its ancestors
    };

    // The topmost graphic under a point; the last answer while nothing it
    // depends on changed, which for a pointer held still is most frames.
    Graphic* Topmost(Vector2 point) const;
    void ProcessMouse();
    void ProcessTouches();
    void Press(PointerState& p, Vector2 position);
    void Move(PointerState& p, Vector2 position);
    void Release(PointerState& p, Vector2 position, bool canceled);
    void UpdateHover(PointerState& p, GameObject* hit);
    void ClearHover(PointerState& p);
    static void Sync(PointerState& p);

    struct LastHit {
        bool kept = false;
        Vector2 point;
        std::uint64_t revision = 0;
        int screenWidth = 0, screenHeight = 0;
        std::vector<Canvas*> roots;
        UIHitTrail trail;
        Graphic* graphic = nullptr;
    };

    mutable LastHit lastHit_;
    std::map<int, PointerState> pointers_;
    Ref<GameObject> selected_;
    float pixelDragThreshold_ = 10.0f;
};

}  // namespace engine
