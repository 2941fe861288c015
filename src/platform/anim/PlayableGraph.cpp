/*
 * Appends nodes to shared storage and links them by index. A handle pairs that storage with a
 * position in it, and the code here never removes a node, so an index keeps naming the same one.
 * Connections are stored on the destination, as the source index of an input port.
 */
#include "platform/anim/PlayableGraph.h"

namespace engine {

PlayableGraph::PlayableGraph() : nodes_(std::make_shared<PlayableNodes>()) { nodes_->graph = this; }

Playable PlayableGraph::CreatePlayable(std::unique_ptr<PlayableBehaviour> behaviour, int inputCount)
{
    PlayableNodes::Node node;
    node.behaviour = std::move(behaviour);
    node.inputs.resize(static_cast<size_t>(std::max(0, inputCount)));
    nodes_->nodes.push_back(std::move(node));
    return Playable(nodes_, static_cast<int>(nodes_->nodes.size()) - 1);
}

bool PlayableGraph::Owns(const Playable& p) const { return p.IsValid() && p.nodes_.lock() == nodes_; }

bool PlayableGraph::Connect(Playable source, Playable destination, int destinationPort)
{
    if (!Owns(source) || !Owns(destination) || destinationPort < 0) return false;
    auto& inputs = nodes_->nodes[static_cast<size_t>(destination.index_)].inputs;
    if (inputs.size() <= static_cast<size_t>(destinationPort)) inputs.resize(static_cast<size_t>(destinationPort) + 1);
    // Only the source is set, so the port keeps its weight, which is 0 on a newly made port.
    inputs[static_cast<size_t>(destinationPort)].source = source.index_;
    return true;
}

Playable PlayableGraph::GetPlayable(int index) const
{
    if (index < 0 || index >= GetPlayableCount()) return {};
    return Playable(nodes_, index);
}

}  // namespace engine
