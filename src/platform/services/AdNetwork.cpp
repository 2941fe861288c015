/*
 * Simulates an ad network whose answers arrive later, as a real one's would. Public calls lock
 * mutex_, check and change state, and queue the outcome with Schedule. Pump, run by the main
 * thread's dispatcher, takes the due events one by one, applies each under the lock and hands its
 * callback to the callback thread with the lock released. At most one full-screen ad is current:
 * presenting_ claims the place at the show request, presentation_ describes the ad once it has
 * opened. Random outcomes come from one seeded generator, so their order depends on the order of
 * calls.
 */
#include "platform/services/AdNetwork.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/SystemInfo.h"
#include "platform/services/BannerView.h"
#include "platform/services/CallbackThread.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/NetworkAd.h"
#include "platform/services/NetworkEnvironment.h"

namespace engine {

namespace {

// Serves when the settings name no mediation adapter.
constexpr const char* kOwnAdapterClassName = "simads.mediation.SimAdsAdapter";

constexpr AdKind kKinds[] = {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded, AdKind::RewardedInterstitial,
                             AdKind::AppOpen};

// These kinds run for a set length, earn a reward at its end, and offer their close button only
// after that.
bool IsRewardedKind(AdKind kind) { return kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial; }

bool Mediates(const AdNetworkBehaviour& behaviour, const std::string& adapterClassName)
{
    return std::any_of(behaviour.adapters.begin(), behaviour.adapters.end(),
                       [&](const AdapterBehaviour& a) { return a.className == adapterClassName; });
}

}  // namespace

// The names serve both as kinds in the trace and as the keys of the ecpm settings, so changing one
// also changes which setting is read.
const char* AdKindName(AdKind kind)
{
    switch (kind) {
    case AdKind::Banner: return "banner";
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Rewarded: return "rewarded";
    case AdKind::RewardedInterstitial: return "rewarded_interstitial";
    case AdKind::AppOpen: break;
    }
    return "app_open";
}

const char* AdValue::PrecisionName(Precision precision)
{
    switch (precision) {
    case Precision::Estimated: return "Estimated";
    case Precision::PublisherProvided: return "PublisherProvided";
    case Precision::Precise: return "Precise";
    case Precision::Unknown: break;
    }
    return "Unknown";
}

// The match is exact, including case. An unknown name leaves `out` untouched, which lets
// FromSettings keep the adapter's default precision.
bool AdValue::ParsePrecision(const std::string& name, Precision* out)
{
    for (auto p : {Precision::Unknown, Precision::Estimated, Precision::PublisherProvided, Precision::Precise}) {
        if (name == PrecisionName(p)) {
            *out = p;
            return true;
        }
    }
    return false;
}

AdNetworkBehaviour AdNetworkBehaviour::FromSettings(const Settings& settings)
{
    AdNetworkBehaviour b;
    const JsonValue& g = settings.Get("adNetwork");
    // The network's own seed wins, then the settings' general seed, then 1.
    b.seed = static_cast<std::uint64_t>(g.Get("seed").AsInt(settings.Get("seed").AsInt(1)));
    b.initLatency = std::max(0.0, g.Get("initLatency").AsDouble(b.initLatency));
    b.fillRate = std::clamp(g.Get("fillRate").AsDouble(b.fillRate), 0.0, 1.0);
    b.loadLatencyMin = std::max(0.0, g.At("loadLatency.min").AsDouble(b.loadLatencyMin));
    // The upper bound is raised to the lower one if needed: a minimum of 2 with a maximum of 1
    // gives 2 for both, so the latency range is never negative.
    b.loadLatencyMax = std::max(b.loadLatencyMin, g.At("loadLatency.max").AsDouble(b.loadLatencyMax));
    b.showFailureRate = std::clamp(g.Get("showFailureRate").AsDouble(b.showFailureRate), 0.0, 1.0);
    b.rewardedLength = std::max(0.0, g.Get("rewardedLength").AsDouble(b.rewardedLength));
    b.currency = g.Get("currency").AsString(b.currency);
    b.reward.type = g.At("reward.type").AsString(b.reward.type);
    b.reward.amount = g.At("reward.amount").AsDouble(b.reward.amount);
    // A kind without a setting is worth 0, and a negative setting is raised to 0.
    for (AdKind kind : kKinds) b.ecpm[kind] = std::max(0.0, g.Get("ecpm").Get(AdKindName(kind)).AsDouble(0.0));
    for (const auto& a : g.Get("adapters").AsArray()) {
        AdapterBehaviour adapter;
        adapter.className = a.Get("className").AsString();
        // An adapter is found by its class name everywhere else, so one without a name is left
        // out.
        if (adapter.className.empty()) continue;
        adapter.ready = a.Get("ready").AsBool(true);
        adapter.weight = std::max(0.0, a.Get("weight").AsDouble(1.0));
        AdValue::ParsePrecision(a.Get("precision").AsString("Estimated"), &adapter.precision);
        b.adapters.push_back(std::move(adapter));
    }
    // An empty list would leave PickAdapter nothing to choose and no load could be filled;
    // set_behaviour applies the same rule.
    if (b.adapters.empty()) b.adapters.push_back({kOwnAdapterClassName, true, 1.0, AdValue::Precision::Estimated});
    return b;
}

// The generator is seeded from behaviour_, so behaviour_ must be declared before random_ in the
// class: members are initialised in declaration order, not in the order written here. The pump
// holds a plain pointer to this object and must not be run after its end.
AdNetwork::AdNetwork(Engine& engine)
    : engine_(engine),
      network_(engine.GetSystem<NetworkEnvironment>()),
      behaviour_(AdNetworkBehaviour::FromSettings(engine.settings())),
      random_(behaviour_.seed),
      callbacks_(std::make_unique<CallbackThread>()),
      self_(std::make_shared<AdNetwork*>(this))
{
    engine.GetSystem<MainThreadDispatcher>().AddPump([this] { Pump(); });
}

AdNetwork::~AdNetwork()
{
    // Both are released by hand to fix the order: the self handle first, then the callback thread,
    // while the mutex, the schedule and the other members still exist.
    self_.reset();
    callbacks_.reset();
}

std::thread::id AdNetwork::callbackThread() const { return callbacks_->id(); }

double AdNetwork::Now() const { return engine_.clock().Now(); }

// Shifting a 64-bit draw right by 11 leaves 53 bits, as many as a double holds exactly; scaling by
// 2^-53 gives a value from 0 up to but not including 1. A draw of 2^63 becomes 0.5. A rate of 1
// therefore always passes a "less than" test and a rate of 0 never does.
double AdNetwork::Uniform() { return static_cast<double>(random_() >> 11) * 0x1.0p-53; }

// `apply` runs in Pump with the lock held and changes the state; the function it returns is the
// user's callback, or empty when there is nothing to tell. The sequence number keeps events due at
// the same time in the order they were queued. Callers hold mutex_.
void AdNetwork::Schedule(double delay, std::function<std::function<void()>()> apply)
{
    schedule_.push_back({Now() + delay, nextSeq_++, std::move(apply)});
}

void AdNetwork::Record(const char* kind, const char* event, const std::string& unit, const char* extraKey,
                       const std::string& extraValue)
{
    JsonValue fields = JsonValue::MakeObject();
    fields.Set("kind", kind);
    fields.Set("event", event);
    // An empty unit and a null extra key are left out of the record rather than written as blanks.
    if (!unit.empty()) fields.Set("unit", unit);
    if (extraKey) fields.Set(extraKey, extraValue);
    engine_.trace().Record("ad", fields);
}

bool AdNetwork::online() const { return network_.online(); }

bool AdNetwork::testDevice() const
{
    const auto& ids = config_.testDeviceIds;
    auto listed = [&](const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    // The simulator id counts only off mobile platforms; the device's own identifier counts on all
    // of them.
    return (!Application::isMobilePlatform() && listed(RequestConfiguration::kSimulatorDeviceId)) ||
           listed(SystemInfo::deviceUniqueIdentifier());
}

// Picks a ready adapter with a chance in proportion to its weight. With weights 1 and 3 a draw of
// 0.5 becomes 2 of 4: it passes the first, leaves 1, and lands in the second. Null means that no
// ready adapter has any weight. The pointer leads into behaviour_ and does not outlast a change of
// it.
const AdapterBehaviour* AdNetwork::PickAdapter(double draw) const
{
    double total = 0.0;
    for (const auto& a : behaviour_.adapters)
        if (a.ready) total += a.weight;
    if (total <= 0.0) return nullptr;
    double at = draw * total;
    const AdapterBehaviour* last = nullptr;
    for (const auto& a : behaviour_.adapters) {
        if (!a.ready || a.weight <= 0.0) continue;
        last = &a;
        if (at < a.weight) return &a;
        at -= a.weight;
    }
    // Reached only when rounding carries the draw past the final weight; the last usable adapter
    // then takes it.
    return last;
}

AdValue AdNetwork::ImpressionValue(AdKind kind, const std::string& adapterClassName) const
{
    AdValue v;
    auto it = behaviour_.ecpm.find(kind);
    // The rate is per thousand impressions and the value in millionths of the currency, so the two
    // factors leave 1000: a rate of 2.5 makes one impression worth 2500 micros.
    v.valueMicros = std::llround((it == behaviour_.ecpm.end() ? 0.0 : it->second) * 1000.0);
    v.currencyCode = behaviour_.currency;
    v.precision = AdValue::Precision::Unknown;
    // An adapter no longer in the list leaves the precision unknown.
    for (const auto& a : behaviour_.adapters)
        if (a.className == adapterClassName) v.precision = a.precision;
    return v;
}

// ---- the SDK surface -------------------------------------------------------

void AdNetwork::Initialize(std::function<void(const InitializationStatus&)> onComplete)
{
    std::lock_guard lock(mutex_);
    Record("network", "initialize", {});
    // The status is taken at the time of the call; a behaviour set before the answer arrives does
    // not alter it.
    InitializationStatus status;
    for (const auto& a : behaviour_.adapters)
        status.adapters.push_back({a.className, a.ready ? AdapterStatus::State::Ready : AdapterStatus::State::NotReady,
                                   a.ready ? "Ready" : "The adapter did not start"});
    // Only calls made before the network is up wait out the latency; later ones are answered at
    // the next due pump. Several early calls each get their callback, but only the first to come
    // due records the initialisation.
    Schedule(initialized_ ? 0.0 : behaviour_.initLatency, [this, status, onComplete] {
        if (!initialized_) {
            initialized_ = true;
            Record("network", "initialized", {});
        }
        return std::function<void()>([status, onComplete] {
            if (onComplete) onComplete(status);
        });
    });
}

bool AdNetwork::initialized() const
{
    std::lock_guard lock(mutex_);
    return initialized_;
}

void AdNetwork::SetRequestConfiguration(RequestConfiguration config)
{
    std::lock_guard lock(mutex_);
    config_ = std::move(config);
}

RequestConfiguration AdNetwork::requestConfiguration() const
{
    std::lock_guard lock(mutex_);
    return config_;
}

bool AdNetwork::SetAdapterUserConsent(const std::string& adapterClassName, bool consent)
{
    std::lock_guard lock(mutex_);
    // Consent is accepted for any listed adapter, ready or not. What is stored stays when
    // set_behaviour later replaces the list.
    if (!Mediates(behaviour_, adapterClassName)) return false;
    consent_[adapterClassName].userConsent = consent;
    return true;
}

bool AdNetwork::SetAdapterConsentMetaData(const std::string& adapterClassName, const std::string& key,
                                          const std::string& value)
{
    std::lock_guard lock(mutex_);
    if (!Mediates(behaviour_, adapterClassName)) return false;
    consent_[adapterClassName].metaData[key] = value;
    return true;
}

std::optional<bool> AdNetwork::adapterUserConsent(const std::string& adapterClassName) const
{
    std::lock_guard lock(mutex_);
    auto it = consent_.find(adapterClassName);
    // No value means that consent was never given or refused, also when only metadata has been
    // stored for the adapter.
    return it == consent_.end() ? std::nullopt : it->second.userConsent;
}

std::string AdNetwork::adapterConsentMetaData(const std::string& adapterClassName, const std::string& key) const
{
    std::lock_guard lock(mutex_);
    auto it = consent_.find(adapterClassName);
    if (it == consent_.end()) return {};
    auto value = it->second.metaData.find(key);
    // An unknown adapter, an unknown key and a stored empty value all read as an empty string.
    return value == it->second.metaData.end() ? std::string() : value->second;
}

AdNetworkBehaviour AdNetwork::behaviour() const
{
    std::lock_guard lock(mutex_);
    return behaviour_;
}

void AdNetwork::set_behaviour(AdNetworkBehaviour behaviour)
{
    std::lock_guard lock(mutex_);
    if (behaviour.adapters.empty())
        behaviour.adapters.push_back({kOwnAdapterClassName, true, 1.0, AdValue::Precision::Estimated});
    behaviour_ = std::move(behaviour);
    // Reseeding restarts the sequence of draws. Loads already queued keep the outcome they drew,
    // while impression values and rewards are read from the new behaviour when their events run.
    random_.seed(behaviour_.seed);
}

// ---- serving the ad objects ------------------------------------------------

void AdNetwork::RequestLoad(const std::shared_ptr<NetworkAd>& ad, const AdRequest& request)
{
    std::lock_guard lock(mutex_);
    // A destroyed ad gets neither a record nor a callback.
    if (ad->state_ == NetworkAd::State::Destroyed) return;
    const char* kind = AdKindName(ad->kind_);
    Record(kind, "load", ad->unitId_, request.keywords.empty() ? nullptr : "keywords", std::to_string(request.keywords.size()));

    // Refusals arrive like any other answer: on the callback thread, a frame later.
    auto refuse = [&](int code, std::string message, bool keepState) {
        AdError error{code, std::move(message)};
        // The state changes when the refusal is delivered, not now. `keepState` is for an ad that
        // is loading or on screen: marking it failed would spoil the load or the showing still
        // under way.
        Schedule(0.0, [this, ad, error, keepState, kind] {
            if (ad->state_ == NetworkAd::State::Destroyed) return std::function<void()>();
            if (!keepState) ad->state_ = NetworkAd::State::FailedToLoad;
            Record(kind, "load_failed", ad->unitId_, "error", error.message);
            return std::function<void()>([ad, error] { ad->DeliverLoadFailed(error); });
        });
    };
    if (ad->state_ == NetworkAd::State::Loading)
        return refuse(AdError::kInternalError, "An ad request is already in progress for this ad.", true);
    if (ad->state_ == NetworkAd::State::Showing)
        return refuse(AdError::kInternalError, "The ad is on screen.", true);
    if (ad->unitId_.empty()) return refuse(AdError::kInvalidRequest, "Invalid request: the ad unit id is empty.", false);
    if (!initialized_) return refuse(AdError::kInternalError, "The ad network is not initialised.", false);
    if (!online()) return refuse(AdError::kNetworkError, "Network error: the internet cannot be reached.", false);

    // Three draws per request, whatever the outcome, so one outcome never shifts the next.
    const double latency = behaviour_.loadLatencyMin + Uniform() * (behaviour_.loadLatencyMax - behaviour_.loadLatencyMin);
    // Refused requests have returned by now and use up no draws.
    const bool fillDraw = Uniform() < behaviour_.fillRate;
    const AdapterBehaviour* adapter = PickAdapter(Uniform());
    const bool filled = fillDraw && adapter;
    // The name is copied because the behaviour, and the adapter with it, may be replaced before
    // the event runs.
    const std::string adapterClassName = adapter ? adapter->className : std::string();
    // The number ties the answer to this request: if the ad has started another load by then, the
    // older answer finds a different number and is dropped.
    const std::uint64_t generation = ++ad->loadGeneration_;
    ad->state_ = NetworkAd::State::Loading;
    Schedule(latency, [this, ad, generation, filled, adapterClassName, kind] {
        if (ad->state_ == NetworkAd::State::Destroyed || ad->loadGeneration_ != generation)
            return std::function<void()>();
        if (!filled) {
            // An empty name tells that no adapter could be picked, as opposed to a fill draw that
            // failed.
            AdError error{AdError::kNoFill, adapterClassName.empty() ? "No fill: no mediation adapter is ready."
                                                                     : "No fill."};
            ad->state_ = NetworkAd::State::FailedToLoad;
            Record(kind, "load_failed", ad->unitId_, "error", error.message);
            return std::function<void()>([ad, error] { ad->DeliverLoadFailed(error); });
        }
        ad->state_ = NetworkAd::State::Loaded;
        ad->response_ = {"sim-" + std::to_string(++nextResponse_), adapterClassName, testDevice()};
        Record(kind, "loaded", ad->unitId_, "adapter", adapterClassName);
        // A banner made visible before its load finished earns its impression here; one shown
        // after loading gets it from SetBannerVisible. Queued during a pump, the impression waits
        // for a later one and so follows the loaded callback.
        if (ad->kind_ == AdKind::Banner && static_cast<BannerView&>(*ad).visible_) ScheduleBannerImpression(ad);
        return std::function<void()>([ad] { ad->DeliverLoaded(); });
    });
}

void AdNetwork::ScheduleBannerImpression(const std::shared_ptr<NetworkAd>& ad)
{
    Schedule(0.0, [this, ad] {
        auto& banner = static_cast<BannerView&>(*ad);
        // Checked again because the banner may have been hidden, reloaded or destroyed since the
        // event was queued.
        if (ad->state_ != NetworkAd::State::Loaded || !banner.visible_) return std::function<void()>();
        AdValue value = ImpressionValue(ad->kind_, ad->response_.adapterClassName);
        Record(AdKindName(ad->kind_), "paid", ad->unitId_, "micros", std::to_string(value.valueMicros));
        return std::function<void()>([ad, value] { ad->DeliverPaid(value); });
    });
}

void AdNetwork::RequestShow(const std::shared_ptr<NetworkAd>& ad)
{
    std::lock_guard lock(mutex_);
    if (ad->state_ == NetworkAd::State::Destroyed) return;
    const char* kind = AdKindName(ad->kind_);
    Record(kind, "show", ad->unitId_);
    std::optional<AdError> error;
    // The tests run from the ad's own state to the network's. The failure draw comes last, so a
    // show refused for another reason uses up no draw.
    if (ad->state_ == NetworkAd::State::Showing || ad->state_ == NetworkAd::State::Spent)
        error = AdError{AdError::kAlreadyShown, "The ad has already been shown."};
    else if (ad->state_ != NetworkAd::State::Loaded)
        error = AdError{AdError::kNotReady, "The ad is not ready to be shown."};
    else if (presenting_)
        error = AdError{AdError::kAnotherAdShowing, "Another full-screen ad is on screen."};
    else if (Uniform() < behaviour_.showFailureRate) {
        error = AdError{AdError::kShowFailed, "The ad could not be shown."};
        // A failed show uses the ad up, and it must be loaded again. The other refusals leave its
        // state as it was.
        ad->state_ = NetworkAd::State::Spent;
    }
    if (error) {
        Schedule(0.0, [this, ad, error = *error, kind] {
            if (ad->state_ == NetworkAd::State::Destroyed) return std::function<void()>();
            Record(kind, "show_failed", ad->unitId_, "error", error.message);
            return std::function<void()>([ad, error] { ad->DeliverShowFailed(error); });
        });
        return;
    }
    ad->state_ = NetworkAd::State::Showing;
    // The place is claimed at once, so a second ad shown before this one has opened is refused.
    // Until the opened event runs there is no presentation, and CloseFullScreenAd returns false.
    presenting_ = ad;
    closing_ = false;
    const double length = IsRewardedKind(ad->kind_) ? behaviour_.rewardedLength : 0.0;
    Schedule(0.0, [this, ad, length, kind] {
        // Destroying the ad clears presenting_, which turns its queued opened, paid, earned and
        // closed events into nothing.
        if (presenting_ != ad) return std::function<void()>();
        presentation_ = AdPresentation{ad->kind_,      ad->unitId_, ad->response_.adapterClassName,
                                       ad->response_.testAd, Now(), length, false};
        Record(kind, "opened", ad->unitId_);
        return std::function<void()>([ad] { ad->DeliverOpened(); });
    });
    // A separate event from the opening, since each event delivers one callback; its later
    // sequence number puts it second.
    Schedule(0.0, [this, ad, kind] {
        if (presenting_ != ad) return std::function<void()>();
        AdValue value = ImpressionValue(ad->kind_, ad->response_.adapterClassName);
        Record(kind, "paid", ad->unitId_, "micros", std::to_string(value.valueMicros));
        return std::function<void()>([ad, value] { ad->DeliverPaid(value); });
    });
    if (IsRewardedKind(ad->kind_)) {
        // The length is counted from the show request, not from the opened event.
        Schedule(length, [this, ad, kind] {
            // CloseFullScreenAd does not ask whether the reward was earned, so a rewarded ad can
            // be closed early; the reward still pending is then dropped here.
            if (presenting_ != ad || !presentation_ || closing_) return std::function<void()>();
            presentation_->earned = true;
            Record(kind, "earned", ad->unitId_);
            return std::function<void()>([ad, reward = behaviour_.reward] { ad->DeliverEarned(reward); });
        });
    }
}

// Takes effect at once and sends no callback. Queued events keep the object alive, but find it
// destroyed or no longer presenting and do nothing.
void AdNetwork::DestroyAd(NetworkAd& ad)
{
    std::lock_guard lock(mutex_);
    if (ad.state_ == NetworkAd::State::Destroyed) return;
    ad.state_ = NetworkAd::State::Destroyed;
    Record(AdKindName(ad.kind_), "destroyed", ad.unitId_);
    // Gives the screen free for another full-screen ad.
    if (presenting_.get() == &ad) {
        presenting_.reset();
        presentation_.reset();
        closing_ = false;
    }
}

void AdNetwork::RegisterBanner(const std::shared_ptr<BannerView>& banner)
{
    std::lock_guard lock(mutex_);
    // Banners are held weakly, so the list never keeps one alive; dead entries are swept out as
    // new ones come in.
    std::erase_if(banners_, [](const std::weak_ptr<BannerView>& w) { return w.expired(); });
    banners_.push_back(banner);
}

void AdNetwork::SetBannerVisible(const std::shared_ptr<BannerView>& banner, bool visible)
{
    std::lock_guard lock(mutex_);
    // Setting the same visibility again does nothing, so repeated calls to show a banner do not
    // add impressions.
    if (banner->state_ == NetworkAd::State::Destroyed || banner->visible_ == visible) return;
    banner->visible_ = visible;
    Record(AdKindName(AdKind::Banner), visible ? "shown" : "hidden", banner->unitId_);
    if (visible && banner->state_ == NetworkAd::State::Loaded) ScheduleBannerImpression(banner);
}

// ---- the user --------------------------------------------------------------

std::optional<AdPresentation> AdNetwork::presentation() const
{
    std::lock_guard lock(mutex_);
    return presentation_;
}

bool AdNetwork::closeAvailable() const
{
    std::lock_guard lock(mutex_);
    // A rewarded ad can be closed through its button only once the reward is earned, the other
    // kinds as soon as they have opened.
    return presentation_ && !closing_ && (!IsRewardedKind(presentation_->kind) || presentation_->earned);
}

bool AdNetwork::CloseFullScreenAd()
{
    std::lock_guard lock(mutex_);
    if (!presentation_ || closing_) return false;
    // Stays set until the close event runs, so a second close in between returns false.
    closing_ = true;
    auto ad = presenting_;
    Schedule(0.0, [this, ad] {
        if (presenting_ != ad) return std::function<void()>();
        presenting_.reset();
        presentation_.reset();
        closing_ = false;
        // Only now does the ad count as used; a new load makes it showable again.
        ad->state_ = NetworkAd::State::Spent;
        Record(AdKindName(ad->kind_), "closed", ad->unitId_);
        return std::function<void()>([ad] { ad->DeliverClosed(); });
    });
    return true;
}

std::vector<std::shared_ptr<BannerView>> AdNetwork::VisibleBanners() const
{
    std::lock_guard lock(mutex_);
    std::vector<std::shared_ptr<BannerView>> out;
    // The caller gets owning pointers, so the banners it is about to draw cannot vanish meanwhile.
    for (const auto& w : banners_)
        if (auto b = w.lock(); b && b->visible_ && b->state_ == NetworkAd::State::Loaded) out.push_back(std::move(b));
    return out;
}

bool AdNetwork::ClickBanner(BannerView& banner)
{
    std::lock_guard lock(mutex_);
    if (!banner.visible_ || banner.state_ != NetworkAd::State::Loaded) return false;
    // Needs a banner owned by a shared_ptr; the queued click then keeps it alive.
    auto ad = banner.shared_from_this();
    Schedule(0.0, [this, ad] {
        // Only the loaded state is checked again: a click on a banner hidden since still counts.
        if (ad->state_ != NetworkAd::State::Loaded) return std::function<void()>();
        Record(AdKindName(ad->kind_), "clicked", ad->unitId_);
        return std::function<void()>([ad] { ad->DeliverClicked(); });
    });
    return true;
}

// ---- the frame -------------------------------------------------------------

void AdNetwork::Pump()
{
    const double now = Now();
    std::uint64_t limit;
    {
        std::lock_guard lock(mutex_);
        // Events queued from here on get this number or a higher one and wait for the next pump. A
        // callback that at once asks for another load therefore cannot keep the loop running
        // forever.
        limit = nextSeq_;
    }
    // One event at a time, in time order: its state change on the main thread,
    // then its callback on the callback thread while the main thread waits.
    for (;;) {
        std::function<void()> deliver;
        {
            std::lock_guard lock(mutex_);
            auto next = schedule_.end();
            for (auto it = schedule_.begin(); it != schedule_.end(); ++it) {
                if (it->seq >= limit || it->due > now) continue;
                // Earliest due time first, then lowest sequence number: an event due at 1.5 with
                // number 7 goes before one due at 2.0 with number 5. The search starts afresh each
                // round, because callbacks may have added to the schedule.
                if (next == schedule_.end() || it->due < next->due || (it->due == next->due && it->seq < next->seq))
                    next = it;
            }
            if (next == schedule_.end()) break;
            // Moved out and erased before it runs: `apply` may itself schedule an event, and
            // growing the vector would invalidate `next`.
            auto apply = std::move(next->apply);
            schedule_.erase(next);
            deliver = apply();
        }
        // Empty when the event was overtaken, for example by the ad's destruction.
        if (!deliver) continue;
        // The lock is free by now. If it were held, a callback that calls the network would wait
        // for it while this thread waits for the callback. A failed callback is logged and the
        // remaining events still run.
        std::string failure = callbacks_->Run(std::move(deliver));
        if (!failure.empty()) Debug::LogError("an ad network callback failed: " + failure);
    }
}

}  // namespace engine
