#include "content/CharacterAnimations.h"

#include "content/ModelKit.h"

namespace content {

using namespace engine;

namespace {

using Mode = AnimatorConditionMode;

std::shared_ptr<const AnimationClip> HumanClip(const char* clip, float length, bool loop = true)
{
    return ModelKit::Clip(ModelKit::kOfficer, clip, length, loop);
}

std::shared_ptr<const AnimationClip> DogClip(const char* clip, float length)
{
    return ModelKit::Clip(ModelKit::kDog, clip, length, true);
}

}  // namespace

std::shared_ptr<RuntimeAnimatorController> CharacterAnimations::People()
{
    auto controller = RuntimeAnimatorController::Create("People");
    controller->AddBool("Walk");
    controller->AddBool("Talk");
    controller->AddBool("Sign");
    controller->AddState("Idle", HumanClip("Idle", 2.0f));
    controller->AddState("Walk", HumanClip("Walk", 0.8f));
    controller->AddState("Talk", HumanClip("Talk", 1.0f));
    controller->AddTransition("Idle", "Walk", {{Mode::If, "Walk"}}, 0.15f);
    controller->AddTransition("Walk", "Idle", {{Mode::IfNot, "Walk"}}, 0.15f);
    controller->AddTransition("Idle", "Talk", {{Mode::If, "Talk"}}, 0.15f);
    controller->AddTransition("Walk", "Talk", {{Mode::If, "Talk"}}, 0.15f);
    controller->AddTransition("Talk", "Idle", {{Mode::IfNot, "Talk"}}, 0.15f);
    return controller;
}

std::shared_ptr<RuntimeAnimatorController> CharacterAnimations::Driver()
{
    auto controller = RuntimeAnimatorController::Create("Driver");
    controller->AddState("Drive", HumanClip("Drive", 1.0f));
    controller->AddState("Sit", HumanClip("Sit", 1.0f));
    controller->AddState("Walk", HumanClip("Walk", 0.8f));
    controller->AddState("Idle", HumanClip("Idle", 2.0f));
    controller->AddState("Talk", HumanClip("Talk", 1.0f));
    controller->AddState("Gesture", HumanClip("Gesture", 1.2f));
    controller->AddState("HandsUp", HumanClip("HandsUp", 1.0f));
    return controller;
}

std::shared_ptr<RuntimeAnimatorController> CharacterAnimations::Dog()
{
    auto controller = RuntimeAnimatorController::Create("Dog");
    for (const char* flag : {"Idle", "Sniff", "Walk", "Bark"}) controller->AddBool(flag);
    controller->AddState("Idle", DogClip("Idle", 1.5f));
    controller->AddState("Walk", DogClip("Walk", 0.5f));
    controller->AddState("Sniff", DogClip("Sniff", 1.0f));
    controller->AddState("Bark", DogClip("Bark", 0.4f));
    controller->AddAnyStateTransition("Bark", {{Mode::If, "Bark"}}, 0.1f);
    controller->AddAnyStateTransition("Walk", {{Mode::If, "Walk"}, {Mode::IfNot, "Bark"}}, 0.15f);
    controller->AddAnyStateTransition("Sniff", {{Mode::If, "Sniff"}, {Mode::IfNot, "Walk"}, {Mode::IfNot, "Bark"}}, 0.15f);
    return controller;
}

std::shared_ptr<RuntimeAnimatorController> CharacterAnimations::RestingDog()
{
    auto controller = RuntimeAnimatorController::Create("RestingDog");
    controller->AddState("Lie", DogClip("Lie", 2.0f));
    return controller;
}

}  // namespace content
