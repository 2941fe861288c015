/*
 * Gives the facade's event methods empty bodies, so a call costs nothing and leaves no trace. No
 * state is read or written, which means calls can come in any order, any number of times and with
 * any arguments.
 */
#include "services/analytics/AnalyticsManager.h"

// None of these reports anything (see the header); the arguments are accepted and dropped.

void AnalyticsManager::MoreGamesQuit() {}
void AnalyticsManager::MoreGamesCancel() {}
void AnalyticsManager::MoreGamesMore() {}
void AnalyticsManager::PrivacyPolicyConsentYes() {}
void AnalyticsManager::PrivacyPolicyConsentNo() {}
void AnalyticsManager::PrivacyPolicyDocumentReading() {}
// Parameters stay unnamed in these definitions because no body uses them.
void AnalyticsManager::HouseAdsNameEvent(const std::string&) {}
void AnalyticsManager::HouseAds_SpecificGameEvent_Click(const std::string&, const std::string&) {}
void AnalyticsManager::otherads(int) {}
void AnalyticsManager::adsServed(const std::string&) {}
void AnalyticsManager::currentVersion() {}
void AnalyticsManager::GameStartStatus() {}
void AnalyticsManager::userTimeSpent() {}
void AnalyticsManager::rateus() {}
void AnalyticsManager::moregames() {}
void AnalyticsManager::MatchesWon() {}
void AnalyticsManager::MatchesLoss() {}
void AnalyticsManager::InternetConnection(bool) {}
void AnalyticsManager::characterUnlock(int) {}
void AnalyticsManager::characterDeath(int, int) {}
void AnalyticsManager::miniEvents(const std::string&, const std::string&) {}
// The first argument is a plain int, so a caller holding a rewardedstate has to cast it, scoped
// enums having no implicit conversion. LevelStatus and levelState work the same way.
void AnalyticsManager::rewarded_watch(int, int, int) {}
void AnalyticsManager::LevelStatus(int, int) {}
void AnalyticsManager::AdsLoadStatus(const std::string&) {}
void AnalyticsManager::InHouseLoadStatus(const std::string&) {}
void AnalyticsManager::languageSelect(const std::string&) {}
void AnalyticsManager::AutoFire(const std::string&, int) {}
void AnalyticsManager::crossPromotionAnalysis(const std::string&) {}
