#include "content/levels/DogNoseLevel.h"

#include <memory>

#include "content/GameplayContext.h"
#include "content/VehicleCheckLevel.h"
#include "content/ShapeKit.h"
#include "game/checkpoint/DogManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/RuntimeAnimatorController.h"
#include "platform/motion/NavigationAgent.h"

namespace content {

using namespace engine;

namespace {

constexpr const char* kWeapon = "Level3Weapon";
constexpr Color kCoat{0.55f, 0.38f, 0.2f, 1.0f};

std::shared_ptr<RuntimeAnimatorController> DogAnimations()
{
    auto controller = RuntimeAnimatorController::Create("Dog");
    for (const char* flag : {"Idle", "Sniff", "Walk", "Bark"}) controller->AddBool(flag);
    auto idle = AnimationClip::Create("Idle", 1.5f, true);
    idle->SetLocalEulerKeys("Tail", {{0.0f, {0, -20, 0}}, {0.75f, {0, 20, 0}}, {1.5f, {0, -20, 0}}});
    auto walk = AnimationClip::Create("Walk", 0.5f, true);
    walk->SetLocalPositionKeys("Body", {{0.0f, {0, 0.45f, 0}}, {0.25f, {0, 0.5f, 0}}, {0.5f, {0, 0.45f, 0}}});
    auto sniff = AnimationClip::Create("Sniff", 1.0f, true);
    sniff->SetLocalEulerKeys("Head", {{0.0f, {25, 0, 0}}, {0.5f, {35, 0, 0}}, {1.0f, {25, 0, 0}}});
    auto bark = AnimationClip::Create("Bark", 0.4f, true);
    bark->SetLocalEulerKeys("Head", {{0.0f, {-10, 0, 0}}, {0.2f, {-25, 0, 0}}, {0.4f, {-10, 0, 0}}});
    controller->AddState("Idle", idle);
    controller->AddState("Walk", walk);
    controller->AddState("Sniff", sniff);
    controller->AddState("Bark", bark);
    using Mode = AnimatorConditionMode;
    controller->AddAnyStateTransition("Bark", {{Mode::If, "Bark"}}, 0.1f);
    controller->AddAnyStateTransition("Walk", {{Mode::If, "Walk"}, {Mode::IfNot, "Bark"}}, 0.15f);
    controller->AddAnyStateTransition("Sniff", {{Mode::If, "Sniff"}, {Mode::IfNot, "Walk"}, {Mode::IfNot, "Bark"}}, 0.15f);
    return controller;
}

}  // namespace

void DogNoseLevel::Build(GameplayContext& context, GameObject* level)
{
    // The controller shows the two verdict buttons alone here, so their panel stays up.
    VehicleCheckParts parts = VehicleCheckLevel::Build(
        context, level, {.level = kIndex, .paint = Color(0.2f, 0.55f, 0.3f, 1.0f), .verdictButtonsAlone = true});
    Transform* l = level->transform();

    // What the dog finds: wrapped in the boot, out of sight until it barks.
    GameObject* weapon = ShapeKit::Shape(kWeapon, parts.vehicle.root->transform(), Shape::Box, {0.5f, 0.15f, 0.3f},
                                         Color(0.12f, 0.12f, 0.14f, 1.0f), {0.0f, 1.05f, -2.05f});
    weapon->tag = "Box";
    ShapeKit::TriggerBox(weapon, {0.7f, 0.4f, 0.5f});
    weapon->SetActive(false);

    GameObject* dog = ShapeKit::Point("SnifferDog", l, {-6.0f, 0.0f, 19.0f});
    GameObject* body = ShapeKit::Shape("Body", dog->transform(), Shape::Capsule, {0.35f, 0.9f, 0.35f}, kCoat, {0, 0.45f, 0});
    body->transform()->set_localRotation(Quaternion::Euler(90, 0, 0));
    ShapeKit::Shape("Head", dog->transform(), Shape::Sphere, {0.3f, 0.3f, 0.3f}, kCoat, {0, 0.65f, 0.5f});
    ShapeKit::Shape("Tail", dog->transform(), Shape::Box, {0.05f, 0.05f, 0.3f}, kCoat, {0, 0.6f, -0.55f});
    auto* agent = dog->AddComponent<NavigationAgent>();
    agent->set_speed(2.5f);
    agent->set_stoppingDistance(0.25f);
    auto* animator = dog->AddComponent<Animator>();
    animator->set_runtimeAnimatorController(DogAnimations());

    // Round the waiting car; stop 3 is behind its boot, where it barks.
    const float stop = parts.vehicle.stopZ;
    const Vector3 route[] = {{-2.2f, 0, stop + 1.5f}, {2.2f, 0, stop + 1.5f}, {2.2f, 0, stop - 2.6f},
                             {0.0f, 0, stop - 3.1f}, {-2.2f, 0, stop - 2.6f}, {-6.0f, 0, 19.0f}};
    auto* sniffer = dog->AddComponent<DogManager>();
    for (size_t i = 0; i < std::size(route); ++i) {
        sniffer->waypoints.push_back(ShapeKit::Point("DogStop" + std::to_string(i), l, route[i])->transform());
        sniffer->pauseTimes.push_back(1.0f);
    }
    sniffer->DogAnim = animator;
    sniffer->agent = agent;
    // Facing the boot from behind the car.
    sniffer->DogBarkingRotationTrans = ShapeKit::Point("DogBarkPose", l);
    sniffer->weapon = weapon;
    sniffer->SM = context.sound;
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
