#pragma once
// Moves every playing director on after LateUpdate and evaluates it.
#include "platform/anim/LiveComponents.h"
#include "platform/core/EngineSystem.h"

namespace engine {

class PlayableDirector;

class TimelineSystem : public EngineSystem {
public:
    void Register(PlayableDirector* director) { directors_.Add(director); }
    void AfterLateUpdate() override;

private:
    LiveComponents<PlayableDirector> directors_;
};

}  // namespace engine
