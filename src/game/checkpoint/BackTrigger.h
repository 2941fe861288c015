#pragma once
// A sensor that halts whatever walker or vehicle with one of its tags enters
// it and lets it go on when it leaves.
#include <string>

#include "platform/core/Behaviour.h"

class BackTrigger : public engine::Behaviour {
public:
    std::string Tag;
    std::string Tag2;
    // Carried for the scene.
    std::string Tag3;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool Watched(const engine::Collider& other) const;
};
