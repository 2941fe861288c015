#pragma once
// A build-time helper of the ad layer. It has no behaviour at run time;
// scenes may still carry it.
#include "platform/core/Behaviour.h"

class FindAdsPluginFolder : public engine::Behaviour {};
