/*
 * Turns sampled mouse and touch input into handler calls on UI objects. FrameBegin picks either
 * the touches or the mouse, and each pointer keeps a PointerState between frames that Move, Press
 * and Release update, in that order when they fall in one frame. They find the object under the
 * point with RaycastTop, climb to the one that takes the event with HandlerAbove, and call its
 * handlers through Execute. The state holds objects as Ref, and Sync copies them into the event
 * data before handlers read it.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UICollect.h"
#include "platform/ui/UIRevision.h"

namespace engine {

namespace {

// Disabled behaviours and objects being torn down hear nothing.
template <class I>
std::vector<I*> HandlersOn(GameObject* go)
{
    // Handlers are gathered before the first one is called, so a handler that adds components does
    // not disturb the walk over the component list.
    std::vector<I*> out;
    if (!go || !go->alive() || !go->activeInHierarchy()) return out;
    for (const auto& c : go->components()) {
        auto* b = ComponentAs<Behaviour>(c.get());
        auto* h = ComponentAs<I>(c.get());
        if (h && b && b->alive() && b->isActiveAndEnabled()) out.push_back(h);
    }
    return out;
}

// The first object from `go` upwards that handles events of kind I.
template <class I>
GameObject* HandlerAbove(GameObject* go)
{
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (!HandlersOn<I>(t->gameObject()).empty()) return t->gameObject();
    return nullptr;
}

// Reaches this one object only; bubbling is the caller's job, done beforehand with HandlerAbove.
template <class I, class Fn>
void Execute(GameObject* go, Fn&& fn)
{
    for (I* h : HandlersOn<I>(go)) fn(*h);
}

// Whether an object that caught the pointer may act on it.
bool Acts(GameObject* go) { return go && CanvasGroup::Effective(go).interactable; }

GameObject* SelectableAbove(GameObject* go)
{
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (auto* s = t->gameObject()->GetComponent<Selectable>(); s && s->isActiveAndEnabled()) return t->gameObject();
    return nullptr;
}

bool Contains(const std::vector<Ref<GameObject>>& list, const GameObject* go)
{
    return std::any_of(list.begin(), list.end(), [go](const Ref<GameObject>& r) { return r.get() == go; });
}

}  // namespace

EventSystem& EventSystem::current() { return Engine::current().GetSystem<EventSystem>(); }

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 point) const
{
    std::vector<RaycastResult> out;
    auto canvases = CollectUI();
    // Both walks run backwards because the lists are in drawing order, so what is drawn last comes
    // out first.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        for (auto g = c->graphics.rbegin(); g != c->graphics.rend(); ++g) {
            if (!g->graphic->raycastTarget() || !g->group.blocksRaycasts) continue;
            if (!g->screenRect.Contains(point)) continue;
            // A graphic cut off by a clip is hit only where it still shows, even if its own
            // rectangle reaches further.
            if (g->clipped && !g->clipRect.Contains(point)) continue;
            out.push_back({g->graphic->gameObject(), g->graphic, c->canvas});
        }
    }
    return out;
}

Graphic* EventSystem::Topmost(Vector2 point) const
{
    std::vector<Canvas*> roots = UISortingRoots();
    // Read before the search, so that a change made while searching leaves an older number in the
    // record and the next call searches again.
    const std::uint64_t revision = UIRevision::current();
    LastHit& last = lastHit_;
    // The kept answer counts only if the point, revision, screen size, list of roots and trail all
    // still match. The point is compared bit by bit, so 0 and -0 differ, which merely costs a new
    // search.
    if (last.kept && std::memcmp(&point, &last.point, sizeof point) == 0 && last.revision == revision &&
        last.screenWidth == Screen::width() && last.screenHeight == Screen::height() && last.roots == roots &&
        last.trail.Holds())
        return last.graphic;
    last.trail.Clear();
    last.graphic = TopmostUnder(point, roots, &last.trail).graphic;
    last.kept = true;
    last.point = point;
    last.revision = revision;
    last.screenWidth = Screen::width();
    last.screenHeight = Screen::height();
    last.roots = std::move(roots);
    return last.graphic;
}

GameObject* EventSystem::RaycastTop(Vector2 point) const
{
    Graphic* top = Topmost(point);
    return top ? top->gameObject() : nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    if (pointerId == PointerEventData::kMousePointer) {
        if (!Input::mousePresent()) return false;
        Vector3 m = Input::mousePosition();
        return RaycastTop({m.x, m.y}) != nullptr;
    }
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        if (t.fingerId == pointerId) return RaycastTop(t.position) != nullptr;
    }
    // A finger id that is not among the current touches is over nothing.
    return false;
}

bool EventSystem::IsPointerOverGameObject() const
{
    if (IsPointerOverGameObject(PointerEventData::kMousePointer)) return true;
    for (int i = 0; i < Input::touchCount(); ++i)
        if (IsPointerOverGameObject(Input::GetTouch(i).fingerId)) return true;
    return false;
}

void EventSystem::SetSelectedGameObject(GameObject* go)
{
    if (selected_.get() == go) return;
    GameObject* old = selected_.get();
    // Stored before the callbacks run, so code called from OnDeselect already sees the new
    // selection.
    selected_ = go;
    if (old)
        for (Selectable* s : old->GetComponents<Selectable>()) s->OnDeselect();
    // OnDeselect may have selected something else in the meantime; then this object is no longer
    // the selection and must not be told that it is.
    if (go && selected_.get() == go)
        for (Selectable* s : go->GetComponents<Selectable>()) s->OnSelect();
}

namespace {

// A touch the mouse stands in for is the mouse itself to the interface.
bool IsFinger(const Touch& t) { return t.fingerId != Touch::kMouseFingerId; }

bool AnyFinger()
{
    for (int i = 0; i < Input::touchCount(); ++i)
        if (IsFinger(Input::GetTouch(i))) return true;
    return false;
}

}  // namespace

// One finger on the screen is enough to leave the mouse unprocessed for the frame.
void EventSystem::FrameBegin()
{
    if (AnyFinger())
        ProcessTouches();
    else
        ProcessMouse();
}

void EventSystem::ProcessMouse()
{
    // A mouse that never reported itself is over nothing; without one, no search runs at all.
    if (!Input::mousePresent()) return;
    PointerState& p = pointers_[PointerEventData::kMousePointer];
    p.data.pointerId = PointerEventData::kMousePointer;
    Vector3 m = Input::mousePosition();
    Vector2 pos{m.x, m.y};
    // Moving first brings hover and position up to date. A button that went down and up within one
    // frame then still gets both calls, and so can click.
    Move(p, pos);
    if (Input::GetMouseButtonDown(0)) Press(p, pos);
    // Without a press seen here there is nothing to release.
    if (Input::GetMouseButtonUp(0) && p.down) Release(p, pos, false);
}

void EventSystem::ProcessTouches()
{
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        if (!IsFinger(t)) continue;
        PointerState& p = pointers_[t.fingerId];
        p.data.pointerId = t.fingerId;
        switch (t.phase) {
        case TouchPhase::Began:
            // Set ahead of Move so that a new touch starts with a zero delta instead of a jump
            // from the default position. As the pointer is not down yet, that Move hovers nothing;
            // hovering begins with the touch's next phase.
            p.data.position = t.position;
            Move(p, t.position);
            Press(p, t.position);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            Move(p, t.position);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            Move(p, t.position);
            if (p.down) Release(p, t.position, t.phase == TouchPhase::Canceled);
            ClearHover(p);
            // The state goes last, since `p` refers into the map and is invalid from here on. A
            // later touch with the same id starts afresh.
            pointers_.erase(t.fingerId);
            break;
        }
    }
}

// Must run after a change to the Refs and before handlers get the data, which otherwise would
// carry the pointers of an earlier event.
void EventSystem::Sync(PointerState& p)
{
    p.data.pointerPress = p.press.get();
    p.data.rawPointerPress = p.rawPress.get();
    p.data.pointerDrag = p.drag.get();
    p.data.pointerEnter = p.hovered.empty() ? nullptr : p.hovered.front().get();
}

void EventSystem::Press(PointerState& p, Vector2 position)
{
    GameObject* hit = RaycastTop(position);
    p.down = true;
    p.data.position = position;
    p.data.pressPosition = position;
    p.data.delta = {};
    p.data.dragging = false;
    p.data.eligibleForClick = true;
    p.data.useDragThreshold = true;
    p.rawPress = hit;

    // A press away from the selected control takes the selection (and an input field's focus) away.
    if (SelectableAbove(hit) != selected_.get()) SetSelectedGameObject(nullptr);

    GameObject* down = HandlerAbove<IPointerDownHandler>(hit);
    // An object that handles the press wins over one that only handles clicks, even if the latter
    // is nearer to the hit.
    p.press = down ? down : HandlerAbove<IPointerClickHandler>(hit);
    // Looked up apart from the press, so the two can differ: pressing a button inside a draggable
    // list makes the button the press and the list the drag.
    p.drag = HandlerAbove<IDragHandler>(hit);
    Sync(p);
    if (down && Acts(down)) Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
    if (GameObject* drag = p.drag.get(); drag && Acts(drag))
        Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) {
            h.OnInitializePotentialDrag(p.data);
        });
}

void EventSystem::Move(PointerState& p, Vector2 position)
{
    p.data.delta = position - p.data.position;
    p.data.position = position;
    // Touches only hover while they are down; the mouse always does.
    bool hovers = p.data.pointerId == PointerEventData::kMousePointer || p.down;
    UpdateHover(p, hovers ? RaycastTop(position) : nullptr);
    if (!p.down) return;

    GameObject* drag = p.drag.get();
    if (!drag) return;
    if (!p.data.dragging) {
        Vector2 moved = position - p.data.pressPosition;
        // Squares are compared to avoid a root. With the default threshold of 10, a move of (6, 8)
        // gives 100 and starts the drag, while (6, 7) gives 85 and does not.
        bool far = !p.data.useDragThreshold || moved.sqrMagnitude() >= pixelDragThreshold_ * pixelDragThreshold_;
        // Even with the threshold switched off, a pointer that has not left its press point starts
        // no drag.
        if (!far || moved.sqrMagnitude() == 0.0f || !Acts(drag)) return;
        Sync(p);
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p.data); });
        p.data.dragging = true;
        // Another object takes the drag: the pressed one is let go and will not be clicked.
        if (GameObject* pressed = p.press.get(); pressed && pressed != drag) {
            Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
            p.data.eligibleForClick = false;
            // With the press cleared, Release sends no second pointer-up and no click to this
            // object.
            p.press = nullptr;
            p.rawPress = nullptr;
        }
    }
    // The drag object is read from its Ref again because the begin-drag and pointer-up handlers
    // may just have run. The frame that starts a drag also delivers its first OnDrag.
    if (p.data.delta.sqrMagnitude() > 0.0f && p.drag && Acts(p.drag.get())) {
        Sync(p);
        Execute<IDragHandler>(p.drag.get(), [&](IDragHandler& h) { h.OnDrag(p.data); });
    }
}

void EventSystem::Release(PointerState& p, Vector2 position, bool canceled)
{
    p.data.position = position;
    GameObject* hit = RaycastTop(position);
    Sync(p);
    // The press always hears its release, so a held control cannot stick down.
    if (GameObject* pressed = p.press.get()) {
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
        // Searched from the release point, so letting go over a different object finds another
        // target and gives no click. A child of the pressed object still counts if it handles no
        // clicks itself.
        GameObject* clickTarget = HandlerAbove<IPointerClickHandler>(hit);
        if (!canceled && p.data.eligibleForClick && clickTarget == pressed && Acts(pressed))
            Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
    }
    // The group's interactable switch is not asked here, so a drag that has begun gets its end
    // even if the group was locked midway.
    if (GameObject* drag = p.drag.get(); drag && p.data.dragging)
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
    p.down = false;
    p.data.dragging = false;
    p.data.eligibleForClick = false;
    p.press = nullptr;
    p.rawPress = nullptr;
    p.drag = nullptr;
    Sync(p);
}

void EventSystem::UpdateHover(PointerState& p, GameObject* hit)
{
    // Comparing the innermost object is enough for the usual frame in which the pointer stays
    // where it was.
    if (!p.hovered.empty() && p.hovered.front().get() == hit) return;
    std::vector<Ref<GameObject>> now;
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) now.emplace_back(t->gameObject());
    // Only the difference between the two chains is told. Going from button A to button B in the
    // same panel exits A and enters B, while the panel, present in both, hears nothing. Exits run
    // from the innermost object outwards, enters from the outermost inwards.
    auto before = std::move(p.hovered);
    p.hovered = now;
    Sync(p);
    for (const auto& old : before)
        if (old && !Contains(now, old.get()))
            Execute<IPointerExitHandler>(old.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (*it && !Contains(before, it->get()))
            Execute<IPointerEnterHandler>(it->get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
}

void EventSystem::ClearHover(PointerState& p) { UpdateHover(p, nullptr); }

}  // namespace engine
