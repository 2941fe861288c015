/*
 * Spawns, moves and retires particles under three flags: emitting makes new particles, playing
 * lets steps run, and paused freezes both. The control calls only change state, on this system or
 * its children too, while Simulate does the work over time. Each step ages and moves the existing
 * particles before it emits, so a new particle first moves on the following step. Once emission
 * has ended and no particle is left, Simulate drops the playing flag.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/ParticleSimulationSystem.h"
#include "platform/anim/UnitDraw.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace engine {

namespace {
constexpr float kGravity = -9.81f;
}

ParticleSystem::ParticleSystem() { Engine::current().GetSystem<ParticleSimulationSystem>().Register(this); }

template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn&& fn)
{
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(*ps);
}

void ParticleSystem::Play(bool withChildren)
{
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        // Resuming keeps the clock and the emission carry. A system that is already emitting keeps
        // them too, so a second Play does not restart it.
        if (ps.paused_) {
            ps.paused_ = false;
            return;
        }
        if (!ps.emitting_) {
            ps.time_ = 0.0;
            ps.emitCarry_ = 0.0;
        }
        ps.playing_ = true;
        ps.emitting_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior)
{
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& ps) {
        ps.emitting_ = false;
        // Unpausing lets the remaining particles age and die; while frozen they would keep the
        // system from ever finishing.
        ps.paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.particles_.clear();
        if (ps.particles_.empty()) ps.playing_ = false;
    });
}

void ParticleSystem::Pause(bool withChildren)
{
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        if (ps.playing_) ps.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren)
{
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

void ParticleSystem::set_randomSeed(std::uint32_t seed)
{
    seed_ = seed;
    random_.seed(seed);
}

void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count; ++i) EmitOne();
    if (!particles_.empty()) playing_ = true;  // the particles live out their lifetime
}

void ParticleSystem::EmitOne()
{
    // At the cap the particle is dropped, not queued for later, and no random numbers are drawn
    // for it.
    if (static_cast<int>(particles_.size()) >= maxParticles_) return;
    // A uniform spread over [-0.5, 0.5) as std::uniform_real_distribution<float> draws it.
    const auto unit = [this] { return UnitDraw(random_) * (0.5f - -0.5f) + -0.5f; };
    const float x = unit();
    const float y = unit();
    const float z = unit();
    Vector3 local{boxSize_.x * x, boxSize_.y * y, boxSize_.z * z};
    Vector3 velocity = direction_.normalized() * startSpeed_;
    Particle p;
    if (space_ == ParticleSystemSimulationSpace::World) {
        p.position = transform()->TransformPoint(local);
        p.velocity = transform()->TransformDirection(velocity);
    } else {
        p.position = local;
        p.velocity = velocity;
    }
    p.remainingLifetime = p.startLifetime = startLifetime_;
    p.size = startSize_;
    p.color = startColor_;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float deltaTime)
{
    if (!playing_ || paused_ || deltaTime <= 0.0f) return;
    Vector3 gravity{0.0f, kGravity * gravityModifier_, 0.0f};
    // Local particles turn with the object, so gravity is brought into its axes to keep pulling
    // along the world's vertical.
    if (space_ == ParticleSystemSimulationSpace::Local) gravity = transform()->InverseTransformDirection(gravity);
    for (Particle& p : particles_) {
        p.remainingLifetime -= deltaTime;
        p.velocity += gravity * deltaTime;
        p.position += p.velocity * deltaTime;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.remainingLifetime <= 0.0f; }),
                     particles_.end());

    if (emitting_) {
        double emitTime = deltaTime;
        time_ += deltaTime;
        if (!loop_ && time_ >= duration_) {
            // With a duration of 5, a step of 0.5 from 4.75 reaches 5.25 and emits for 0.25 only.
            // A duration shortened during play can make this negative, hence the clamp below.
            emitTime -= time_ - duration_;  // only the part of the step inside the duration emits
            emitting_ = false;
        }
        emitCarry_ += std::max(0.0, emitTime) * emissionRate_;
        // The fraction is carried over so that low rates still emit: at 10 per second and steps of
        // 0.125 the carry gains 1.25 each time, giving 1, 1, 1 and then 2 particles.
        int count = static_cast<int>(std::floor(emitCarry_));
        emitCarry_ -= count;
        for (int i = 0; i < count; ++i) EmitOne();
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::OnEnable()
{
    if (playOnAwake_) Play(false);
}

void ParticleSystem::OnDisable()
{
    // With emitting cleared, the next Play starts again from time zero.
    emitting_ = playing_ = paused_ = false;
    particles_.clear();
}

}  // namespace engine
