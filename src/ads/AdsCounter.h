#pragma once
// A countdown on a panel that the ad controller switches on: it counts whole
// seconds down in real time (so a paused game does not hold it), then switches
// its panel off and raises `onCountEnd`, which the panel's builder binds to
// the controller's next step.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class AdsCounter : public engine::Behaviour {
public:
    // Real seconds from the panel switching on to the end of the count.
    float seconds = 2.0f;
    // Shows `caption` followed by the seconds left; optional.
    engine::Ref<engine::Text> counterText;
    std::string caption;
    engine::SceneEvent<> onCountEnd;

    void OnEnable() override;

private:
    engine::Routine Count();
};
