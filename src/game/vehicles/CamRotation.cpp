/*
 * Adds the pointer's movement to a wanted tilt and turn, then lets the shown angles follow through
 * a spring. The turn is never wrapped at 360, so the spring has no seam to cross. The rotation
 * must be set before KeepBehindTarget places the camera.
 */
#include "game/vehicles/CamRotation.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

using namespace engine;

namespace {

// Critically damped spring toward `target` (no speed limit), one axis: the
// closed-form step of a spring-damper that settles in about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt)
{
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x), the spring's decay over the step. From 0 toward 10 with smoothTime 0.2
    // and dt 0.02, x is 0.2, decay about 0.82 and the result about 0.17.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        // Dropping the velocity too keeps the next step from carrying on past the target.
        result = target;
        velocity = 0.0f;
    }
    return result;
}

}  // namespace

void CamRotation::LateUpdate()
{
    _rotationY += Input::GetAxis("Mouse X") * _mouseSensitivity;
    _rotationX = Mathf::Clamp(_rotationX + Input::GetAxis("Mouse Y") * _mouseSensitivity, _rotationXMinMax.x,
                              _rotationXMinMax.y);

    const Vector3 wanted{_rotationX, _rotationY, 0.0f};
    const float dt = Time::deltaTime();
    _currentRotation = {SmoothDamp(_currentRotation.x, wanted.x, _smoothVelocity.x, _smoothTime, dt),
                        SmoothDamp(_currentRotation.y, wanted.y, _smoothVelocity.y, _smoothTime, dt),
                        SmoothDamp(_currentRotation.z, wanted.z, _smoothVelocity.z, _smoothTime, dt)};

    transform()->set_localEulerAngles(_currentRotation);
    KeepBehindTarget();
}

void CamRotation::mousesensivitycontrol(float value) { _mouseSensitivity = value; }
