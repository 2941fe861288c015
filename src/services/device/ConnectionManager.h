#pragma once
// Runs one internet check at a time: every probe site is requested at once,
// the first answer without error wins and a failure is reported once every
// site has failed. The outcome goes to the check's callback (exactly once)
// and into the ad layer's internet flags.
#include <string>

#include "core/SingletonStorage.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "services/device/ConnectionResult.h"

namespace TrelixInternetAvailability {

class ConnectionManager : public engine::Behaviour, public SingletonStorage<ConnectionManager> {
public:
    static constexpr const char* kObjectName = "ConnectionManager";
    static constexpr double kRequestTimeoutSeconds = 7.0;
    static constexpr float kSettleSeconds = 2.0f;

    using SingletonStorage<ConnectionManager>::instance;
    // The single manager; created on its own scene object on first use.
    static ConnectionManager* Instance();

    // Probes of the current check that have not failed yet.
    int availableServers = 0;
    // The current check has ended (a probe succeeded, or the last one failed).
    bool isInternetAvailable = false;

    void Awake() override;
    void OnDestroy() override;

    void CheckConnection(CompleteMethod completeMethod);
    engine::Routine TestURL(std::string url, CompleteMethod completeMethod);
    void ConnectionFailed(CompleteMethod completeMethod);

private:
    void EndCheck();
    // Ends the check with the internet unavailable and gives `completeMethod` that answer.
    void EndFailedCheck(const CompleteMethod& completeMethod);

    // Probes belong to the check that started them; a probe of an older check
    // never counts towards a newer one.
    unsigned check_ = 0;
    bool checkRunning_ = false;
    CompleteMethod pending_;
};

}  // namespace TrelixInternetAvailability
