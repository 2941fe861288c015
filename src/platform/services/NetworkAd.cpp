/*
 * Ties an ad to the running engine's ad network through a weak link. While the network lives,
 * load, show and destroy go through it and the state is read under its mutex. Once it is gone,
 * reads return the last values and load or show requests do nothing.
 */
#include "platform/services/NetworkAd.h"

#include "platform/core/Engine.h"

namespace engine {

NetworkAd::NetworkAd(AdKind kind, std::string unitId)
    : kind_(kind), unitId_(std::move(unitId)), network_(Engine::current().GetSystem<AdNetwork>().self_)
{
}

AdNetwork* NetworkAd::network() const
{
    auto link = network_.lock();
    return link ? *link : nullptr;
}

NetworkAd::State NetworkAd::state() const
{
    AdNetwork* n = network();
    if (!n) return state_;
    std::lock_guard lock(n->mutex_);
    return state_;
}

ResponseInfo NetworkAd::GetResponseInfo() const
{
    AdNetwork* n = network();
    if (!n) return response_;
    std::lock_guard lock(n->mutex_);
    return response_;
}

void NetworkAd::Destroy()
{
    // Without a network the state is set here directly.
    if (AdNetwork* n = network()) n->DestroyAd(*this);
    else state_ = State::Destroyed;
}

void NetworkAd::RequestLoad(const AdRequest& request)
{
    if (AdNetwork* n = network()) n->RequestLoad(shared_from_this(), request);
}

void NetworkAd::RequestShow()
{
    if (AdNetwork* n = network()) n->RequestShow(shared_from_this());
}

}  // namespace engine
