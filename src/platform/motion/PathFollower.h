#pragma once
// Moves its object along a waypoint path at a steady speed (units per second
// of scaled time), advancing in its own Update. Raises an event at every
// waypoint reached and at the end of the path.
//
// Start rule: StartMove always begins at the path's start (its last waypoint
// when reversed). With moveToPath on, the object first travels in a straight
// line from where it stands to that start; otherwise it is placed there.
// Stop and Pause both halt the object where it is; Resume continues from
// there. Pause(seconds > 0) resumes by itself after that much game time.
#include <cstdint>
#include <map>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/motion/PathShape.h"
#include "platform/motion/WaypointPath.h"

namespace engine {

enum class PathLoopType {
    None,      // stop at the end
    Loop,      // jump back to the start and go again
    PingPong,  // turn round at each end
};

class PathFollower : public Behaviour {
public:
    WaypointPath* path() const { return path_.get(); }
    // Assigns the path without moving; SetPath also starts the move.
    void set_path(WaypointPath* value) { path_ = value; }
    float speed() const { return speed_; }
    void set_speed(float value) { speed_ = value < 0.0f ? 0.0f : value; }
    bool moveToPath() const { return moveToPath_; }
    void set_moveToPath(bool value) { moveToPath_ = value; }
    bool reverse() const { return reverse_; }
    void set_reverse(bool value) { reverse_ = value; }
    PathLoopType loopType() const { return loopType_; }
    void set_loopType(PathLoopType value) { loopType_ = value; }
    // Face the direction of travel.
    bool orientToPath() const { return orientToPath_; }
    void set_orientToPath(bool value) { orientToPath_ = value; }
    // When oriented, turn about the vertical axis only (vehicles, walkers).
    bool keepUpright() const { return keepUpright_; }
    void set_keepUpright(bool value) { keepUpright_ = value; }
    // StartMove on the follower's first frame.
    bool moveOnStart() const { return moveOnStart_; }
    void set_moveOnStart(bool value) { moveOnStart_ = value; }

    void StartMove();
    void Stop();
    // Halts the move; with seconds > 0 it resumes by itself after that many
    // seconds of scaled time, with 0 it waits for Resume.
    void Pause(float seconds = 0.0f);
    void Resume();
    // Switches to `path` and starts it by the start rule.
    void SetPath(WaypointPath* path);

    // Index (in the path's order) of the last waypoint reached, -1 before the first.
    int currentWaypoint() const { return currentWaypoint_; }
    bool isMoving() const { return phase_ != Phase::Idle && !halted_; }
    bool isPaused() const { return paused_; }
    // Distance covered on the current pass along the path.
    float distanceOnPath() const { return progress_; }

    // The event of one waypoint, by its index in the path's order.
    SceneEvent<>& WaypointEvent(int index) { return waypointEvents_[index]; }
    // Raised at every waypoint reached, with its index.
    SceneEvent<int> onWaypoint;
    // Raised each time the end of a pass is reached.
    SceneEvent<> onPathEnd;

    void Start() override;
    void Update() override;

private:
    enum class Phase { Idle, Approach, OnPath };

    bool forwardPass() const { return reverse_ == backwardLeg_; }
    int PathIndex(int travelIndex) const;
    float TravelDistance(int travelIndex) const;
    float PathDistance() const { return forwardPass() ? progress_ : shape_.length() - progress_; }
    void Approach(float& step);
    void Advance(float step);
    // True when a callback changed the move (stopped, paused, restarted or destroyed it).
    bool Interrupted(std::uint64_t generation) const;
    void ReachWaypoint(int travelIndex);
    void EndPass(bool& wrapped);
    void Place();
    void Face(Vector3 direction);

    Ref<WaypointPath> path_;
    float speed_ = 5.0f;
    bool moveToPath_ = false;
    bool reverse_ = false;
    PathLoopType loopType_ = PathLoopType::None;
    bool orientToPath_ = true;
    bool keepUpright_ = true;
    bool moveOnStart_ = false;

    PathShape shape_;
    Phase phase_ = Phase::Idle;
    bool halted_ = false;
    bool paused_ = false;
    double resumeAt_ = -1.0;
    bool backwardLeg_ = false;  // the return leg of a ping-pong
    float progress_ = 0.0f;
    int nextTravelIndex_ = 0;
    int currentWaypoint_ = -1;
    std::uint64_t generation_ = 0;
    std::map<int, SceneEvent<>> waypointEvents_;
    Vector3 facing_;  // the last direction faced (never zero once set), and the rotation it gave
    Quaternion facingRotation_;
};

}  // namespace engine
