#pragma once
// Moves every playing director on after LateUpdate and evaluates it.
#include "platform/anim/LiveComponents.h"
#include "platform/core/EngineSystem.h"

namespace engine {

class PlayableDirector;

class TimelineSystem : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::Timeline;
    void Register(PlayableDirector* director) { directors_.Add(director); }
    void AfterLateUpdate() override;

private:
    LiveComponents<PlayableDirector> directors_;
};

}  // namespace engine
