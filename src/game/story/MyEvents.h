#pragma once
// Turns its object's activation and its trigger volume's contacts into scene
// events. A UI panel with IsUi set stops game time while it is open.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

class MyEvents : public engine::Behaviour {
public:
    // Only colliders with exactly this tag raise the trigger events.
    std::string tag;
    bool IsUi = false;
    engine::SceneEvent<> Onenable;
    engine::SceneEvent<> onDisable;
    engine::SceneEvent<> Ontriggerenter;
    engine::SceneEvent<> ontriggerexit;
    // Carried for the scene; nothing reads them.
    std::string task;
    bool GiveTask = false;

    // Closing any UI panel sets game time back to 1, even while another UI
    // panel is still open.
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
