#pragma once
// What the queue's sensors share: the tags they watch for.
#include <string>

#include "platform/core/Behaviour.h"

class TagSensor : public engine::Behaviour {
public:
    std::string Tag;
    std::string Tag2;
    // Carried for the scene.
    std::string Tag3;

protected:
    // Whether `other` carries `Tag` or `Tag2`.
    bool Watched(const engine::Collider& other) const;
};
