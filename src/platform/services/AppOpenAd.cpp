/*
 * Creates an app-open ad and passes it the request and callback for its load.
 */
#include "platform/services/AppOpenAd.h"

#include <memory>
#include <utility>

namespace engine {

void AppOpenAd::Load(const std::string& unitId, Screen::ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback onLoaded)
{
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<AppOpenAd> ad(new AppOpenAd(unitId, orientation));
    ad->LoadAndHandOver(request, std::move(onLoaded));
}

}  // namespace engine
