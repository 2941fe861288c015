/*
 * Answers the ad layer's questions about network state, installed packages and saved menu
 * switches, which read as on when nothing is saved, and carries out the few actions tied to them.
 */
#include "adapi/AdConstants.h"

#include <algorithm>
#include <vector>

#include "adapi/AdPlacement.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/InstalledPackages.h"
#include "platform/services/MemoryControl.h"
#include "platform/services/NetworkEnvironment.h"

using namespace engine;

// The stored result of the last check is tested first, so the platform is asked only when that
// check succeeded.
bool AdConstants::GetInternetStatus() { return isInternetAvaialble && isInternetReachable(); }

bool AdConstants::isInternetReachable()
{
    return Engine::current().GetSystem<NetworkEnvironment>().reachability() != NetworkReachability::NotReachable;
}

bool AdConstants::shouldDisplayRateMenu() { return PlayerPrefs::GetInt(kRateKey, 1) == 1; }

void AdConstants::userHasRatedApp()
{
    PlayerPrefs::SetInt(kRateKey, 0);
    PlayerPrefs::Save();
    // The rating is already saved here, so it is kept even when no ad controller is live.
    if (AdPlacement* ads = AdPlacement::current.get()) ads->DestroyBannerAd(AdPlacement::BannerAdTypes::BANNER);
}

bool AdConstants::shouldDisplayCPMenu() { return PlayerPrefs::GetInt(kCrossPromoMenuKey, 1) == 1; }

bool AdConstants::IsCurrentPackageAvailable(const std::string& packageName)
{
    const std::vector<std::string> installed = InstalledPackages::List();
    return std::ranges::find(installed, packageName) != installed.end();
}

bool AdConstants::checkPackageAppIsPresent(const std::string& package) { return IsCurrentPackageAvailable(package); }

std::string AdConstants::Colorize(const std::string& text, const std::string& color, bool bold)
{
    return "<color=" + color + ">" + (bold ? "<b>" + text + "</b>" : text) + "</color>";
}

void AdConstants::EnableGC()
{
    MemoryControl& memory = Engine::current().GetSystem<MemoryControl>();
    // The mode is set first, so the collection is requested with the collector already enabled.
    memory.set_collectorMode(MemoryControl::CollectorMode::Enabled);
    memory.Collect();
}
