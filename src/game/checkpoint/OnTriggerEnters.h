#pragma once
// A trigger volume that raises events for colliders whose tag appears in its
// list. An entry matches when it contains the tag anywhere, and every
// matching entry raises the event once.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

class OnTriggerEnters : public engine::Behaviour {
public:
    std::vector<std::string> tags;
    engine::SceneEvent<> Triggerenter;
    // Kept for the scene's bindings; a stay is not reported.
    engine::SceneEvent<> StayTriggerEnter;
    engine::SceneEvent<> exitTriggerEnter;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    int Matches(const std::string& tag) const;
};
