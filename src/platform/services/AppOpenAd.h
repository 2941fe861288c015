#pragma once
// A full-screen app-open ad for a screen orientation: the load hands over the
// ad or an error.
#include <string>

#include "platform/core/Screen.h"
#include "platform/services/HandedOverAd.h"

namespace engine {

class AppOpenAd : public HandedOverAd<AppOpenAd> {
public:
    static void Load(const std::string& unitId, Screen::ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback onLoaded);
    void Show() { RequestShow(); }
    Screen::ScreenOrientation orientation() const { return orientation_; }

private:
    AppOpenAd(const std::string& unitId, Screen::ScreenOrientation orientation)
        : HandedOverAd(AdKind::AppOpen, unitId), orientation_(orientation)
    {
    }

    Screen::ScreenOrientation orientation_;
};

}  // namespace engine
