#pragma once
// What every inspection level of the checkpoint career shares: the level's
// objective bound to its vehicle's outcome, the player's start, the queue
// with the inspected vehicle in front, the driver's record, speaker and
// short exchange when the vehicle reaches the station, the HUD and arrows as
// the level starts, and the walkthrough from attendance to the open door.
#include <string>
#include <vector>

#include "content/CheckpointVehicle.h"
#include "content/LevelGuide.h"

namespace engine {
class GameObject;
}

namespace content {

struct GameplayContext;

struct VehicleCheckSetup {
    int level = 2;
    bool truck = false;
    engine::Color paint{0.6f, 0.6f, 0.65f, 1.0f};
    // The verdict buttons sit in a panel that shows with them, except where
    // the controller shows the two buttons alone (the dog's level).
    bool verdictButtonsAlone = false;
    // A truck's boxes hold a weapon, or fruit only.
    bool weaponInLoad = false;
};

struct VehicleCheckParts {
    CheckpointVehicle vehicle;
    // The level's driver record from the data file.
    int record = 0;
    bool criminal = false;
};

class VehicleCheckLevel {
public:
    static VehicleCheckParts Build(GameplayContext& context, engine::GameObject* level, const VehicleCheckSetup& setup);

    // The name of the inspected vehicle of a level.
    static std::string VehicleName(int level);
    // Attendance, the lever, the vehicle (a car, or a truck) at the station, its door open.
    static std::vector<GuideStep> Arrival(int level, bool truck = false);
    // Look at the driver (so the controller offers what the check has led to).
    static GuideStep LookAtDriver(int level, const std::string& note);
    static GuideStep AddressDriver(int level, const std::string& note);
    // The truck's load: pick the box nearest the kerb off the back, put it on drop spot `spot`, let it open.
    static std::vector<GuideStep> SearchLoad(const std::string& truck, int spot);
    // The drop spot (and weapon pointer) the level's driver data names.
    static int WeaponSpot(int level);
    // Jail for a criminal, access otherwise; the wrong verdict is the other button.
    static GuideStep Verdict(bool criminal);
    // The guide of a level: `steps` up to the verdict, then the verdict the
    // driver's data calls for and the wait for the vehicle's end of road.
    static LevelGuide Guide(int level, std::vector<GuideStep> steps);
};

}  // namespace content
