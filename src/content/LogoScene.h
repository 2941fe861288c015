#pragma once
// The logo scene, where every run starts: the studio's logo, the timer that
// moves on to the splash, and the ad controller's object with its companions
// (analytics, cross-promotion, banner background, review, the ad callback
// receiver, consent, session time, memory pacing). That object is made here
// once and lives for the whole run.
namespace content {

class LogoScene {
public:
    static constexpr const char* kName = "Logo";
    static constexpr const char* kAdController = "AdController";

    static void Build();
    // The ad controller's object and its companions; also used by scenes
    // that want the ad layer when started on their own.
    static void BuildAdController();
};

}  // namespace content
