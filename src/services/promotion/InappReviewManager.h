#pragma once
// The store-review step that follows a high rating: a moment later the
// store's in-app review is asked for. Held by the ad controller; the rating
// dialog starts it.
#include "platform/core/Behaviour.h"

class InappReviewManager : public engine::Behaviour {
public:
    static constexpr float kReviewDelaySeconds = 0.1f;

    void showRateMenu();
    engine::Routine requireRate();
};
