#pragma once
// Walks its object to a destination in a straight line on the ground plane
// (its height stays as it is), in its own Update and on scaled time. A path
// is computed at once: after SetDestination, hasPath is true, pathPending is
// false and remainingDistance is the ground distance left. The agent halts
// once it is within its stopping distance of the destination.
#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"

namespace engine {

class NavigationAgent : public Behaviour {
public:
    // Always succeeds: the ground is open everywhere.
    bool SetDestination(Vector3 target);
    Vector3 destination() const { return destination_; }
    void set_destination(Vector3 target) { SetDestination(target); }
    // Drops the path; the agent stands still.
    void ResetPath();
    // Places the agent at `position` at once and drops its path.
    bool Warp(Vector3 position);

    float speed() const { return speed_; }
    void set_speed(float value) { speed_ = value < 0.0f ? 0.0f : value; }
    // Units per second squared; 0 means full speed at once and no braking.
    float acceleration() const { return acceleration_; }
    void set_acceleration(float value) { acceleration_ = value < 0.0f ? 0.0f : value; }
    // Degrees per second the agent turns towards its direction of travel.
    float angularSpeed() const { return angularSpeed_; }
    void set_angularSpeed(float value) { angularSpeed_ = value < 0.0f ? 0.0f : value; }
    float stoppingDistance() const { return stoppingDistance_; }
    void set_stoppingDistance(float value) { stoppingDistance_ = value < 0.0f ? 0.0f : value; }
    // Slow down on the approach so the agent halts without overshooting.
    bool autoBraking() const { return autoBraking_; }
    void set_autoBraking(bool value) { autoBraking_ = value; }
    bool updateRotation() const { return updateRotation_; }
    void set_updateRotation(bool value) { updateRotation_ = value; }
    // A stopped agent keeps its path but does not move.
    bool isStopped() const { return isStopped_; }
    void set_isStopped(bool value);

    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }
    // Ground distance to the destination; 0 without a path.
    float remainingDistance() const;
    Vector3 velocity() const { return velocity_; }

    void Update() override;

private:
    Vector3 ToDestination() const;

    Vector3 destination_{};
    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float angularSpeed_ = 120.0f;
    float stoppingDistance_ = 0.0f;
    bool autoBraking_ = true;
    bool updateRotation_ = true;
    bool isStopped_ = false;
    bool hasPath_ = false;
    float currentSpeed_ = 0.0f;
    Vector3 velocity_{};
};

}  // namespace engine
