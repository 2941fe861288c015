/*
 * Passes each query straight to the current engine's InputSystem and keeps no state, so key,
 * pointer, touch and axis answers come from one source. SystemTable places that system at the
 * start of the frame, ahead of the UI events.
 */
#include "platform/input/Input.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"

namespace engine::Input {

namespace {
// Looked up on each call instead of being held, so the answers follow a change of current engine.
InputSystem& system() { return Engine::current().GetSystem<InputSystem>(); }
}  // namespace

bool GetKey(KeyCode key) { return system().GetKey(key); }
bool GetKeyDown(KeyCode key) { return system().GetKeyDown(key); }
bool GetKeyUp(KeyCode key) { return system().GetKeyUp(key); }
bool GetMouseButton(int button) { return system().GetMouseButton(button); }
bool GetMouseButtonDown(int button) { return system().GetMouseButtonDown(button); }
bool GetMouseButtonUp(int button) { return system().GetMouseButtonUp(button); }
Vector3 mousePosition() { return system().mousePosition(); }
bool mousePresent() { return system().mousePresent(); }
Vector2 mouseScrollDelta() { return system().mouseScrollDelta(); }
int touchCount() { return system().touchCount(); }
// The index is not checked here, nor are axis names below; InputSystem decides what an unknown one
// gives.
Touch GetTouch(int index) { return system().GetTouch(index); }
float GetAxis(const std::string& name) { return system().GetAxis(name); }
float GetAxisRaw(const std::string& name) { return system().GetAxisRaw(name); }
std::string inputString() { return system().inputString(); }
bool anyKey() { return system().anyKey(); }
bool anyKeyDown() { return system().anyKeyDown(); }

}  // namespace engine::Input
