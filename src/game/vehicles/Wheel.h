#pragma once
// One wheel of the player car as the motor sees it: the physics wheel, the
// model that shows it, what it does (drive, steer) and its skid-mark state.
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"
#include "platform/physics/WheelCollider.h"

class Skidmarks;

// Where the wheel last touched the ground.
struct WheelContact {
    engine::Vector3 point;
    engine::Vector3 normal = engine::Vector3::up();
};

struct Wheel {
    engine::Ref<engine::WheelCollider> collider;
    engine::Ref<engine::Transform> wheelModel;
    bool drive = false;       // receives the motor torque
    bool powerBrake = false;  // kept with the wheel's setup; the motor does not read it
    bool fullBrake = false;   // kept with the wheel's setup; the motor does not read it
    bool steer = false;       // steered, and spared by the handbrake
    engine::Ref<Skidmarks> skidmark;
    WheelContact hit;
    engine::Vector3 lastPosition;
    int lastSkid = -1;  // the mark segment the next one continues; -1 starts a new strip
    bool skidding = false;
};
