#pragma once
// Reports how long the player has been in the game: each time the real time
// since the application started passes a mark of a minute ladder (2, 5, 10,
// 15 ... minutes) it sends one analytics-service event named after the mark.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

class TrelixSessionTimeManager : public engine::Behaviour {
public:
    enum class SessionTimeMethods { EverySecond = 0, EveryFrame = 1 };

    // The value's name is the event sent. The ladder may run past the last
    // name; such a value is sent as its number ("11").
    enum class SessionThreshold {
        Session_2_Minutes = 0,
        Session_5_Minutes = 1,
        Session_10_Minutes = 2,
        Session_15_Minutes = 3,
        Session_20_Minutes = 4,
        Session_25_Minutes = 5,
        Session_30_Minutes = 6,
        Session_35_Minutes = 7,
        Session_40_Minutes = 8,
        Session_45_Minutes = 9,
        Session_50_Plus = 10,
    };

    struct SessionThresholdProperity {
        int SessionThreshold = 0;  // minutes
        TrelixSessionTimeManager::SessionThreshold thresholdsState = TrelixSessionTimeManager::SessionThreshold::Session_2_Minutes;
        bool isDone = false;
    };

    static std::string EventName(SessionThreshold value);

    SessionTimeMethods sessionTimeMethod = SessionTimeMethods::EverySecond;
    bool startSession = false;
    float sessionTime = 0.0f;     // whole seconds since the application started, at the last check
    float sessionMinutes = 0.0f;
    float sessionSeconds = 0.0f;  // 0 to 59
    int maxSessionThreshold = 50;  // minutes, the ladder's last mark
    std::vector<SessionThresholdProperity> sessionThresholds;
    int currentThresholdIndex = 0;  // the next mark to report

    void Awake() override;
    void Update() override;

    void setUpThresholds();
    void BeginSession();
    void CalculateSession();
    engine::Routine AnalyzeSession();
    void SendAnalytics(const std::string& eventName);
};
