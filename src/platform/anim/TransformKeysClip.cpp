/*
 * Keeps pose keys sorted as they are added and gives each playable its own copy, so keys added
 * later do not reach playables already made.
 */
#include "platform/anim/TransformKeysClip.h"

#include <algorithm>

#include "platform/anim/ScriptPlayable.h"

namespace engine {

void TransformKeysClip::AddKey(double time, Vector3 position, Quaternion rotation)
{
    TransformKey key{time, position, rotation.normalized()};
    // A key at an already used time goes after the existing ones, so equal times keep the order of
    // the calls.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](double t, const TransformKey& k) { return t < k.time; });
    keys_.insert(it, key);
}

Playable TransformKeysClip::CreatePlayable(PlayableGraph& graph, GameObject* /*owner*/)
{
    auto playable = ScriptPlayable<TransformKeysBehaviour>::Create(graph);
    playable.GetBehaviour()->keys = keys_;
    return playable;
}

}  // namespace engine
