/*
 * Holds the storage of the ad permission flags and registers a function that puts them back to
 * their starting values. Those values stand both in the definitions and in the reset, so a changed
 * default or a new flag must be entered in both places.
 */
#include "services/device/DeviceSettingsFlags.h"

#include "platform/core/ResetRegistry.h"

// Defined here rather than inline so that any use of a flag links this file,
// and with it the reset below.
bool DeviceSettingsFlags::isLowEndDevice = false;
bool DeviceSettingsFlags::limitAds = false;
bool DeviceSettingsFlags::showBannerAd = true;
bool DeviceSettingsFlags::showAdaptiveBannerAd = true;
bool DeviceSettingsFlags::showNativeBannerAd = true;
bool DeviceSettingsFlags::showStaticAd = true;
bool DeviceSettingsFlags::showInterstitialAd = true;
bool DeviceSettingsFlags::showRewardedAd = true;
bool DeviceSettingsFlags::showRewardedInterstitialAd = true;
bool DeviceSettingsFlags::showAppOpenAd = true;

namespace {
// The constant exists for its initialiser, which performs the registration during static
// initialisation. The function captures nothing, as it writes straight to the static flags.
const bool kRegistered = engine::ResetRegistry::Add([] {
    DeviceSettingsFlags::isLowEndDevice = false;
    DeviceSettingsFlags::limitAds = false;
    DeviceSettingsFlags::showBannerAd = true;
    DeviceSettingsFlags::showAdaptiveBannerAd = true;
    DeviceSettingsFlags::showNativeBannerAd = true;
    DeviceSettingsFlags::showStaticAd = true;
    DeviceSettingsFlags::showInterstitialAd = true;
    DeviceSettingsFlags::showRewardedAd = true;
    DeviceSettingsFlags::showRewardedInterstitialAd = true;
    DeviceSettingsFlags::showAppOpenAd = true;
});
}  // namespace
