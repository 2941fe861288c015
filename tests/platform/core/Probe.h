/*
 * Tests attach this to an object and fill in just the moments they need. The functions live as
 * long as the probe, so anything they capture by reference must outlast the last frame that calls
 * them.
 */
#pragma once
// A behaviour whose moments call test-supplied functions.
#include <functional>

#include "platform/core/Behaviour.h"

namespace core_test {

class Probe : public engine::Behaviour {
public:
    std::function<void()> onUpdate, onLateUpdate, onFixedUpdate;
    std::function<void(bool)> onFocus;

    void Update() override
    {
        // Calling an empty std::function throws, so moments left unset are skipped.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override
    {
        if (onLateUpdate) onLateUpdate();
    }
    void FixedUpdate() override
    {
        if (onFixedUpdate) onFixedUpdate();
    }
    void OnApplicationFocus(bool focus) override
    {
        if (onFocus) onFocus(focus);
    }
};

}  // namespace core_test
