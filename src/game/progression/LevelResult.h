#pragma once
// The outcome of the level being played, as the result panels show it and
// as it pays: a won level raises `cashReward` with its cash (the scene binds
// it to the saved cash), earns stars by time and by failed attempts, counts
// towards the rating prompt; a lost level pays nothing, counts as a failed
// attempt and tells why it was lost. The level-complete panel's rewarded
// offer can double the cash, once.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class ResultPanel;

class LevelResult : public engine::Behaviour {
public:
    int mode = 0;
    int level = 0;
    std::string levelName;
    // Game seconds within which a win earns its time star.
    float parSeconds = 60.0f;
    engine::Ref<ResultPanel> completePanel;
    engine::Ref<ResultPanel> failPanel;
    engine::SceneEvent<int> cashReward;

    void Start() override;

    // Why the level is about to be lost; the level's own events say it.
    void SetFailureReason(const std::string& reason) { failureReason_ = reason; }
    const std::string& failureReason() const { return failureReason_; }

    // The level-complete panel came up.
    void Won();
    // The level-failed panel came up.
    void Lost();
    // Pays the won level's cash a second time; once, and only after a win.
    void DoubleCash();
    // A retry bought with an ad does not count the failure against the stars.
    void ForgiveFailure();

    int cashEarned() const { return cashEarned_; }
    bool doubled() const { return doubled_; }
    int starsEarned() const { return stars_; }

private:
    int FailedAttempts() const;

    double startTime_ = 0.0;
    std::string failureReason_;
    bool won_ = false;
    bool doubled_ = false;
    int cashEarned_ = 0;
    int stars_ = 0;
};
