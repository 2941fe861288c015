/*
 * Forwards each pointer callback EventSystem makes on this object to the scene event of the same
 * kind, keeping no state of its own.
 */
#pragma once
// Turns the pointer events of its object into scene events, for controls that
// act while held (pointer down/up) and for drag pads bound in a scene.
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

// Implementing an interface is what makes HandlerAbove stop here, whether or not its event has
// listeners. On a child of a draggable list, this component therefore takes the drag away from the
// list even if only `pointerDown` is bound. Enter and exit are not taken from ancestors, as hover
// reaches the whole chain.
class EventTrigger final : public Behaviour,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
public:
    using Event = SceneEvent<const PointerEventData&>;
    Event pointerDown;
    Event pointerUp;
    Event pointerClick;
    Event pointerEnter;
    Event pointerExit;
    Event beginDrag;
    Event drag;
    Event endDrag;

    // Listeners receive the pointer's live record, which EventSystem rewrites as the pointer moves
    // on; copy whatever is needed later.
    void OnPointerDown(PointerEventData& data) override { pointerDown.Invoke(data); }
    void OnPointerUp(PointerEventData& data) override { pointerUp.Invoke(data); }
    void OnPointerClick(PointerEventData& data) override { pointerClick.Invoke(data); }
    void OnPointerEnter(PointerEventData& data) override { pointerEnter.Invoke(data); }
    void OnPointerExit(PointerEventData& data) override { pointerExit.Invoke(data); }
    void OnBeginDrag(PointerEventData& data) override { beginDrag.Invoke(data); }
    void OnDrag(PointerEventData& data) override { drag.Invoke(data); }
    void OnEndDrag(PointerEventData& data) override { endDrag.Invoke(data); }
};

}  // namespace engine
