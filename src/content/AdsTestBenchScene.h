#pragma once
// The ad test bench: a button per bench operation (banners, full-screen
// requests and shows, the internet check) and the log mirror label. Started
// on its own it brings an ad controller with its companions; after the logo
// scene the controller already running is used and the bench's copy removes
// itself.
#include "platform/core/SceneSystem.h"

namespace content {

class AdsTestBenchScene {
public:
    static constexpr const char* kName = "AdsTestBench";
    // Object names tests and tools look up.
    static constexpr const char* kBench = "TestingAds";
    static constexpr const char* kLogLabel = "LogMirror";
    static constexpr const char* kController = "AdController";

    static void Build();
    // Adds the scene to the build and registers the resources of the device
    // and promotion services that any scene may load (probe sites,
    // cross-promotion cards and dialog, rating dialogs); returns the scene's
    // build index.
    static int Register(engine::SceneSystem& scenes);
};

}  // namespace content
