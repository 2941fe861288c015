#pragma once
// A behaviour the pointer's hit search reads (graphics, canvases, canvas
// groups, masks): making, destroying or switching one on or off counts as an
// edit of the UI.
#include "platform/core/Behaviour.h"

namespace engine {

class UIPart : public Behaviour {
public:
    UIPart();
    ~UIPart() override;

protected:
    void OnComponentEnabled() override;
    void OnComponentDisabled() override;
};

}  // namespace engine
