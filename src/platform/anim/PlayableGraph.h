#pragma once
// Owns the playables of one playing timeline and their connections.
#include <memory>
#include <vector>

#include "platform/anim/Playable.h"
#include "platform/anim/PlayableBehaviour.h"

namespace engine {

// The nodes of a graph, shared with the handles that point into it.
struct PlayableNodes {
    struct Input {
        int source = -1;
        float weight = 0.0f;
    };
    struct Node {
        std::unique_ptr<PlayableBehaviour> behaviour;
        std::vector<Input> inputs;
        double time = 0.0;
        double duration = 0.0;
    };
    PlayableGraph* graph = nullptr;
    std::vector<Node> nodes;
};

class PlayableGraph {
public:
    PlayableGraph();
    PlayableGraph(const PlayableGraph&) = delete;
    PlayableGraph& operator=(const PlayableGraph&) = delete;

    // A node with `inputCount` empty input ports; `behaviour` may be null.
    Playable CreatePlayable(std::unique_ptr<PlayableBehaviour> behaviour, int inputCount = 0);
    // Feeds `source` into port `destinationPort` of `destination` (grown as
    // needed). False when either handle is not of this graph.
    bool Connect(Playable source, Playable destination, int destinationPort);
    int GetPlayableCount() const { return static_cast<int>(nodes_->nodes.size()); }
    Playable GetPlayable(int index) const;

private:
    bool Owns(const Playable& p) const;
    std::shared_ptr<PlayableNodes> nodes_;
};

}  // namespace engine
