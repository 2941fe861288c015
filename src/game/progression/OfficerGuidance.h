#pragma once
// The inspector's interaction controller as the gameplay hub sees it: the
// guidance arrows it manages. The inspection layer's controller derives from
// it, so the barrier switch can move the arrows on without depending on that
// layer.
#include "game/progression/DirectionArrow.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class OfficerGuidance : public engine::Behaviour {
public:
    // The controller created last.
    static inline engine::Ref<OfficerGuidance> instance;

    DirectionArrow DA;

protected:
    OfficerGuidance();
};
