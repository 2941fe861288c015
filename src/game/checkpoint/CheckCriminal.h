#pragma once
// What a driver is: authored per driver in the scene, read by the
// inspector's look ray, the search tools and the records panel.
#include "platform/anim/FullBodyIK.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/motion/WaypointPath.h"

class CheckCriminal : public engine::Behaviour {
public:
    bool IsCriminal = false;
    engine::Ref<engine::WaypointPath> gotogailpath;
    engine::Ref<engine::WaypointPath> gototruepath;
    // The driver's record in the records panel.
    int DriverDataNumber = 0;
    // Switched off when a scan cut-scene takes the driver over.
    engine::Ref<engine::FullBodyIK> BIK;
    // Which of the box tool's weapon pointers marks this driver's weapon.
    int DriverNumberForGun = 0;
};
