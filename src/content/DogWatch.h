#pragma once
// Sits on the sniffer dog: while the dog walks and sniffs the first stops of
// its round, its view of the car is live; as the dog heads for the stop
// where it may find something, the view goes off, so the player's own view
// (given back by the view's EyeReturn, blended by the brain) is settled
// before a find calls for the player's hands.
#include "game/checkpoint/DogManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace content {

class DogWatch final : public engine::Behaviour {
public:
    engine::Ref<DogManager> dog;
    engine::Ref<engine::GameObject> view;
    // The last stop of the route the view watches.
    int lastStop = 2;

    void Update() override;

private:
    bool sent_ = false;
};

}  // namespace content
