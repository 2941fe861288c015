#pragma once
// Spins a decorative wheel at a fixed rate, independent of any car.
#include "core/SingletonStorage.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class WheelRotation : public engine::Behaviour, public SingletonStorage<WheelRotation> {
public:
    // The spinner created last.
    using SingletonStorage<WheelRotation>::instance;

    engine::Vector3 wheel;  // degrees per second about the object's own axes
    bool IsWheelrotate = false;

    void Awake() override;
    void Update() override;
};
