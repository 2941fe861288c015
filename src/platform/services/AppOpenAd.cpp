#include "platform/services/AppOpenAd.h"

namespace engine {

void AppOpenAd::Load(const std::string& unitId, Screen::ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback onLoaded)
{
    std::shared_ptr<AppOpenAd> ad(new AppOpenAd(unitId, orientation));
    ad->onLoaded_ = std::move(onLoaded);
    ad->RequestLoad(request);
}

void AppOpenAd::DeliverLoaded()
{
    if (auto cb = std::move(onLoaded_)) cb(std::static_pointer_cast<AppOpenAd>(shared_from_this()), std::nullopt);
}

void AppOpenAd::DeliverLoadFailed(const AdError& error)
{
    if (auto cb = std::move(onLoaded_)) cb(nullptr, error);
}

}  // namespace engine
