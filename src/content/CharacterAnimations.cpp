/*
 * Builds the animator controllers for people and dogs from clips supplied by ModelKit. People and
 * Dog are driven by bool parameters through transitions. Person, Seated and GroomedDog have states
 * only, so their callers must choose a state by name. Each call creates a new controller.
 */
#include "content/CharacterAnimations.h"

#include "content/ModelKit.h"

namespace content {

using namespace engine;

namespace {

using Mode = AnimatorConditionMode;

// Human clips are all taken from the officer model, whatever outfit the person wears.
std::shared_ptr<const AnimationClip> HumanClip(const char* clip, float length, bool loop = true)
{
    return ModelKit::Clip(ModelKit::kOfficer, clip, length, loop);
}

std::shared_ptr<const AnimationClip> DogClip(const char* clip, float length)
{
    return ModelKit::Clip(ModelKit::kDog, clip, length, true);
}

}  // namespace

// With Sign and Talk both set, an idle officer goes Idle, Gesture, Talk. Clearing Talk alone then
// leads to Idle and, as Sign still holds, into Gesture again, so both flags should be cleared to
// end a meeting.
std::shared_ptr<RuntimeAnimatorController> CharacterAnimations::People()
{
    auto controller = RuntimeAnimatorController::Create("People");
    controller->AddBool("Walk");
    controller->AddBool("Talk");
    controller->AddBool("Sign");
    controller->AddState("Idle", HumanClip("Idle", 2.0f));
    controller->AddState("Walk", HumanClip("Walk", 0.8f));
    controller->AddState("Talk", HumanClip("Talk", 1.0f));
    controller->AddState("Gesture", HumanClip("Gesture", 1.2f));
    // An officer signs a passer-by over, then talks.
    controller->AddTransition("Idle", "Gesture", {{Mode::If, "Sign"}}, 0.15f);
    controller->AddTransition("Walk", "Gesture", {{Mode::If, "Sign"}}, 0.15f);
    // The exit time lets the gesture play out before the talk begins, even when Talk is already
    // set.
    controller->AddTransition("Gesture", "Talk", {{Mode::If, "Talk"}}, 0.15f).hasExitTime = true;
    controller->AddTransition("Gesture", "Idle", {{Mode::IfNot, "Sign"}}, 0.15f);
    controller->AddTransition("Idle", "Walk", {{Mode::If, "Walk"}}, 0.15f);
    controller->AddTransition("Walk", "Idle", {{Mode::IfNot, "Walk"}}, 0.15f);
    controller->AddTransition("Idle", "Talk", {{Mode::If, "Talk"}}, 0.15f);
    controller->AddTransition("Walk", "Talk", {{Mode::If, "Talk"}}, 0.15f);
    controller->AddTransition("Talk", "Idle", {{Mode::IfNot, "Talk"}}, 0.15f);
    return controller;
}

std::shared_ptr<RuntimeAnimatorController> CharacterAnimations::Person(const std::string& first)
{
    struct Named {
        const char* name;
        float length;
    };
    static constexpr Named kClips[] = {{"Idle", 2.0f}, {"Walk", 0.8f},    {"Talk", 1.0f}, {"Gesture", 1.2f},
                                       {"HandsUp", 1.0f}, {"Sit", 1.0f}, {"Drive", 1.0f}};
    auto controller = RuntimeAnimatorController::Create("Person");
    // The first state added is where the animator starts.
    controller->AddState(first, HumanClip(first.c_str(), 1.0f));
    // The starting state is skipped here so that it is not added twice. A name outside the table
    // is still added above, giving eight states instead of seven.
    for (const Named& clip : kClips)
        if (clip.name != first) controller->AddState(clip.name, HumanClip(clip.name, clip.length));
    return controller;
}

// Uses the standing people's state names for seated clips: Idle plays Drive and Talk plays
// SitTalk. Code that asks for a state by name thus works on a driver too, and the upright idle is
// reached as Stand.
std::shared_ptr<RuntimeAnimatorController> CharacterAnimations::Seated()
{
    auto controller = RuntimeAnimatorController::Create("Seated");
    controller->AddState("Idle", HumanClip("Drive", 1.0f));
    controller->AddState("Talk", HumanClip("SitTalk", 1.0f));
    controller->AddState("Gesture", HumanClip("SitGesture", 1.0f));
    controller->AddState("Walk", HumanClip("Walk", 0.8f));
    controller->AddState("HandsUp", HumanClip("HandsUp", 1.0f));
    controller->AddState("Stand", HumanClip("Idle", 2.0f));
    return controller;
}

std::shared_ptr<RuntimeAnimatorController> CharacterAnimations::Dog()
{
    auto controller = RuntimeAnimatorController::Create("Dog");
    for (const char* flag : {"Idle", "Sniff", "Walk", "Bark"}) controller->AddBool(flag);
    // Sit comes first, so the dog starts in the state that also matches having no flags set.
    controller->AddState("Sit", DogClip("Sit", 1.5f));
    controller->AddState("Walk", DogClip("Walk", 0.5f));
    controller->AddState("Sniff", DogClip("Sniff", 1.0f));
    controller->AddState("Bark", DogClip("Bark", 0.4f));
    // The conditions exclude one another, giving the order Bark, Walk, Sniff, Sit. With Walk and
    // Sniff both set, only the Walk transition matches. A new flag must be negated in every lower
    // entry, or two transitions could compete.
    controller->AddAnyStateTransition("Bark", {{Mode::If, "Bark"}}, 0.1f);
    controller->AddAnyStateTransition("Walk", {{Mode::If, "Walk"}, {Mode::IfNot, "Bark"}}, 0.15f);
    controller->AddAnyStateTransition("Sniff", {{Mode::If, "Sniff"}, {Mode::IfNot, "Walk"}, {Mode::IfNot, "Bark"}}, 0.15f);
    controller->AddAnyStateTransition("Sit", {{Mode::IfNot, "Sniff"}, {Mode::IfNot, "Walk"}, {Mode::IfNot, "Bark"}}, 0.2f);
    return controller;
}

// A single looping state with no parameters, for a dog that just stands idle.
std::shared_ptr<RuntimeAnimatorController> CharacterAnimations::GroomedDog()
{
    auto controller = RuntimeAnimatorController::Create("GroomedDog");
    controller->AddState("Idle", DogClip("Idle", 1.5f));
    return controller;
}

}  // namespace content
