#include "services/device/ConnectionManager.h"

#include <utility>

#include "adapi/AdConstants.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/services/HttpClient.h"
#include "platform/services/MainThreadDispatcher.h"
#include "services/device/WebsiteSettings.h"

using namespace engine;

namespace TrelixInternetAvailability {

namespace {
// The word in a probe address that earns the working line its extra note,
// and the note. Settings "adServices.probeMarkers": [{word, line}, ...].
struct ProbeMarker {
    std::string word;
    std::string line;
};

std::vector<ProbeMarker> ProbeMarkers()
{
    std::vector<ProbeMarker> out;
    for (const JsonValue& m : Engine::current().settings().Get("adServices.probeMarkers").AsArray()) {
        std::string word = m.At("word").AsString();
        if (!word.empty()) out.push_back({std::move(word), m.At("line").AsString()});
    }
    return out;
}

void Answer(const CompleteMethod& completeMethod, ConnectionResult result)
{
    if (completeMethod) completeMethod(result);
}
}  // namespace

ConnectionManager* ConnectionManager::Instance()
{
    if (!instance) {
        GameObject* go = GameObject::Create(kObjectName);
        instance = go->AddComponent<ConnectionManager>();
    }
    return instance.get();
}

void ConnectionManager::Awake()
{
    if (!instance) instance = this;
    // A check outlives the scene that started it, so the start-up that waits
    // for its answer always gets one.
    Object::DontDestroyOnLoad(gameObject());
}

void ConnectionManager::OnDestroy()
{
    if (instance == this) instance = {};
    if (!checkRunning_) return;
    // A check cut short by the manager's end counts as failed, so no caller
    // waits for ever and a later check may start.
    EndFailedCheck(std::exchange(pending_, {}));
}

void ConnectionManager::CheckConnection(CompleteMethod completeMethod)
{
    if (checkRunning_) {
        // Called directly while a check runs: the new check replaces it, and
        // the caller of the old one still gets its one answer.
        const CompleteMethod replaced = std::exchange(pending_, {});
        EndCheck();
        Answer(replaced, ConnectionResult::CannotReachWebsite);
    }
    isInternetAvailable = false;
    const auto* settings = Resources::LoadData<WebsiteSettings>(WebsiteSettings::kResourcePath);
    const std::vector<std::string> sites = settings ? settings->websitesToPing : std::vector<std::string>{};
    // Completions of the probes reach this object through the dispatcher.
    Engine::current().GetSystem<MainThreadDispatcher>();
    availableServers = static_cast<int>(sites.size());
    ++check_;
    if (sites.empty()) {
        // Nothing to probe cannot prove the internet works; the caller still
        // gets its one answer.
        Debug::LogWarning("=============== No sites to check the internet with ===============");
        EndFailedCheck(completeMethod);
        return;
    }
    checkRunning_ = true;
    pending_ = completeMethod;
    for (const std::string& url : sites) StartCoroutine(TestURL(url, completeMethod));
}

Routine ConnectionManager::TestURL(std::string url, CompleteMethod completeMethod)
{
    const unsigned check = check_;
    AdConstants::isInternetBeingChecked = true;
    Debug::Log("=============== Checking Internet at " + url + " ===============");
    // The HTTP client keeps no cookies between requests, so there is no
    // cookie cache to clear before a probe.
    std::shared_ptr<HttpRequest> request = Engine::current().GetSystem<HttpClient>().Get(url, kRequestTimeoutSeconds);
    const HttpResponse response = co_await AwaitHttp(request);
    co_await WaitForSecondsRealtime(kSettleSeconds);
    if (check != check_ || isInternetAvailable) co_return;
    if (!response.succeeded() || response.status >= 400) {
        Debug::Log("=============== Failed Internet at " + url + " ===============");
        ConnectionFailed(completeMethod);
        co_return;
    }
    isInternetAvailable = true;
    AdConstants::isInternetBeingChecked = false;
    AdConstants::isInternetAvaialble = true;
    EndCheck();
    Debug::Log("=============== Working Internet at " + url + " ===============");
    for (const ProbeMarker& marker : ProbeMarkers()) {
        if (url.find(marker.word) != std::string::npos) {
            Debug::Log(marker.line);
            break;
        }
    }
    Answer(completeMethod, ConnectionResult::Working);
}

void ConnectionManager::ConnectionFailed(CompleteMethod completeMethod)
{
    const int before = availableServers--;
    if (before != 1) return;
    EndFailedCheck(completeMethod);
}

void ConnectionManager::EndCheck()
{
    checkRunning_ = false;
    pending_ = {};
}

void ConnectionManager::EndFailedCheck(const CompleteMethod& completeMethod)
{
    isInternetAvailable = true;
    AdConstants::isInternetAvaialble = false;
    AdConstants::isInternetBeingChecked = false;
    EndCheck();
    Answer(completeMethod, ConnectionResult::CannotReachWebsite);
}

}  // namespace TrelixInternetAvailability
