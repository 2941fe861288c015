#pragma once
// The engine's input module. It polls its backend once per frame, before
// anything else of the frame runs, so every moment of a frame sees the same
// keys, pointer, touches, axes and typed text; down and up edges last exactly
// one frame. The default backend is an empty ScriptedInput.
#include <bitset>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Event.h"
#include "platform/core/Vector3.h"
#include "platform/input/InputAxes.h"
#include "platform/input/InputBackend.h"
#include "platform/input/KeyCode.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/Touch.h"

namespace engine {

class Engine;

class InputSystem final : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::Input;
    explicit InputSystem(Engine& engine);

    void SetBackend(std::unique_ptr<InputBackend> backend);
    InputBackend& backend() { return *backend_; }
    // The backend when it is a scripted one, else null.
    ScriptedInput* scripted();

    void FrameBegin() override;

    bool GetKey(KeyCode key);
    bool GetKeyDown(KeyCode key);
    bool GetKeyUp(KeyCode key);
    bool GetMouseButton(int button) { return GetKey(MouseButtonKey(button)); }
    bool GetMouseButtonDown(int button) { return GetKeyDown(MouseButtonKey(button)); }
    bool GetMouseButtonUp(int button) { return GetKeyUp(MouseButtonKey(button)); }
    bool anyKey();
    bool anyKeyDown();

    Vector3 mousePosition();
    // The pointer's movement in this frame, in pixels.
    Vector2 mousePositionDelta();
    Vector2 mouseScrollDelta();
    // Whether a mouse has reported itself (moved or pressed a button) since
    // input began; play driven by keys, touches or a script alone has none.
    bool mousePresent();

    int touchCount();
    Touch GetTouch(int index);
    const std::vector<Touch>& touches();

    float GetAxis(const std::string& name);
    float GetAxisRaw(const std::string& name);
    const std::string& inputString();

    // Sets a named axis for the current frame (an on-screen stick, a look pad).
    // Feeds are cleared when the next frame is sampled; feed from a sample
    // listener so the whole frame sees the value.
    void FeedAxis(const std::string& name, float value) { axes_.Feed(name, value); }
    // Holds a key for the current frame, as an on-screen button does: GetKey
    // and the key axes read it held (it makes no down or up edge). Cleared
    // when the next frame is sampled; feed from a sample listener.
    void FeedKey(KeyCode key);
    // Called right after each frame's input is sampled, in the order added.
    DelegateToken AddSampleListener(std::function<void()> listener) { return listeners_.Add(std::move(listener)); }
    void RemoveSampleListener(DelegateToken token) { listeners_.Remove(token); }

    InputAxes& axes() { return axes_; }

    // Whether the primary mouse button also shows as a touch (fingerId
    // Touch::kMouseFingerId) while it is held, so that touch-only play works
    // with a mouse. Off by default: a phone's own fingers need no stand-in.
    void set_mouseActsAsTouch(bool on) { mouseActsAsTouch_ = on; }
    bool mouseActsAsTouch() const { return mouseActsAsTouch_; }

private:
    struct Finger {
        int id = 0;
        Vector2 position;
        Vector2 frameStart;      // where it was when the frame began
        bool began = false;      // went down in this frame
        bool ending = false;     // reported ended/canceled in this frame
        bool endNextFrame = false;  // went down and up in one frame: the end shows next frame
        TouchPhase endPhase = TouchPhase::Ended;
    };

    void EnsureSampled();
    float ReadAxis(const std::string& name, bool raw);
    void Sample();
    void Apply(const InputEvent& event);
    void MovePointer(Vector2 position);
    void ApplyKey(KeyCode key, bool down);
    void ApplyTouch(const TouchEvent& event);
    void BeginTouchFrame();
    void BuildTouches();
    Finger* FindFinger(int id);

    Engine& engine_;
    std::unique_ptr<InputBackend> backend_;
    long long sampledFrame_;

    std::bitset<kKeyCodeCount> held_, down_, up_;
    std::bitset<kKeyCodeCount> fedKeys_;  // by on-screen controls, this frame only
    Vector2 pointer_, pointerFrameStart_, scroll_;
    bool pointerKnown_ = false;
    bool mouseSeen_ = false;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::string text_;
    InputAxes axes_;
    DelegateList<> listeners_;
    std::set<std::string> warnedAxes_;
    bool mouseActsAsTouch_ = false;
};

}  // namespace engine
