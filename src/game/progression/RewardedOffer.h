#pragma once
// A reward the player can earn by watching an ad, offered by a button: it
// asks the ad controller for a rewarded ad through the confirmation panel,
// and the reward event of the ad layer grants it once. An ad that is closed
// early, fails or is not there grants nothing and the offer may be asked
// again; once granted, the offer is spent and neither a second ask nor a
// second reward event grants it again. What the reward gives is bound in the
// scene to `onGranted`.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

class RewardedOffer : public engine::Behaviour {
public:
    enum class State { Idle, Waiting, Granted };

    engine::SceneEvent<> onGranted;
    // The ad was closed before its reward, failed, or was not to be had.
    engine::SceneEvent<> onNoReward;

    State state() const { return state_; }
    // Asks for the ad; nothing while the offer is spent or no ad controller lives.
    void Ask();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Grant();
    void Refuse();

    State state_ = State::Idle;
    std::vector<engine::DelegateToken> tokens_;
};
