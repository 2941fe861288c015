#pragma once
// Emits and moves simple particles (rain, sparks): a box-shaped emitter, a
// rate per second, start speed along a direction, lifetime, size, colour and
// gravity. The window draws `particles()`; headless runs simulate the same.
#include <cstdint>
#include <random>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Vector3.h"

namespace engine {

struct Particle {
    Vector3 position;  // world space, or local to the system (see simulationSpace)
    Vector3 velocity;
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
    float size = 1.0f;
    Color color = Color::white();
};

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Behaviour {
public:
    ParticleSystem();

    // Starts emitting (resumes when paused); child systems follow by default.
    void Play(bool withChildren = true);
    // Stops emitting; the system plays until its last particle has died,
    // unless the particles are cleared at once.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits `count` particles now, playing or not; they then live out their lifetime.
    void Emit(int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return emitting_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float time() const { return static_cast<float>(time_); }

    float duration() const { return duration_; }
    void set_duration(float s) { duration_ = s > 0.0f ? s : 0.0f; }
    bool loop() const { return loop_; }
    void set_loop(bool v) { loop_ = v; }
    float emissionRate() const { return emissionRate_; }  // particles per second
    void set_emissionRate(float r) { emissionRate_ = r > 0.0f ? r : 0.0f; }
    float startLifetime() const { return startLifetime_; }
    void set_startLifetime(float s) { startLifetime_ = s > 0.0f ? s : 0.0f; }
    float startSpeed() const { return startSpeed_; }
    void set_startSpeed(float s) { startSpeed_ = s; }
    float startSize() const { return startSize_; }
    void set_startSize(float s) { startSize_ = s; }
    Color startColor() const { return startColor_; }
    void set_startColor(Color c) { startColor_ = c; }
    float gravityModifier() const { return gravityModifier_; }
    void set_gravityModifier(float g) { gravityModifier_ = g; }
    int maxParticles() const { return maxParticles_; }
    void set_maxParticles(int n) { maxParticles_ = n > 0 ? n : 0; }
    // Particles start anywhere in a box of this size around the object and
    // move along `direction` (both in the object's axes).
    Vector3 shapeBoxSize() const { return boxSize_; }
    void set_shapeBoxSize(Vector3 size) { boxSize_ = size; }
    Vector3 direction() const { return direction_; }
    void set_direction(Vector3 d) { direction_ = d; }
    ParticleSystemSimulationSpace simulationSpace() const { return space_; }
    void set_simulationSpace(ParticleSystemSimulationSpace s) { space_ = s; }
    // Off by default: the game starts its effects itself.
    bool playOnAwake() const { return playOnAwake_; }
    void set_playOnAwake(bool v) { playOnAwake_ = v; }
    bool useUnscaledTime() const { return useUnscaledTime_; }
    void set_useUnscaledTime(bool v) { useUnscaledTime_ = v; }
    std::uint32_t randomSeed() const { return seed_; }
    void set_randomSeed(std::uint32_t seed);

    // One step of `deltaTime` seconds, called by ParticleSimulationSystem.
    void Simulate(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    template <class Fn>
    void ForSelfAndChildren(bool withChildren, Fn&& fn);
    void EmitOne();

    std::vector<Particle> particles_;
    double time_ = 0.0;
    double emitCarry_ = 0.0;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    float duration_ = 5.0f;
    bool loop_ = true;
    float emissionRate_ = 10.0f;
    float startLifetime_ = 5.0f;
    float startSpeed_ = 5.0f;
    float startSize_ = 1.0f;
    Color startColor_ = Color::white();
    float gravityModifier_ = 0.0f;
    int maxParticles_ = 1000;
    Vector3 boxSize_;
    Vector3 direction_ = Vector3::forward();
    ParticleSystemSimulationSpace space_ = ParticleSystemSimulationSpace::Local;
    bool playOnAwake_ = false;
    bool useUnscaledTime_ = false;
    std::uint32_t seed_ = 1;
    std::mt19937 random_{1};
};

}  // namespace engine
