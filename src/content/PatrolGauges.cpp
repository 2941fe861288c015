/*
 * Feeds the patrol HUD from the state of the course. Begin stores the car and its targets; each
 * Update then finds the first target still active in the scene, runs the clock, and refreshes the
 * speed, the key colours and the arrow. The targets' active state is the only record of progress
 * here, so whatever passes a target has to deactivate it.
 */
#include "content/PatrolGauges.h"

#include <algorithm>
#include <cmath>

#include "content/UiKit.h"
#include "game/vehicles/CarMotor.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace content {

using namespace engine;

namespace {

// A held key lights up: brighter and nearly opaque.
Color Pressed(Color rest)
{
    return {std::min(1.0f, rest.r * 1.6f + 0.1f), std::min(1.0f, rest.g * 1.6f + 0.1f),
            std::min(1.0f, rest.b * 1.6f + 0.1f), 0.95f};
}

// Heading about the vertical axis: 0 along +z, 90 along +x; height is ignored.
float Yaw(Vector3 v)
{
    return std::atan2(v.x, v.z) * Mathf::Rad2Deg;
}

}  // namespace

void PatrolGauges::Begin(GameObject* car, std::vector<Ref<GameObject>> targets, bool runner, float seconds)
{
    car_ = car;
    motor_ = car ? car->GetComponent<CarMotor>() : nullptr;
    targets_ = std::move(targets);
    runner_ = runner;
    secondsLeft_ = seconds;
    running_ = true;
    Update();
}

std::string PatrolGauges::ClockText(float seconds)
{
    const int whole = static_cast<int>(std::ceil(std::max(0.0f, seconds)));
    const int s = whole % 60;
    return std::to_string(whole / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

// Rounds to the nearest picture; the final modulo brings the last half step back to picture 0.
// With 24 frames a step is 15 degrees, so -90 repeats to 270 and gives 18, while 355 rounds to 24
// and wraps to 0.
int PatrolGauges::ArrowFrame(float degrees, int frames)
{
    if (frames <= 0) return 0;
    const float step = 360.0f / static_cast<float>(frames);
    const int frame = static_cast<int>(std::lround(Mathf::Repeat(degrees, 360.0f) / step));
    return frame % frames;
}

int PatrolGauges::NextTarget() const
{
    for (size_t i = 0; i < targets_.size(); ++i)
        if (targets_[i] && targets_[i]->activeInHierarchy()) return static_cast<int>(i);
    return -1;
}

void PatrolGauges::Update()
{
    const int next = NextTarget();
    // The course is over once no target is left to pass (won, or gone when the time ran out).
    if (running_ && next < 0) running_ = false;
    // Stops at zero, and stays frozen once running_ is false, so the time left at the finish is
    // kept.
    if (running_) secondsLeft_ = std::max(0.0f, secondsLeft_ - Time::deltaTime());
    if (clock) {
        clock->set_text(ClockText(secondsLeft_));
        clock->set_color(secondsLeft_ < kWarningSeconds ? UiKit::kStop : UiKit::kText);
    }
    if (speed) speed->set_text(std::to_string(motor_ ? static_cast<int>(std::lround(motor_->velocity)) : 0));
    for (size_t i = 0; i < keys.size() && i < keyColors.size(); ++i)
        if (keys[i])
            if (auto* face = keys[i]->GetComponent<Image>())
                face->set_color(keys[i]->pressed() ? Pressed(keyColors[i]) : keyColors[i]);
    ShowTarget();
}

void PatrolGauges::ShowTarget()
{
    const int next = NextTarget();
    const bool shown = next >= 0 && car_;
    if (arrow) arrow->gameObject()->SetActive(shown);
    if (targetLabel) targetLabel->gameObject()->SetActive(shown);
    if (!shown) return;
    Transform* from = car_->transform();
    const Vector3 to = targets_[static_cast<size_t>(next)]->transform()->position() - from->position();
    const float turn = Mathf::DeltaAngle(Yaw(from->forward()), Yaw(to));
    if (arrow && !arrowFrames.empty())
        arrow->set_sprite(arrowFrames[static_cast<size_t>(ArrowFrame(turn, static_cast<int>(arrowFrames.size())))]);
    if (!targetLabel) return;
    // The runner is the last target but not a gate: with four targets and a runner, index 2 reads
    // GATE 3 OF 3 and index 3 is the chase.
    const bool chasing = runner_ && next + 1 == static_cast<int>(targets_.size());
    const int gates = static_cast<int>(targets_.size()) - (runner_ ? 1 : 0);
    targetLabel->set_text(chasing ? "CATCH THE RUNNER"
                                  : "GATE " + std::to_string(next + 1) + " OF " + std::to_string(gates));
}

}  // namespace content
