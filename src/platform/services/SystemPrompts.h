#pragma once
// The phone system's prompts: the store's in-app review and the app-tracking
// permission. Nothing is shown on a desktop; each request is recorded in the
// trace as `prompt` {name} and the tracking answer comes from the settings
// ("consent.trackingAnswer": NotDetermined, Restricted, Denied, Authorized).
// The system asks for tracking once; later requests get the kept answer.
#include <functional>
#include <string>

#include "platform/core/EngineSystem.h"

namespace engine {

class Engine;
class MainThreadDispatcher;

enum class TrackingAuthorizationStatus { NotDetermined, Restricted, Denied, Authorized };

class SystemPrompts : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::Prompts;
    static constexpr const char* kTrackingKey = "TrackingAuthorizationStatus";

    explicit SystemPrompts(Engine& engine);

    // Records `prompt` {name: "store_review"}.
    void RequestStoreReview();
    // The first request records `prompt` {name: "app_tracking", status} and
    // keeps the answer in the saved preferences; `onAnswer` runs on the main
    // thread on a later frame.
    void RequestTrackingAuthorization(std::function<void(TrackingAuthorizationStatus)> onAnswer);
    TrackingAuthorizationStatus trackingStatus() const;

    static const char* TrackingStatusName(TrackingAuthorizationStatus status);
    static bool ParseTrackingStatus(const std::string& name, TrackingAuthorizationStatus* out);

private:
    Engine& engine_;
    MainThreadDispatcher& dispatcher_;
};

}  // namespace engine
