#pragma once
// The inspector's interaction controller as the gameplay hub sees it: the
// guidance arrows it manages. The inspection layer's controller derives from
// it, so the barrier switch can move the arrows on without depending on that
// layer.
#include "core/SingletonStorage.h"
#include "game/progression/DirectionArrow.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class OfficerGuidance : public engine::Behaviour, public SingletonStorage<OfficerGuidance> {
public:
    // The controller created last.
    using SingletonStorage<OfficerGuidance>::instance;

    DirectionArrow DA;

protected:
    OfficerGuidance();
};
