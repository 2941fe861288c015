/*
 * Reads and writes graph nodes through handles that hold a weak reference to the node storage and
 * an index. Each node access looks the node up afresh, so on a dead graph or a bad index getters
 * return zero, null or an invalid handle, and setters do nothing.
 */
#include "platform/anim/Playable.h"

#include "platform/anim/PlayableGraph.h"

namespace engine {

namespace {
// The lock ends on return, so the pointer lives only as long as the graph's own hold on the
// storage. Use it at once and do not keep it across calls that may add nodes.
PlayableNodes::Node* NodeOf(const std::weak_ptr<PlayableNodes>& nodes, int index)
{
    auto n = nodes.lock();
    if (!n || index < 0 || index >= static_cast<int>(n->nodes.size())) return nullptr;
    return &n->nodes[static_cast<size_t>(index)];
}
}  // namespace

bool Playable::IsValid() const { return NodeOf(nodes_, index_) != nullptr; }

PlayableGraph* Playable::GetGraph() const
{
    auto n = nodes_.lock();
    return n ? n->graph : nullptr;
}

int Playable::GetInputCount() const
{
    auto* node = NodeOf(nodes_, index_);
    return node ? static_cast<int>(node->inputs.size()) : 0;
}

Playable Playable::GetInput(int port) const
{
    auto* node = NodeOf(nodes_, index_);
    if (!node || port < 0 || port >= static_cast<int>(node->inputs.size())) return {};
    int source = node->inputs[static_cast<size_t>(port)].source;
    // A negative source marks a port with nothing connected.
    return source < 0 ? Playable{} : Playable(nodes_, source);
}

float Playable::GetInputWeight(int port) const
{
    auto* node = NodeOf(nodes_, index_);
    if (!node || port < 0 || port >= static_cast<int>(node->inputs.size())) return 0.0f;
    return node->inputs[static_cast<size_t>(port)].weight;
}

void Playable::SetInputWeight(int port, float weight)
{
    auto* node = NodeOf(nodes_, index_);
    if (!node || port < 0 || port >= static_cast<int>(node->inputs.size())) return;
    node->inputs[static_cast<size_t>(port)].weight = weight;
}

double Playable::GetTime() const
{
    auto* node = NodeOf(nodes_, index_);
    return node ? node->time : 0.0;
}

void Playable::SetTime(double time)
{
    if (auto* node = NodeOf(nodes_, index_)) node->time = time;
}

double Playable::GetDuration() const
{
    auto* node = NodeOf(nodes_, index_);
    return node ? node->duration : 0.0;
}

void Playable::SetDuration(double duration)
{
    if (auto* node = NodeOf(nodes_, index_)) node->duration = duration;
}

PlayableBehaviour* Playable::GetBehaviour() const
{
    auto* node = NodeOf(nodes_, index_);
    return node ? node->behaviour.get() : nullptr;
}

// Comparing owners instead of locked pointers still works after the graph is gone: handles to the
// same dead node stay equal, and so do two default handles.
bool Playable::operator==(const Playable& o) const
{
    return !nodes_.owner_before(o.nodes_) && !o.nodes_.owner_before(nodes_) && index_ == o.index_;
}

}  // namespace engine
