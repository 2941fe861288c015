#pragma once
// What a timeline clip plays: creates the clip's playable when a director
// starts the timeline. `owner` is the director's object.
#include "platform/anim/PlayableGraph.h"

namespace engine {

class GameObject;

class PlayableAsset {
public:
    virtual ~PlayableAsset() = default;
    virtual Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) = 0;
};

}  // namespace engine
