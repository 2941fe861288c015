/*
 * Compares the time since application start with a ladder of minute marks and sends an event for
 * each mark reached. Awake builds the ladder and starts the session; after that either a coroutine
 * or Update calls CalculateSession, depending on sessionTimeMethod. Both stop doing so once
 * startSession is false, which CalculateSession sets when the ladder is used up.
 */
#include "services/analytics/TrelixSessionTimeManager.h"

#include <array>
#include <cmath>
#include <exception>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/AnalyticsService.h"

using namespace engine;

namespace {

// Indexed by the value of SessionThreshold, so the order here must match the enum.
constexpr std::array<const char*, 11> kEventNames{
    "Session_2_Minutes",  "Session_5_Minutes",  "Session_10_Minutes", "Session_15_Minutes",
    "Session_20_Minutes", "Session_25_Minutes", "Session_30_Minutes", "Session_35_Minutes",
    "Session_40_Minutes", "Session_45_Minutes", "Session_50_Plus",
};

}  // namespace

std::string TrelixSessionTimeManager::EventName(SessionThreshold value)
{
    const int i = static_cast<int>(value);
    if (i >= 0 && i < static_cast<int>(kEventNames.size())) return kEventNames[static_cast<std::size_t>(i)];
    return std::to_string(i);
}

void TrelixSessionTimeManager::Awake()
{
    // The ladder has to exist before checks begin, because an empty one ends the session at the
    // first check.
    setUpThresholds();
    BeginSession();
}

void TrelixSessionTimeManager::Update()
{
    if (startSession && sessionTimeMethod == SessionTimeMethods::EveryFrame) CalculateSession();
}

void TrelixSessionTimeManager::setUpThresholds()
{
    int value = 0;
    sessionThresholds.push_back({2, static_cast<SessionThreshold>(value++), false});
    // With the default maximum of 50 this adds 5, 10 and so on to 50, numbered 1 to 10 after the
    // 2-minute mark's 0. A maximum of 55 would add number 11, which has no name.
    for (int minutes = 2; minutes <= maxSessionThreshold; ++minutes)
        if (minutes % 5 == 0) sessionThresholds.push_back({minutes, static_cast<SessionThreshold>(value++), false});
}

void TrelixSessionTimeManager::BeginSession()
{
    switch (sessionTimeMethod) {
    case SessionTimeMethods::EveryFrame: startSession = true; break;
    case SessionTimeMethods::EverySecond:
        startSession = true;
        StartCoroutine(AnalyzeSession());
        break;
    }
}

Routine TrelixSessionTimeManager::AnalyzeSession()
{
    for (;;) {
        co_await WaitForSecondsRealtime(1.0f);
        // Checked after the wait, so a session stopped meanwhile gets no further calculation.
        if (!startSession) co_return;
        CalculateSession();
    }
}

void TrelixSessionTimeManager::CalculateSession()
{
    // Counted from the application's start, so neither this component's age nor a pause resets it.
    sessionTime = static_cast<float>(std::trunc(Time::realtimeSinceStartupAsDouble()));
    // 125 seconds give 2 minutes and 5 seconds.
    sessionMinutes = std::floor(sessionTime / 60.0f);
    sessionSeconds = std::floor(std::fmod(sessionTime, 60.0f));
    if (currentThresholdIndex >= static_cast<int>(sessionThresholds.size())) {
        startSession = false;
        return;
    }
    SessionThresholdProperity& next = sessionThresholds[static_cast<std::size_t>(currentThresholdIndex)];
    // At most one mark goes out per call: if the first check came at 11 minutes, marks 2, 5 and 10
    // would follow on three successive checks.
    if (sessionMinutes < static_cast<float>(next.SessionThreshold)) return;
    next.isDone = true;
    SendAnalytics(EventName(next.thresholdsState));
    // Moves on even if sending failed, since SendAnalytics catches the exception; each mark is
    // tried once.
    ++currentThresholdIndex;
}

void TrelixSessionTimeManager::SendAnalytics(const std::string& eventName)
{
    try {
        Engine::current().GetSystem<AnalyticsService>().LogEvent(eventName);
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
    }
}
