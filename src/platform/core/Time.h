#pragma once
// Game time of the running engine. Scaled time stops at time scale 0;
// unscaled and real time always run.

namespace engine {

struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0.0;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1.0f;
    long long frameCount = 0;
    bool inFixedStep = false;
};

namespace Time {
float time();
double timeAsDouble();
float deltaTime();
float unscaledTime();
double unscaledTimeAsDouble();
float unscaledDeltaTime();
float realtimeSinceStartup();
double realtimeSinceStartupAsDouble();
float fixedDeltaTime();
void set_fixedDeltaTime(float dt);
float fixedTime();
int frameCount();
float timeScale();
void set_timeScale(float scale);
}  // namespace Time

}  // namespace engine
