/*
 * Reads and adjusts the TimeState of the current engine, looked up afresh on each call. The clocks
 * are kept as doubles and narrowed to float only on return, so the AsDouble variants stay finer in
 * a long run.
 */
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace engine::Time {

namespace {
TimeState& state() { return Engine::current().time(); }
}  // namespace

// Inside a fixed step the game clock reads as the fixed clock, and deltaTime switches with it; the
// unscaled queries do not.
float time() { return static_cast<float>(state().inFixedStep ? state().fixedTime : state().time); }
double timeAsDouble() { return state().inFixedStep ? state().fixedTime : state().time; }
float deltaTime() { return state().inFixedStep ? state().fixedDeltaTime : state().deltaTime; }
float unscaledTime() { return static_cast<float>(state().unscaledTime); }
double unscaledTimeAsDouble() { return state().unscaledTime; }
float unscaledDeltaTime() { return state().unscaledDeltaTime; }
float realtimeSinceStartup() { return static_cast<float>(state().realtimeSinceStartup); }
double realtimeSinceStartupAsDouble() { return state().realtimeSinceStartup; }
float fixedDeltaTime() { return state().fixedDeltaTime; }
// Zero or a negative step becomes 0.0001, so the fixed clock can still advance.
void set_fixedDeltaTime(float dt) { state().fixedDeltaTime = std::max(dt, 0.0001f); }
float fixedTime() { return static_cast<float>(state().fixedTime); }
int frameCount() { return static_cast<int>(state().frameCount); }
float timeScale() { return state().timeScale; }
void set_timeScale(float scale) { state().timeScale = std::max(scale, 0.0f); }

}  // namespace engine::Time
