#pragma once
// What every ad object of the network shares: its kind, ad unit, state and
// the response that filled it. The network moves the state and calls the
// Deliver hooks on its callback thread; each kind turns them into its events.
#include <memory>
#include <string>

#include "platform/services/AdNetwork.h"

namespace engine {

class NetworkAd : public std::enable_shared_from_this<NetworkAd> {
public:
    enum class State { Idle, Loading, Loaded, FailedToLoad, Showing, Spent, Destroyed };

    virtual ~NetworkAd() = default;
    NetworkAd(const NetworkAd&) = delete;
    NetworkAd& operator=(const NetworkAd&) = delete;

    AdKind kind() const { return kind_; }
    const std::string& unitId() const { return unitId_; }
    State state() const;
    bool IsLoaded() const { return state() == State::Loaded; }
    // Empty until a load is filled.
    ResponseInfo GetResponseInfo() const;
    // No callback of this ad arrives afterwards.
    void Destroy();

protected:
    // Binds the ad to the running engine's network.
    NetworkAd(AdKind kind, std::string unitId);
    void RequestLoad(const AdRequest& request);
    void RequestShow();

    // On the network's callback thread.
    virtual void DeliverLoaded() {}
    virtual void DeliverLoadFailed(const AdError&) {}
    virtual void DeliverOpened() {}
    virtual void DeliverShowFailed(const AdError&) {}
    virtual void DeliverClosed() {}
    virtual void DeliverPaid(const AdValue&) {}
    virtual void DeliverEarned(const Reward&) {}
    virtual void DeliverClicked() {}

    AdNetwork* network() const;

private:
    friend class AdNetwork;

    AdKind kind_;
    std::string unitId_;
    std::weak_ptr<AdNetwork*> network_;
    // Guarded by the network's lock.
    State state_ = State::Idle;
    ResponseInfo response_;
    std::uint64_t loadGeneration_ = 0;
};

}  // namespace engine
