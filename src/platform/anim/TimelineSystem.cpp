/*
 * After LateUpdate, ticks the registered directors that are active and enabled, by scaled or
 * unscaled frame time, and leaves those in manual mode to be advanced elsewhere.
 */
#include "platform/anim/TimelineSystem.h"

#include "platform/anim/PlayableDirector.h"
#include "platform/core/Time.h"

namespace engine {

void TimelineSystem::AfterLateUpdate()
{
    directors_.ForEach([](PlayableDirector& d) {
        if (!d.isActiveAndEnabled()) return;
        switch (d.timeUpdateMode()) {
        case DirectorUpdateMode::GameTime: d.Tick(Time::deltaTime()); break;
        case DirectorUpdateMode::UnscaledGameTime: d.Tick(Time::unscaledDeltaTime()); break;
        case DirectorUpdateMode::Manual: break;
        }
    });
}

}  // namespace engine
