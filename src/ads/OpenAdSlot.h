#pragma once
// The app-open ad the controller holds, whether it is on screen (that flag
// does not mark a request), the ad on screen, and the one whose presentation
// handlers are attached (each ad gets them once).
#include <memory>

#include "platform/services/AppOpenAd.h"

struct OpenAdSlot {
    std::shared_ptr<engine::AppOpenAd> ad;
    bool onScreen = false;
    std::weak_ptr<engine::AppOpenAd> shown;
    std::weak_ptr<engine::AppOpenAd> wired;
};
