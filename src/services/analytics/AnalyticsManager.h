#pragma once
// A second analytics entry point for game code, naming the gameplay, menu,
// consent and promotion moments a game of this kind might report. Every
// operation takes its arguments and reports nothing: what this game does
// report goes through TrelixAnalysisManager and TrelixSessionTimeManager, and
// this facade keeps game code that calls it working unchanged.
#include <string>

#include "core/GenericSingletonClass.h"

class AnalyticsManager : public GenericSingletonClass<AnalyticsManager> {
public:
    // Why a rewarded ad was watched.
    enum class rewardedstate {
        FREE_COINS = 0,
        EXTRA_LIFE = 1,
        POWER_INCREASE = 2,
        HEALTH_INCREASE = 3,
        UNLOCK_LEVEL = 4,
        NO_VIDEO = 5,
        UNLOCK_PLAYER = 6,
        DOUBLE_COINS = 7,
    };

    enum class levelState {
        LEVEL_STARTED = 0,
        LEVEL_ENDED = 1,
        HIGH_LEVEL_STARTED = 2,
        HIGH_LEVEL_ENDED = 3,
        OTHER_MODES = 4,
    };

    // Configured switch for time-spent reporting; nothing reads it.
    bool TimeSpentAnalytics = true;

    void MoreGamesQuit();
    void MoreGamesCancel();
    void MoreGamesMore();
    void PrivacyPolicyConsentYes();
    void PrivacyPolicyConsentNo();
    void PrivacyPolicyDocumentReading();
    void HouseAdsNameEvent(const std::string& name);
    void HouseAds_SpecificGameEvent_Click(const std::string& name, const std::string& input);
    void otherads(int adcompany);
    void adsServed(const std::string& type);
    void currentVersion();
    void GameStartStatus();
    void userTimeSpent();
    void rateus();
    void moregames();
    void MatchesWon();
    void MatchesLoss();
    void InternetConnection(bool check);
    void characterUnlock(int characterId);
    void characterDeath(int levelId, int characterId);
    void miniEvents(const std::string& events, const std::string& status);
    void rewarded_watch(int gamestate, int playerID, int levelno);
    void LevelStatus(int levelstate, int levelNumber);
    void AdsLoadStatus(const std::string& loc);
    void InHouseLoadStatus(const std::string& loc);
    void languageSelect(const std::string& lang);
    void AutoFire(const std::string& itemName, int status);
    void crossPromotionAnalysis(const std::string& status);
};
