#pragma once
// A car or a truck of the checkpoint queue: a body driven along its road by
// a path follower, a sensor in front that holds it behind another vehicle
// or at a barrier, spinning wheels, the driver's door, and (for the vehicle
// a level inspects) the driver with their record, criminal flag and two
// roads: on through the exit barrier, or into the yard. A truck carries its
// load of boxes, hidden until the driver is addressed.
#include <string>
#include <vector>

#include "game/checkpoint/CarDetector.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace content {

struct VehicleSetup {
    std::string name;
    bool truck = false;
    engine::Color paint{0.6f, 0.6f, 0.65f, 1.0f};
    // Place in the queue: 0 is first at the entry barrier.
    int queueSlot = 0;
    // The vehicle a level inspects has a driver the inspector can address.
    bool inspected = false;
    int record = 0;
    bool criminal = false;
    int weaponSpot = 0;
    // What the truck's boxes hold: a weapon, or fruit only.
    bool weaponInLoad = false;
};

class CheckpointVehicle {
public:
    static constexpr const char* kDoorSuffix = "Door";
    static constexpr const char* kDriverSuffix = "Driver";
    static constexpr int kLoadBoxes = 3;

    engine::Ref<engine::GameObject> root;
    engine::Ref<CarDetector> detector;
    engine::Ref<engine::GameObject> driverObject;
    // The truck's load boxes; child 1 of each holds what is inside.
    std::vector<engine::Ref<engine::GameObject>> boxes;
    // Where the vehicle waits at the station, its centre on the road.
    float stopZ = 0.0f;

    static std::string DoorName(const std::string& vehicle) { return vehicle + kDoorSuffix; }
    static std::string DriverName(const std::string& vehicle) { return vehicle + kDriverSuffix; }
    static std::string BoxName(const std::string& vehicle, int i) { return vehicle + "Box" + std::to_string(i); }
    static std::string ItemName(const std::string& vehicle, int i) { return vehicle + "Item" + std::to_string(i); }

    // Where a car or a truck waits at the station, held by the exit barrier: its centre on the road.
    static float StopZ(bool truck);

    static CheckpointVehicle Build(engine::Transform* parent, const VehicleSetup& setup);
};

}  // namespace content
