#pragma once
// The queue sensor of a vehicle at the checkpoint: holds the vehicle behind
// another one or at the entry barrier and lets it go again, shows and hides
// its load, and reports the inspection's outcome at the end of its path.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class CarDetector : public engine::Behaviour {
public:
    // The verdict matched the driver's criminal flag.
    engine::SceneEvent<> IscriminalEvent;
    engine::SceneEvent<> IsNotcriminalEvent;
    bool checkTruePath = false;
    // The vehicle's load boxes.
    std::vector<engine::Ref<engine::GameObject>> Fruitboxes;

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Routine DelayForResume();
    // Bound to the end of the vehicle's paths.
    void CallCarEndEvent();
    void SetPathBool(bool istrue);
    void EnableFruit();
    void DisableFruit();

private:
    void Hold();
    void Release();
};
