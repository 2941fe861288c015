/*
 * Populates the surroundings of the checkpoint under one root object. Build makes the cars,
 * pedestrians and talker templates and puts them in the lists of an AITrafficSystem, together with
 * the spawn times and the talkers' path. Cars and pavement walkers are made once and left
 * inactive, while talkers are prefabs that build a new person when instantiated. The officers are
 * made directly in the scene: one hosts the meeting point, one walks when the root's enable event
 * fires, and one is handed to the box tool.
 */
#include "content/AmbientLife.h"

#include <memory>
#include <string>

#include "content/CharacterAnimations.h"
#include "content/Lamps.h"
#include "content/ModelKit.h"
#include "content/RollingWheels.h"
#include "content/ShapeKit.h"
#include "content/SiteLayout.h"
#include "game/checkpoint/AITrafficSystem.h"
#include "game/checkpoint/AgnetPoliceManMove.h"
#include "game/checkpoint/PoliceTalkWithPedestrain.h"
#include "game/checkpoint/SmoothPickAndDrop.h"
#include "game/story/ActiveInActiveEvent.h"
#include "platform/anim/Animator.h"
#include "platform/motion/NavigationAgent.h"
#include "platform/motion/PathFollower.h"
#include "platform/motion/WaypointPath.h"
#include "platform/physics/Rigidbody.h"

namespace content {

using namespace engine;
using namespace SiteLayout;

namespace {

// World x of the pavement's near line. The talkers' path and the meeting point are placed as
// offsets from it, so they shift along with it.
constexpr float kPavementX = 15.0f;
constexpr float kPassingCarSpeed = 11.0f;

// A person of the shared rig in one of the outfits, walking and talking.
GameObject* Person(const std::string& name, Transform* parent, Vector3 at, const std::string& outfit)
{
    GameObject* person = ShapeKit::Point(name, parent, at);
    ModelKit::Body(person, outfit);
    person->AddComponent<Animator>()->set_runtimeAnimatorController(CharacterAnimations::People());
    return person;
}

// Puts a follower on an object and sets it to move on start. The path is shared, not copied per
// walker: several followers can be given the same WaypointPath.
PathFollower* Walker(GameObject* go, WaypointPath* path, float speed, PathLoopType loop)
{
    auto* follower = go->AddComponent<PathFollower>();
    follower->set_path(path);
    follower->set_speed(speed);
    follower->set_loopType(loop);
    follower->set_moveOnStart(true);
    return follower;
}

// Builds one car at the first point of the far lane and leaves it inactive. The body index is i +
// 1, so car 0 uses body 1, while the paint index is i itself, wrapped to the size of the paint
// table.
GameObject* PassingCar(Transform* parent, int i, WaypointPath* lane)
{
    const Color paints[AmbientLife::kPassingCars] = {Color(0.75f, 0.2f, 0.15f, 1), Color(0.9f, 0.85f, 0.8f, 1),
                                               Color(0.2f, 0.45f, 0.25f, 1)};
    GameObject* car = ShapeKit::Point("PassingCar" + std::to_string(i), parent, {kFarLaneX, 0, 150});
    auto* wheels = car->AddComponent<RollingWheels>();
    // Vehicle returns the wheel transforms, which RollingWheels needs in its own list to turn
    // them.
    for (Transform* wheel : ModelKit::Vehicle(car, ModelKit::CarBody(i + 1), paints[i % AmbientLife::kPassingCars]))
        wheels->wheels.emplace_back(wheel);
    Lamps::Headlights(car->transform(), 2.2f, 0.8f);
    Walker(car, lane, kPassingCarSpeed, PathLoopType::Loop);
    car->SetActive(false);
    return car;
}

// A talking pedestrian's template: it walks the talkers' path, stops for the
// officer at the meeting point, and is gone at the end of the path.
Prefab Talker(int i)
{
    // The index is captured by value because the lambda runs later, when the prefab is
    // instantiated. Outfits continue after those of the pavement walkers: with three pedestrians
    // using 0 to 2, talkers 0 and 1 get 3 and 4.
    return Prefab{"TalkingPedestrian" + std::to_string(i), [i] {
                      GameObject* person =
                          Person("TalkingPedestrian" + std::to_string(i), nullptr, {}, ModelKit::Civilian(AmbientLife::kPedestrians + i));
                      person->tag = "PedestrainTalker";
                      person->AddComponent<Rigidbody>()->set_isKinematic(true);
                      ShapeKit::TriggerBox(person, {0.6f, 1.8f, 0.6f}, {0, 0.9f, 0});
                      // Only the speed is set on the template. The path the talkers take is given
                      // to the traffic system in Build.
                      auto* follower = person->AddComponent<PathFollower>();
                      follower->set_speed(1.4f);
                      // The path-end handler outlives this function, so it keeps a checked
                      // reference to the person and destroys it only if it still exists.
                      Ref<GameObject> self = person;
                      follower->onPathEnd.AddListener([self] {
                          if (self) Object::Destroy(self.get());
                      });
                      return person;
                  }};
}

// Makes an officer with a beat but does not start him; the caller decides what sets him off.
// Waypoints, look points and pause times are parallel lists, so entry i of each belongs to the
// same stop and all three must grow together.
AgnetPoliceManMove* Officer(Transform* parent, const std::string& name, Vector3 at, std::vector<Vector3> beat)
{
    GameObject* officer = Person(name, parent, at, ModelKit::kOfficer);
    auto* agent = officer->AddComponent<NavigationAgent>();
    agent->set_speed(1.5f);
    agent->set_stoppingDistance(0.2f);
    auto* walk = officer->AddComponent<AgnetPoliceManMove>();
    walk->PoliceAnim = officer->GetComponent<Animator>();
    for (size_t i = 0; i < beat.size(); ++i) {
        // Stops and look points hang under the parent, not under the officer, so they stay in
        // place while he walks.
        walk->waypoints.push_back(ShapeKit::Point(name + "Stop" + std::to_string(i), parent, beat[i])->transform());
        // The look point is 3 further along z at about eye height: the stop (-13, 0, 20) gets
        // (-13, 1.6, 23).
        walk->lookpoints.push_back(ShapeKit::Point(name + "Look" + std::to_string(i), parent, beat[i] + Vector3{0, 1.6f, 3})->transform());
        walk->pauseTimes.push_back(3.0f);
    }
    return walk;
}

}  // namespace

// Creates everything under one root and returns it. The box tool may be null; then nothing here
// connects the yard officer to a trigger.
GameObject* AmbientLife::Build(Transform* parent, SmoothPickAndDrop* boxTool)
{
    GameObject* root = ShapeKit::Point("AmbientLife", parent);
    Transform* r = root->transform();
    auto* traffic = root->AddComponent<AITrafficSystem>();

    // The far lane runs south, past the checkpoint and back round.
    WaypointPath* lane = ShapeKit::Path("FarLanePath", r, {{kFarLaneX, 0, 150}, {kFarLaneX, 0, -150}});
    for (int i = 0; i < kPassingCars; ++i) traffic->ACD.AICars.push_back(PassingCar(r, i, lane));
    traffic->ACD.NewCarSpawnTime = 7.0f;

    // A narrow loop: out along x = 15 from z = -60 to 90, across to x = 16.5 and back, after which
    // looping closes the last short side.
    WaypointPath* pavement = ShapeKit::Path("PavementPath", r, {{kPavementX, 0, -60}, {kPavementX, 0, 90},
                                                                {kPavementX + 1.5f, 0, 90}, {kPavementX + 1.5f, 0, -60}});
    for (int i = 0; i < kPedestrians; ++i) {
        GameObject* walker = Person("Pedestrian" + std::to_string(i), r, {kPavementX, 0, -60}, ModelKit::Civilian(i));
        Walker(walker, pavement, 1.3f, PathLoopType::Loop);
        // The follower moves the body but does not choose its animation; without this flag the
        // person would slide along in the idle pose.
        walker->GetComponent<Animator>()->SetBool("Walk", true);
        walker->SetActive(false);
        traffic->APD.AIPedestrain.push_back(walker);
    }
    traffic->APD.newPedestrainSpawnTime = 9.0f;

    for (int i = 0; i < kTalkingTemplates; ++i) traffic->APD.AIPedestrainTalking.push_back(Talker(i));
    traffic->APD.AITalkingPedestrainSideSpawnPoint = ShapeKit::Point("TalkersSpawn", r)->transform();
    // The path runs at x = 19 from z = 70 to -50 and so passes the meeting spot at x = 19.3, z =
    // 12 on the way.
    traffic->APD.TalkingPedestrainPath = ShapeKit::Path("TalkersPath", r, {{kPavementX + 4, 0, 70}, {kPavementX + 4, 0, -50}});
    traffic->APD.newtalkingPedestrainSpawnTime = 25.0f;

    // The meeting point: an officer stands by the talkers' path.
    GameObject* host = Person("MeetingOfficer", r, {kPavementX + 5.5f, 0, 12}, ModelKit::kOfficer);
    host->transform()->set_rotation(Quaternion::Euler(0, -90, 0));
    ShapeKit::TriggerBox(host, {3.0f, 2.0f, 1.5f}, {1.2f, 1.0f, 0});
    auto* meeting = host->AddComponent<PoliceTalkWithPedestrain>();
    meeting->policeAnim = host->GetComponent<Animator>();
    meeting->pedestrainPosition = ShapeKit::Point("MeetingSpot", r, {kPavementX + 4.3f, 0, 12})->transform();
    meeting->endCumnicationTime = 5.0f;
    meeting->policeMan = host;

    AgnetPoliceManMove* patrol = Officer(r, "BeatOfficer", {-13, 0, 0}, {{-13, 0, 20}, {-13, 0, -12}, {-13, 0, 0}});
    AgnetPoliceManMove* yardGuard = Officer(r, "YardOfficer", {-16, 0, 30}, {{-10, 0, 30}, {-16, 0, 30}});
    // The listener holds a checked reference, since the officer may be destroyed before the event
    // fires.
    Ref<AgnetPoliceManMove> first = patrol;
    root->AddComponent<ActiveInActiveEvent>()->enable.AddListener([first] {
        if (first) first->GoPoliceAI();
    });
    if (boxTool) boxTool->APM = {yardGuard};
    return root;
}

}  // namespace content
