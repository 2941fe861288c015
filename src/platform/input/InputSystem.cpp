/*
 * Turns a frame's queued events into one steady snapshot that the getters answer from. Whichever
 * comes first in a new frame, FrameBegin or a getter, triggers Sample, which clears the one-frame
 * state, applies the backend's events in order, builds the touch list, runs the listeners and
 * finally steps the axes. Held keys, the pointer and the finger records carry over between frames,
 * while edges, scroll, text and fed keys start empty each time.
 */
#include "platform/input/InputSystem.h"

#include <type_traits>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

namespace {
size_t Bit(KeyCode key) { return static_cast<size_t>(key); }
}  // namespace

// Starting from the current frame count means nothing is polled until that count changes; until
// then the getters report a resting state.
InputSystem::InputSystem(Engine& engine)
    : engine_(engine), backend_(std::make_unique<ScriptedInput>()), sampledFrame_(engine.time().frameCount)
{
}

void InputSystem::SetBackend(std::unique_ptr<InputBackend> backend)
{
    backend_ = backend ? std::move(backend) : std::make_unique<ScriptedInput>();
}

ScriptedInput* InputSystem::scripted() { return dynamic_cast<ScriptedInput*>(backend_.get()); }

void InputSystem::FrameBegin() { EnsureSampled(); }

// Another module may ask for input in its own FrameBegin before ours has run;
// sampling on the first question of a frame keeps the frame consistent anyway.
void InputSystem::EnsureSampled()
{
    if (sampledFrame_ != engine_.time().frameCount) Sample();
}

void InputSystem::Sample()
{
    // Marked before any work, because a listener may call getters that come back through
    // EnsureSampled; marking it last would start the same sampling again inside itself.
    sampledFrame_ = engine_.time().frameCount;
    down_.reset();
    up_.reset();
    scroll_ = {};
    text_.clear();
    // Movement is measured from where the last frame left the pointer, so this must run before the
    // events move it.
    pointerFrameStart_ = pointer_;
    BeginTouchFrame();

    for (const InputEvent& event : backend_->Poll()) Apply(event);

    // Touches are ready and old feeds gone before the listeners run; clearing afterwards would
    // wipe what they just fed.
    BuildTouches();
    fedKeys_.reset();
    axes_.ClearFeeds();
    // On-screen controls feed first, so a key held on screen moves the key
    // axes in this same frame.
    listeners_.Invoke();
    axes_.Sample([this](KeyCode k) { return GetKey(k); }, pointer_ - pointerFrameStart_, engine_.time().unscaledDeltaTime);
}

void InputSystem::FeedKey(KeyCode key)
{
    if (key != KeyCode::None) fedKeys_.set(Bit(key));
}

void InputSystem::Apply(const InputEvent& event)
{
    std::visit(
        [this](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, KeyEvent>) {
                ApplyKey(e.key, e.down);
            } else if constexpr (std::is_same_v<E, PointerMoveEvent>) {
                mouseSeen_ = true;
                MovePointer(e.position);
            } else if constexpr (std::is_same_v<E, PointerButtonEvent>) {
                mouseSeen_ = true;
                if (e.position) MovePointer(*e.position);
                // Read before ApplyKey changes it: a repeated press or release then equals the
                // held state and starts or ends no second touch.
                const bool wasHeld = held_[Bit(MouseButtonKey(0))];
                ApplyKey(MouseButtonKey(e.button), e.down);
                if (mouseActsAsTouch_ && e.button == 0 && e.down != wasHeld)
                    ApplyTouch({Touch::kMouseFingerId, e.down ? TouchPhase::Began : TouchPhase::Ended, pointer_});
            } else if constexpr (std::is_same_v<E, ScrollEvent>) {
                scroll_ += e.delta;
            } else if constexpr (std::is_same_v<E, TouchEvent>) {
                ApplyTouch(e);
            } else {
                text_ += e.text;
            }
        },
        event);
}

void InputSystem::MovePointer(Vector2 position)
{
    // Before the first report the pointer has no place to move from: no motion, or the view would jump.
    if (!pointerKnown_) {
        pointerKnown_ = true;
        pointerFrameStart_ = position;
    }
    pointer_ = position;
    if (mouseActsAsTouch_ && held_[Bit(MouseButtonKey(0))])
        ApplyTouch({Touch::kMouseFingerId, TouchPhase::Moved, pointer_});
}

void InputSystem::ApplyKey(KeyCode key, bool down)
{
    if (key == KeyCode::None) return;
    size_t b = Bit(key);
    // Edges come from changes only, so a repeated press gives no second down edge. A press and
    // release within one frame sets both edges and leaves the key not held.
    if (down && !held_[b]) {
        held_[b] = true;
        down_[b] = true;
    } else if (!down && held_[b]) {
        held_[b] = false;
        up_[b] = true;
    }
}

InputSystem::Finger* InputSystem::FindFinger(int id)
{
    // Fingers on their way out are skipped, so an id that goes down again in the same frame gets a
    // record of its own.
    for (Finger& f : fingers_)
        if (f.id == id && !f.ending && !f.endNextFrame) return &f;
    return nullptr;
}

void InputSystem::BeginTouchFrame()
{
    // An ending finger has been shown for its one frame and goes now. Erasing comes first, because
    // the loop below turns a finger that went down and up within the last frame into an ending
    // one, and it must stay long enough for that end to be shown.
    std::erase_if(fingers_, [](const Finger& f) { return f.ending; });
    for (Finger& f : fingers_) {
        f.frameStart = f.position;
        f.began = false;
        if (f.endNextFrame) {
            f.endNextFrame = false;
            f.ending = true;
        }
    }
}

void InputSystem::ApplyTouch(const TouchEvent& e)
{
    Finger* f = FindFinger(e.fingerId);
    switch (e.phase) {
    case TouchPhase::Began:
        if (f) {
            if (e.position) f->position = *e.position;
        } else if (e.position) {
            fingers_.push_back({e.fingerId, *e.position, *e.position, true});
        } else {
            Debug::LogWarning("Input: touch " + std::to_string(e.fingerId) + " began without a position");
        }
        break;
    case TouchPhase::Moved:
        if (f && e.position) f->position = *e.position;
        break;
    case TouchPhase::Stationary:
        break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        if (!f) break;
        if (e.position) f->position = *e.position;
        f->endPhase = e.phase;
        // A touch shows one phase per frame, so an end in the same frame as its Began waits for
        // the next.
        if (f->began)
            f->endNextFrame = true;
        else
            f->ending = true;
        break;
    }
}

void InputSystem::BuildTouches()
{
    touches_.clear();
    for (const Finger& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        // A finger that began at (10, 10) and moved to (14, 10) in the same frame shows as Began
        // at (14, 10) with no movement.
        t.deltaPosition = f.began ? Vector2{} : f.position - f.frameStart;
        if (f.began)
            t.phase = TouchPhase::Began;
        else if (f.ending)
            t.phase = f.endPhase;
        else
            t.phase = t.deltaPosition.sqrMagnitude() > 0.0f ? TouchPhase::Moved : TouchPhase::Stationary;
        touches_.push_back(t);
    }
}

bool InputSystem::GetKey(KeyCode key)
{
    EnsureSampled();
    // down_ is included so that a tap pressed and released between two polls still reads as held
    // for one frame.
    return key != KeyCode::None && (held_[Bit(key)] || down_[Bit(key)] || fedKeys_[Bit(key)]);
}

bool InputSystem::GetKeyDown(KeyCode key)
{
    EnsureSampled();
    return key != KeyCode::None && down_[Bit(key)];
}

bool InputSystem::GetKeyUp(KeyCode key)
{
    EnsureSampled();
    return key != KeyCode::None && up_[Bit(key)];
}

bool InputSystem::anyKey()
{
    EnsureSampled();
    // Mouse buttons count, as they share these bits; fed keys do not.
    return held_.any() || down_.any();
}

bool InputSystem::anyKeyDown()
{
    EnsureSampled();
    return down_.any();
}

Vector3 InputSystem::mousePosition()
{
    EnsureSampled();
    return {pointer_.x, pointer_.y, 0.0f};
}

Vector2 InputSystem::mousePositionDelta()
{
    EnsureSampled();
    return pointer_ - pointerFrameStart_;
}

bool InputSystem::mousePresent()
{
    EnsureSampled();
    return mouseSeen_;
}

Vector2 InputSystem::mouseScrollDelta()
{
    EnsureSampled();
    return scroll_;
}

int InputSystem::touchCount()
{
    EnsureSampled();
    return static_cast<int>(touches_.size());
}

Touch InputSystem::GetTouch(int index)
{
    EnsureSampled();
    if (index < 0 || index >= static_cast<int>(touches_.size())) {
        Debug::LogError("Input.GetTouch: index " + std::to_string(index) + " is out of range (" +
                        std::to_string(touches_.size()) + " touches)");
        return {};
    }
    return touches_[static_cast<size_t>(index)];
}

const std::vector<Touch>& InputSystem::touches()
{
    // The list is rebuilt in place by the next sampling, so copy it to keep it longer.
    EnsureSampled();
    return touches_;
}

float InputSystem::GetAxis(const std::string& name) { return ReadAxis(name, false); }

float InputSystem::GetAxisRaw(const std::string& name) { return ReadAxis(name, true); }

float InputSystem::ReadAxis(const std::string& name, bool raw)
{
    EnsureSampled();
    if (auto v = axes_.Get(name, raw)) return *v;
    // insert reports true only for a new name, so an unknown axis read every frame warns once.
    if (warnedAxes_.insert(name).second) Debug::LogWarning("Input: axis \"" + name + "\" is not set up");
    return 0.0f;
}

const std::string& InputSystem::inputString()
{
    EnsureSampled();
    return text_;
}

}  // namespace engine
