#pragma once
// What game code asks about input: a facade over the running engine's InputSystem.
#include <string>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace engine::Input {

bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
Vector3 mousePosition();  // pixels, origin bottom-left (z = 0)
bool mousePresent();      // a mouse has moved or pressed since input began
Vector2 mouseScrollDelta();
int touchCount();
Touch GetTouch(int index);
// "Horizontal", "Vertical" (keys, smoothed), "Mouse X", "Mouse Y" (pointer motion), and fed axes.
float GetAxis(const std::string& name);
float GetAxisRaw(const std::string& name);
std::string inputString();  // text typed this frame
bool anyKey();
bool anyKeyDown();

}  // namespace engine::Input
