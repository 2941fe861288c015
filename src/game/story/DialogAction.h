#pragma once
// One conversation on a scene object: its lines, its speaker and its camera,
// and the operation the scene binds to start it.
#include <vector>

#include "game/story/Dialoague.h"
#include "platform/anim/Animator.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class HumanBehaviour;

class DialogAction : public engine::Behaviour {
public:
    // The camera's priority while its conversation runs, and otherwise.
    static constexpr int kTalkingPriority = 11;
    static constexpr int kIdlePriority = 10;

    std::vector<Dialoague> Dialogues;
    engine::Ref<HumanBehaviour> behaviour;
    // The panel shows the speaker's portrait (true) or name (false).
    bool UsePicture = false;
    bool EndWithDefaultAction = true;
    engine::SceneEvent<> DialogEndEvent;
    engine::Ref<engine::VirtualCamera> camera;
    // Carried for the scene; the conversation does not use them.
    engine::Ref<engine::Animator> dialogueCharAnim;
    float FocusStart = 0.0f;  // camera blend in, seconds
    float FocusEnd = 0.0f;    // camera blend out, seconds

    void RunDialog();
    void DialogueEnd(engine::GameObject* Panel);
};
