#pragma once
// A handle to one node of a playable graph: a behaviour with weighted inputs
// and a local time. Handles are cheap values; they read as invalid once the
// graph that made them is gone.
#include <memory>
#include <utility>

namespace engine {

class PlayableBehaviour;
class PlayableGraph;
struct PlayableNodes;

// What a behaviour is told each evaluation.
struct FrameData {
    double deltaTime = 0.0;
    float weight = 1.0f;  // this node's weight as an input of its parent (1 for a track's mixer)
};

class Playable {
public:
    Playable() = default;
    static Playable Null() { return {}; }

    bool IsValid() const;
    PlayableGraph* GetGraph() const;
    int GetInputCount() const;
    Playable GetInput(int port) const;  // invalid when the port is empty or out of range
    float GetInputWeight(int port) const;
    void SetInputWeight(int port, float weight);
    double GetTime() const;
    void SetTime(double time);
    double GetDuration() const;
    void SetDuration(double duration);
    PlayableBehaviour* GetBehaviour() const;

    bool operator==(const Playable& o) const;

private:
    friend class PlayableGraph;
    Playable(std::weak_ptr<PlayableNodes> nodes, int index) : nodes_(std::move(nodes)), index_(index) {}
    std::weak_ptr<PlayableNodes> nodes_;
    int index_ = -1;
};

}  // namespace engine
