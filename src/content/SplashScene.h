#pragma once
// The splash: a loading screen while a first-start app-open ad may come,
// then the ordinary loading screen until the main menu opens.
namespace content {

class SplashScene {
public:
    static constexpr const char* kName = "Splash";
    static constexpr const char* kAppOpenLoading = "AppOpenLoading";
    static constexpr const char* kNormalLoading = "NormalLoading";

    static void Build();
};

}  // namespace content
