/*
 * Carries an object along a waypoint path, raising events at waypoints and pass ends. StartMove
 * takes the path's shape and resets the journey; each Update then spends one frame's travel, first
 * on Approach if the object still has to reach the path, then on Advance. Progress is measured in
 * the direction of travel, and PathIndex and TravelDistance translate between that and the path's
 * own order. Event handlers may stop, restart or disable the follower, so Advance compares
 * generation_ and checks the state before it moves on.
 */
#include "platform/motion/PathFollower.h"

#include <algorithm>
#include <cstring>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {

namespace {
constexpr float kEpsilon = 1e-4f;
}

void PathFollower::Start()
{
    if (moveOnStart_ && phase_ == Phase::Idle) StartMove();
}

void PathFollower::StartMove()
{
    // A new number tells an Update still on the stack, waiting for an event handler, that its
    // journey is over.
    ++generation_;
    halted_ = false;
    paused_ = false;
    resumeAt_ = -1.0;
    backwardLeg_ = false;
    progress_ = 0.0f;
    nextTravelIndex_ = 0;
    currentWaypoint_ = -1;
    WaypointPath* p = path_.get();
    shape_ = p ? p->Shape() : PathShape();
    if (shape_.empty()) {
        phase_ = Phase::Idle;
        Debug::LogWarning("PathFollower on '" + name() + "' has no path to follow");
        return;
    }
    if (moveToPath_) {
        phase_ = Phase::Approach;
    } else {
        phase_ = Phase::OnPath;
        Place();
    }
}

void PathFollower::Stop()
{
    ++generation_;
    // The phase and progress are kept, so Resume can carry on from here.
    halted_ = true;
    paused_ = false;
    resumeAt_ = -1.0;
}

void PathFollower::Pause(float seconds)
{
    if (phase_ == Phase::Idle) return;
    halted_ = true;
    paused_ = true;
    // -1 means no wake-up time is set, so a pause of 0 seconds or less lasts until Resume or a new
    // start.
    resumeAt_ = seconds > 0.0f ? Time::timeAsDouble() + seconds : -1.0;
}

void PathFollower::Resume()
{
    if (phase_ == Phase::Idle) return;
    halted_ = false;
    paused_ = false;
    resumeAt_ = -1.0;
}

void PathFollower::SetPath(WaypointPath* path)
{
    path_ = path;
    StartMove();
}

void PathFollower::Update()
{
    if (paused_ && resumeAt_ >= 0.0 && Time::timeAsDouble() >= resumeAt_ - 1e-9) Resume();
    if (!isMoving()) return;
    float step = speed_ * Time::deltaTime();
    const std::uint64_t generation = generation_;
    if (phase_ == Phase::Approach) {
        Approach(step);
        if (phase_ != Phase::OnPath || Interrupted(generation)) return;
    }
    Advance(step);
}

int PathFollower::PathIndex(int travelIndex) const
{
    // On a backward pass over 5 waypoints, travel index 0 is waypoint 4 and travel index 4 is
    // waypoint 0.
    return forwardPass() ? travelIndex : shape_.waypointCount() - 1 - travelIndex;
}

float PathFollower::TravelDistance(int travelIndex) const
{
    float d = shape_.waypointDistance(PathIndex(travelIndex));
    return forwardPass() ? d : shape_.length() - d;
}

void PathFollower::Approach(float& step)
{
    Vector3 target = shape_.PointAt(PathDistance());
    Vector3 position = transform()->position();
    Vector3 toTarget = target - position;
    float distance = toTarget.magnitude();
    if (step < distance) {
        transform()->set_position(position + toTarget * (step / distance));
        if (orientToPath_) Face(toTarget);
        step = 0.0f;
        return;
    }
    // What is left of the step goes back by reference, so Advance uses it in the same frame.
    step -= distance;
    phase_ = Phase::OnPath;
}

void PathFollower::Advance(float step)
{
    const std::uint64_t generation = generation_;
    const int count = shape_.waypointCount();
    const float length = shape_.length();
    bool wrapped = false;
    for (;;) {
        while (nextTravelIndex_ < count && TravelDistance(nextTravelIndex_) <= progress_ + kEpsilon) {
            // The index has moved on before the handlers run, so a waypoint whose handler pauses
            // isn't reported again on Resume.
            ReachWaypoint(nextTravelIndex_++);
            if (Interrupted(generation)) return;
        }
        if (progress_ >= length - kEpsilon) {
            // One pass end per frame keeps a path shorter than a frame's travel from spinning.
            if (wrapped) break;
            progress_ = length;
            if (loopType_ == PathLoopType::None) {
                // Idle is set before the event, so a handler may start a new journey without it
                // being overwritten here.
                phase_ = Phase::Idle;
                Place();
                onPathEnd.Invoke();
                return;
            }
            onPathEnd.Invoke();
            if (Interrupted(generation)) return;
            progress_ = 0.0f;
            if (loopType_ == PathLoopType::PingPong) {
                backwardLeg_ = !backwardLeg_;
                nextTravelIndex_ = 1;  // the turning waypoint was just reached
            } else {
                nextTravelIndex_ = 0;
            }
            wrapped = true;
            continue;
        }
        if (step <= 0.0f) break;
        // A move ends at the next waypoint so that its event comes with the object standing there.
        // With progress 2, a step of 5 and a waypoint at 4, the first round moves 2 and leaves 3
        // for the rounds after.
        float target = nextTravelIndex_ < count ? std::min(TravelDistance(nextTravelIndex_), length) : length;
        float move = std::min(step, target - progress_);
        progress_ += move;
        step -= move;
        if (progress_ < target - kEpsilon) break;
    }
    Place();
}

bool PathFollower::Interrupted(std::uint64_t generation) const
{
    return !alive() || generation_ != generation || halted_ || phase_ == Phase::Idle || !isActiveAndEnabled();
}

void PathFollower::ReachWaypoint(int travelIndex)
{
    const int index = PathIndex(travelIndex);
    currentWaypoint_ = index;
    Place();
    auto it = waypointEvents_.find(index);
    if (it != waypointEvents_.end()) it->second.Invoke();
    onWaypoint.Invoke(index);
}

void PathFollower::Place()
{
    float distance = PathDistance();
    transform()->set_position(shape_.PointAt(distance));
    if (!orientToPath_) return;
    // Going backwards, look at the leg just behind the current point in the path's order.
    Vector3 direction = forwardPass() ? shape_.DirectionAt(distance) : -shape_.DirectionAt(distance - kEpsilon * 10.0f);
    Face(direction);
}

void PathFollower::Face(Vector3 direction)
{
    if (keepUpright_) direction.y = 0.0f;
    // With the height removed, a vertical direction shrinks to nothing; the old rotation is then
    // kept, as there is no heading to face.
    if (direction.sqrMagnitude() < 1e-10f) return;
    // Along a straight leg the direction stays the very same frame after frame.
    if (std::memcmp(&direction, &facing_, sizeof direction) != 0) {
        facing_ = direction;
        facingRotation_ = Quaternion::LookRotation(direction.normalized());
    }
    transform()->set_rotation(facingRotation_);
}

}  // namespace engine
