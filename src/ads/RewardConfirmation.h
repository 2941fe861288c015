#pragma once
// The panel that asks the user to confirm a rewarded interstitial: confirming
// hands over to the ad controller, declining only closes the panel.
#include "platform/core/Behaviour.h"

class RewardConfirmation : public engine::Behaviour {
public:
    void Confirm();
    void Decline();
};
