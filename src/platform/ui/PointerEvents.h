#pragma once
// What the event system tells UI objects about a pointer (the mouse or one
// touch), and the handler interfaces a component implements to hear it.
// An event goes to the first object, from the one hit upwards, that carries
// an enabled handler of its kind.
#include "platform/core/Vector2.h"

namespace engine {

class GameObject;

struct PointerEventData {
    static constexpr int kMousePointer = -1;

    int pointerId = kMousePointer;  // -1 the mouse, else the touch's finger id
    Vector2 position;               // pixels, origin bottom-left
    Vector2 delta;                  // movement since the last event of this pointer
    Vector2 pressPosition;
    GameObject* pointerEnter = nullptr;     // object under the pointer
    GameObject* pointerPress = nullptr;     // object that took the press
    GameObject* rawPointerPress = nullptr;  // object hit by the press
    GameObject* pointerDrag = nullptr;      // object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    // A drag handler may clear this to start dragging at the first movement.
    bool useDragThreshold = true;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

// Sent to the object that took the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

// Press and release on the same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

// At the press, before any drag: the place to switch the drag threshold off.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

// Receiving drags is what makes an object draggable.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

}  // namespace engine
