#pragma once
// A clip of a transform track: poses keyed over the clip's local time (a
// camera move).
#include <vector>

#include "platform/anim/PlayableAsset.h"
#include "platform/anim/TransformKeysBehaviour.h"

namespace engine {

class TransformKeysClip : public PlayableAsset {
public:
    void AddKey(double time, Vector3 position, Quaternion rotation);
    void AddKey(double time, Vector3 position, Vector3 eulerAngles)
    {
        AddKey(time, position, Quaternion::Euler(eulerAngles));
    }
    const std::vector<TransformKey>& keys() const { return keys_; }

    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;

private:
    std::vector<TransformKey> keys_;
};

}  // namespace engine
