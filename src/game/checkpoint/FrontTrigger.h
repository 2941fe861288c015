#pragma once
// A sensor that halts a given path follower while something with one of its
// tags is in front, and starts it again when that thing has gone.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/motion/PathFollower.h"

class FrontTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::PathFollower> SM;
    std::string Tag;
    std::string Tag2;
    // Carried for the scene.
    std::string Tag3;

    void OnTriggerEnter(engine::Collider& other) override;
    // Starts the follower over rather than resuming it.
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool Watched(const engine::Collider& other) const;
};
