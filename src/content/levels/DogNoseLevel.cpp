/*
 * Adds a hidden weapon, a sniffer dog with a six-stop route and a watching camera to the level
 * that VehicleCheckLevel builds. That shared build has to come first, since the weapon hangs on
 * the vehicle it returns and the route is worked out from the vehicle's stop position. The one
 * weapon object is handed to both HeldFind and DogManager, and the guide finds it by name. The
 * guide calls the dog only after facing the driver, then waits for the weapon to become active
 * before taking it.
 */
#include "content/levels/DogNoseLevel.h"

#include "content/CharacterAnimations.h"
#include "content/DogWatch.h"
#include "content/HeldFind.h"
#include "content/EyeReturn.h"
#include "content/GameplayContext.h"
#include "content/ModelKit.h"
#include "content/VehicleCheckLevel.h"
#include "content/ShapeKit.h"
#include "game/checkpoint/DogManager.h"
#include "platform/anim/Animator.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/motion/NavigationAgent.h"

namespace content {

using namespace engine;

namespace {

// Build gives the object this name and two guide steps look for it, so both sides have to use the
// same constant.
constexpr const char* kWeapon = "Level3Weapon";

}  // namespace

void DogNoseLevel::Build(GameplayContext& context, GameObject* level)
{
    // The controller shows the two verdict buttons alone here, so their panel stays up.
    VehicleCheckParts parts = VehicleCheckLevel::Build(
        context, level, {.level = kIndex, .paint = Color(0.2f, 0.55f, 0.3f, 1.0f), .verdictButtonsAlone = true});
    Transform* l = level->transform();

    // What the dog finds: wrapped in the boot, out of sight until it barks.
    GameObject* weapon =
        ModelKit::Model(kWeapon, parts.vehicle.root->transform(), "contents.glb", "Weapon", {0.0f, 1.05f, -2.05f});
    // The weapon is a child of the vehicle's root, so its position is relative to the vehicle and
    // it moves along with it.
    weapon->tag = "Box";
    ShapeKit::TriggerBox(weapon, {0.7f, 0.4f, 0.5f});
    weapon->SetActive(false);
    HeldFind::Add(parts.vehicle.root.get(), {weapon}, context.playerCamera.get());

    GameObject* dog = ShapeKit::Point("SnifferDog", l, {-6.0f, 0.0f, 19.0f});
    ModelKit::Body(dog, ModelKit::kDog);
    auto* agent = dog->AddComponent<NavigationAgent>();
    agent->set_speed(2.5f);
    agent->set_stoppingDistance(0.25f);
    auto* animator = dog->AddComponent<Animator>();
    animator->set_runtimeAnimatorController(CharacterAnimations::Dog());

    // Round the waiting car; stop 3 is behind its boot, where it barks.
    const float stop = parts.vehicle.stopZ;
    // The z values follow the stop position: a vehicle stopping at 16 would give 17.5, 17.5, 13.4,
    // 12.9 and 13.4. The last stop is fixed and equals the dog's starting place, so the round ends
    // where it began.
    const Vector3 route[] = {{-2.2f, 0, stop + 1.5f}, {2.2f, 0, stop + 1.5f}, {2.2f, 0, stop - 2.6f},
                             {0.0f, 0, stop - 3.1f}, {-2.2f, 0, stop - 2.6f}, {-6.0f, 0, 19.0f}};
    auto* sniffer = dog->AddComponent<DogManager>();
    for (size_t i = 0; i < std::size(route); ++i) {
        // Waypoints and pause times are parallel lists: each stop added needs its own pause at the
        // same index.
        sniffer->waypoints.push_back(ShapeKit::Point("DogStop" + std::to_string(i), l, route[i])->transform());
        sniffer->pauseTimes.push_back(1.0f);
    }
    sniffer->DogAnim = animator;
    sniffer->agent = agent;
    // Facing the boot from behind the car.
    sniffer->DogBarkingRotationTrans = ShapeKit::Point("DogBarkPose", l);
    sniffer->weapon = weapon;
    sniffer->SM = context.sound;

    // A view over the car's far corner while the dog goes round it.
    GameObject* view = ShapeKit::Point("DogView", l, {5.5f, 3.2f, stop + 5.5f});
    // The camera looks at this separate point near the car instead of at the dog, so its aim stays
    // fixed while the dog moves.
    GameObject* aim = ShapeKit::Point("DogViewAim", l, {0.0f, 0.3f, stop - 0.5f});
    auto* camera = view->AddComponent<VirtualCamera>();
    camera->set_Priority(20);
    camera->set_LookAt(aim->transform());
    view->AddComponent<EyeReturn>()->eye = context.playerCamera.get();
    view->SetActive(false);
    auto* watch = dog->AddComponent<DogWatch>();
    watch->dog = sniffer;
    watch->view = view;
}

LevelGuide DogNoseLevel::Guide()
{
    using K = GuideStep::Kind;
    std::vector<GuideStep> steps = VehicleCheckLevel::Arrival(kIndex);
    steps.push_back(VehicleCheckLevel::LookAtDriver(kIndex, "face the driver so the dog can be called"));
    steps.push_back({K::Press, GameplayHud::kDogButton, "", {}, 0, false, "send the dog round the car"});
    steps.push_back({K::WaitActive, kWeapon, "", {}, 0, false, "wait for the dog to find something"});
    steps.push_back({K::Interact, kWeapon, "", SiteLayout::kAtCarRear, 0, false, "take what the dog found"});
    steps.push_back(VehicleCheckLevel::LookAtDriver(kIndex, "face the driver for the verdict"));
    return VehicleCheckLevel::Guide(kIndex, std::move(steps));
}

}  // namespace content
