#pragma once
// The simulated ad network with mediation: initialisation with per-adapter
// status, request configuration, and the serving of the ad objects (banner
// views and the full-screen kinds). Outcomes follow the settings' "adNetwork"
// group and its seed, so the same seed gives the same callbacks in the same
// frames. Callbacks run on the network's own callback thread, as a real SDK's
// do; callers bring them to the main thread themselves (MainThreadDispatcher).
// The main thread waits while the callback thread runs a frame's callbacks,
// so whatever they queue lands in that frame's drain; a callback must
// therefore never wait for the main thread itself.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace engine {

class BannerView;
class CallbackThread;
class Engine;
class NetworkAd;
class NetworkEnvironment;
class Settings;

enum class AdKind { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
// "banner", "interstitial", "rewarded", "rewarded_interstitial", "app_open".
const char* AdKindName(AdKind kind);

struct AdError {
    static constexpr int kInternalError = 0;    // e.g. not initialised, request already in progress
    static constexpr int kInvalidRequest = 1;   // e.g. empty ad unit id
    static constexpr int kNetworkError = 2;
    static constexpr int kNoFill = 3;
    static constexpr int kNotReady = 4;         // show of an ad that has not loaded
    static constexpr int kAlreadyShown = 5;
    static constexpr int kAnotherAdShowing = 6;
    static constexpr int kShowFailed = 7;

    int code = kInternalError;
    std::string message;
    std::string domain = "simads";
};

// What an impression earned.
struct AdValue {
    enum class Precision { Unknown, Estimated, PublisherProvided, Precise };
    std::int64_t valueMicros = 0;
    std::string currencyCode;
    Precision precision = Precision::Unknown;

    // "Unknown", "Estimated", "PublisherProvided", "Precise".
    static const char* PrecisionName(Precision precision);
    static bool ParsePrecision(const std::string& name, Precision* out);
};

// Which mediation adapter served an ad.
struct ResponseInfo {
    std::string responseId;
    std::string adapterClassName;
    bool testAd = false;  // served to a registered test device
};

struct Reward {
    std::string type;
    double amount = 0.0;
};

struct AdapterStatus {
    enum class State { NotReady, Ready };
    std::string name;  // the adapter's class name
    State state = State::NotReady;
    std::string description;
};

struct InitializationStatus {
    std::vector<AdapterStatus> adapters;  // in the configured order
};

enum class TagForChildDirectedTreatment { Unspecified, True, False };

struct RequestConfiguration {
    // Marks the simulator (any desktop run) in the test-device list.
    static constexpr const char* kSimulatorDeviceId = "SIMULATOR";
    TagForChildDirectedTreatment tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
    std::vector<std::string> testDeviceIds;
};

// A load request; the default one has no keywords and no extras.
struct AdRequest {
    std::vector<std::string> keywords;
    std::vector<std::pair<std::string, std::string>> extras;
};

struct AdapterBehaviour {
    std::string className;
    bool ready = true;       // reported ready at initialisation and able to serve
    double weight = 1.0;     // share of the fills it serves among the ready adapters
    AdValue::Precision precision = AdValue::Precision::Estimated;
};

// How the simulated network behaves; read from the settings' "adNetwork" group.
struct AdNetworkBehaviour {
    std::uint64_t seed = 1;
    double initLatency = 0.5;      // seconds until initialisation completes
    double fillRate = 1.0;         // chance that a load is filled
    double loadLatencyMin = 0.3;   // seconds a load takes, drawn in [min, max]
    double loadLatencyMax = 1.5;
    double showFailureRate = 0.0;  // chance that showing a loaded ad fails
    double rewardedLength = 5.0;   // seconds a rewarded format plays before it earns
    std::string currency = "USD";
    Reward reward{"coins", 1.0};
    std::map<AdKind, double> ecpm;  // currency units per thousand impressions
    std::vector<AdapterBehaviour> adapters;

    // Missing members keep the defaults above; the seed falls back to the run's "seed".
    static AdNetworkBehaviour FromSettings(const Settings& settings);
};

// The full-screen ad on screen: a window draws it as a card.
struct AdPresentation {
    AdKind kind = AdKind::Interstitial;
    std::string unitId;
    std::string adapterClassName;
    bool testAd = false;
    double openedAt = 0.0;  // engine real time
    double length = 0.0;    // seconds before a rewarded format earns; 0 for the others
    bool earned = false;
};

class AdNetwork : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::AdNetwork;
    explicit AdNetwork(Engine& engine);
    ~AdNetwork() override;
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    // Initialises once; every call gets the status on the callback thread.
    void Initialize(std::function<void(const InitializationStatus&)> onComplete);
    bool initialized() const;
    void SetRequestConfiguration(RequestConfiguration config);
    RequestConfiguration requestConfiguration() const;

    // Per-adapter consent, the two ways adapters take it. False for an adapter
    // the network does not mediate.
    bool SetAdapterUserConsent(const std::string& adapterClassName, bool consent);
    bool SetAdapterConsentMetaData(const std::string& adapterClassName, const std::string& key,
                                   const std::string& value);
    std::optional<bool> adapterUserConsent(const std::string& adapterClassName) const;
    std::string adapterConsentMetaData(const std::string& adapterClassName, const std::string& key) const;

    AdNetworkBehaviour behaviour() const;
    // Restarts the random sequence from the behaviour's seed.
    void set_behaviour(AdNetworkBehaviour behaviour);

    // What the user sees and does (window, autoplay, tests).
    std::optional<AdPresentation> presentation() const;
    // The card offers its close button: at once, or for a rewarded format once it has earned.
    bool closeAvailable() const;
    // The user closes the full-screen ad on screen; false when there is none.
    bool CloseFullScreenAd();
    // Loaded, shown banner views, in creation order.
    std::vector<std::shared_ptr<BannerView>> VisibleBanners() const;
    // The user taps a visible banner; false when it is not visible.
    bool ClickBanner(BannerView& banner);

    std::thread::id callbackThread() const;

private:
    friend class NetworkAd;
    friend class BannerView;

    struct Pending {
        double due;
        std::uint64_t seq;
        // Runs on the main thread under the lock: updates the network's state
        // and returns the callback to deliver, or nothing.
        std::function<std::function<void()>()> apply;
    };
    struct AdapterConsent {
        std::optional<bool> userConsent;
        std::map<std::string, std::string> metaData;
    };

    void Pump();
    void Schedule(double delay, std::function<std::function<void()>()> apply);
    double Uniform();
    double Now() const;
    void Record(const char* kind, const char* event, const std::string& unit, const char* extraKey = nullptr,
                const std::string& extraValue = {});
    bool online() const;
    bool testDevice() const;
    const AdapterBehaviour* PickAdapter(double draw) const;
    AdValue ImpressionValue(AdKind kind, const std::string& adapterClassName) const;

    // Called by the ad objects.
    void RequestLoad(const std::shared_ptr<NetworkAd>& ad, const AdRequest& request);
    void RequestShow(const std::shared_ptr<NetworkAd>& ad);
    void DestroyAd(NetworkAd& ad);
    void SetBannerVisible(const std::shared_ptr<BannerView>& banner, bool visible);
    void RegisterBanner(const std::shared_ptr<BannerView>& banner);
    void ScheduleBannerImpression(const std::shared_ptr<NetworkAd>& ad);

    Engine& engine_;
    NetworkEnvironment& network_;
    mutable std::recursive_mutex mutex_;
    AdNetworkBehaviour behaviour_;
    std::mt19937_64 random_;
    RequestConfiguration config_;
    std::map<std::string, AdapterConsent> consent_;
    bool initialized_ = false;
    bool initializing_ = false;
    std::vector<Pending> schedule_;
    std::uint64_t nextSeq_ = 0;
    std::uint64_t nextResponse_ = 0;
    std::shared_ptr<NetworkAd> presenting_;  // reserved at show, until closed
    std::optional<AdPresentation> presentation_;
    bool closing_ = false;
    std::vector<std::weak_ptr<BannerView>> banners_;
    std::unique_ptr<CallbackThread> callbacks_;
    // Ad objects reach the network through this while it lives.
    std::shared_ptr<AdNetwork*> self_;
};

}  // namespace engine
