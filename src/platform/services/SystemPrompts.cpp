/*
 * Stands in for the phone's review and tracking prompts by writing trace records instead of
 * showing anything. The tracking answer is taken from the settings, saved in the preferences by
 * name, and read back through the same name table on later requests.
 */
#include "platform/services/SystemPrompts.h"

#include "platform/core/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/services/MainThreadDispatcher.h"

namespace engine {

namespace {
// ParseTrackingStatus accepts only what is listed here, so a new status must be added here and in
// TrackingStatusName.
constexpr TrackingAuthorizationStatus kTrackingStatuses[] = {
    TrackingAuthorizationStatus::NotDetermined, TrackingAuthorizationStatus::Restricted,
    TrackingAuthorizationStatus::Denied, TrackingAuthorizationStatus::Authorized};
}

SystemPrompts::SystemPrompts(Engine& engine) : engine_(engine), dispatcher_(engine.GetSystem<MainThreadDispatcher>()) {}

const char* SystemPrompts::TrackingStatusName(TrackingAuthorizationStatus status)
{
    switch (status) {
    case TrackingAuthorizationStatus::Restricted: return "Restricted";
    case TrackingAuthorizationStatus::Denied: return "Denied";
    case TrackingAuthorizationStatus::Authorized: return "Authorized";
    case TrackingAuthorizationStatus::NotDetermined: break;
    }
    return "NotDetermined";
}

bool SystemPrompts::ParseTrackingStatus(const std::string& name, TrackingAuthorizationStatus* out)
{
    for (auto s : kTrackingStatuses) {
        if (name == TrackingStatusName(s)) {
            *out = s;
            return true;
        }
    }
    // `out` stays untouched on failure; trackingStatus relies on this to keep its initial value.
    // Matching is exact, so "denied" is not accepted.
    return false;
}

void SystemPrompts::RequestStoreReview()
{
    Debug::Log("Store review requested");
    JsonValue fields = JsonValue::MakeObject();
    fields.Set("name", "store_review");
    engine_.trace().Record("prompt", fields);
}

TrackingAuthorizationStatus SystemPrompts::trackingStatus() const
{
    TrackingAuthorizationStatus status = TrackingAuthorizationStatus::NotDetermined;
    // A missing or unreadable entry leaves NotDetermined, which makes the next request ask.
    ParseTrackingStatus(engine_.GetSystem<PrefsStore>().GetString(kTrackingKey), &status);
    return status;
}

void SystemPrompts::RequestTrackingAuthorization(std::function<void(TrackingAuthorizationStatus)> onAnswer)
{
    TrackingAuthorizationStatus status = trackingStatus();
    // Any other kept status skips the settings, the trace record and the save.
    if (status == TrackingAuthorizationStatus::NotDetermined) {
        // A missing setting grants permission, while an unknown word is logged and counts as
        // Denied.
        const std::string answer = engine_.settings().GetString("consent.trackingAnswer", "Authorized");
        if (!ParseTrackingStatus(answer, &status)) {
            Debug::LogWarning("consent.trackingAnswer: '" + answer + "' is no tracking status; answered Denied");
            status = TrackingAuthorizationStatus::Denied;
        }
        JsonValue fields = JsonValue::MakeObject();
        fields.Set("name", "app_tracking");
        fields.Set("status", TrackingStatusName(status));
        engine_.trace().Record("prompt", fields);
        engine_.GetSystem<PrefsStore>().SetString(kTrackingKey, TrackingStatusName(status));
    }
    // Kept answers are queued as well, so the caller sees the same order of events whether or not
    // the prompt was recorded.
    dispatcher_.Enqueue([onAnswer = std::move(onAnswer), status] {
        if (onAnswer) onAnswer(status);
    });
}

}  // namespace engine
