#include "ads/AdController.h"

#include "platform/core/Engine.h"
#include "platform/core/ResetRegistry.h"
#include "platform/services/RemoteConfig.h"

using namespace engine;

namespace {
const bool kRegistered = ResetRegistry::Add([] { AdController::instance = {}; });
}

void AdController::Awake()
{
    if (instance && instance.get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    instance = this;
}

void AdController::CheckMyInternet() {}
void AdController::ShowBannerAd() {}
void AdController::HideBannerAd() {}
void AdController::HideBannerAd(BannerAdTypes) {}
void AdController::showNativeBannerAd() {}
void AdController::hideNativeBannerAd() {}
void AdController::ShowAd(AdType) {}

bool AdController::RemoteBool(const std::string& key) const
{
    const RemoteConfig* config = Engine::current().FindSystem<RemoteConfig>();
    return config && config->GetValue(key).BooleanValue();
}
