#pragma once
// A full-screen interstitial ad: load, then show once.
#include <memory>
#include <string>

#include "platform/services/FullScreenAd.h"

namespace engine {

class InterstitialAd : public FullScreenAd {
public:
    static std::shared_ptr<InterstitialAd> Create(const std::string& unitId);

private:
    explicit InterstitialAd(const std::string& unitId) : FullScreenAd(AdKind::Interstitial, unitId) {}
};

}  // namespace engine
