/*
 * Checks the life cycle of a particle system by running simulated frames and then reading its
 * state flags, particle count and particle data. The fixture's emitter gives off 10 particles a
 * second that live 1 second each, so most expected counts follow from rate times time or rate
 * times lifetime. Play, Stop, Pause, Emit and activation of the owning object are the controls
 * under test, and the simulation system is asked which emitters are visible.
 */
#include <gtest/gtest.h>

#include "platform/anim/ParticleSimulationSystem.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Particles : public testing_support::EngineTest {
protected:
    Particles()
    {
        // With 10 particles a second, a 0.1 s step makes one particle due per frame, which keeps
        // the counts exact.
        frameStep = 0.1;
        rain = GameObject::Create("RainParticles")->AddComponent<ParticleSystem>();
        rain->set_emissionRate(10.0f);
        rain->set_startLifetime(1.0f);
    }
    ParticleSystem* rain = nullptr;
};

TEST_F(Particles, PlayEmitsAtTheRateAndStopLetsTheLastParticlesDie)
{
    EXPECT_TRUE(rain->isStopped());
    Seconds(0.5);
    EXPECT_EQ(rain->particleCount(), 0);

    rain->Play();
    EXPECT_TRUE(rain->isPlaying());
    Seconds(1.0);
    // The steady count is rate times lifetime: 10 per second for 1 s.
    EXPECT_EQ(rain->particleCount(), 10);
    Seconds(1.0);
    EXPECT_EQ(rain->particleCount(), 10);  // as many die as are born

    rain->Stop();
    EXPECT_FALSE(rain->isEmitting());
    // Stopping ends emission only; the system counts as playing until its last particle has died,
    // 1.1 s later at the latest check.
    EXPECT_TRUE(rain->isPlaying());
    Seconds(0.5);
    EXPECT_GT(rain->particleCount(), 0);
    Seconds(0.6);
    EXPECT_EQ(rain->particleCount(), 0);
    EXPECT_FALSE(rain->isPlaying());
    EXPECT_TRUE(rain->isStopped());
}

TEST_F(Particles, StopAndClearEndsAtOnce)
{
    rain->Play();
    Seconds(0.5);
    rain->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(rain->particleCount(), 0);
    EXPECT_FALSE(rain->isPlaying());
}

TEST_F(Particles, RainFallsFromItsBoxInWorldSpace)
{
    rain->transform()->set_position({3, 20, -4});
    // Centred on (3, 20, -4), the box spans x from -2 to 8 and z from -9 to 1, which gives the
    // bounds checked below. Its zero height makes every particle start at y = 20.
    rain->set_shapeBoxSize({10, 0, 10});
    rain->set_direction(Vector3::down());
    rain->set_startSpeed(10.0f);
    rain->set_gravityModifier(1.0f);
    rain->set_emissionRate(200.0f);
    rain->set_simulationSpace(ParticleSystemSimulationSpace::World);
    rain->Play();
    Seconds(0.5);
    ASSERT_GT(rain->particleCount(), 50);
    for (const Particle& p : rain->particles()) {
        EXPECT_GE(p.position.x, -2.0f);
        EXPECT_LE(p.position.x, 8.0f);
        EXPECT_GE(p.position.z, -9.0f);
        EXPECT_LE(p.position.z, 1.0f);
        EXPECT_LE(p.position.y, 20.0f);
        // Gravity adds to the 10 m/s downward start speed, so no particle may be slower than that.
        EXPECT_LE(p.velocity.y, -10.0f);
    }
    // Moving the emitter leaves world-space particles where they are.
    Vector3 before = rain->particles().front().position;
    // Distance covered in one 0.1 s frame at the current speed. It is negative, and gravity can
    // only increase the drop.
    float fall = rain->particles().front().velocity.y * 0.1f;
    rain->transform()->set_position({100, 20, 100});
    Frames(1);
    EXPECT_NEAR(rain->particles().front().position.x, before.x, 1e-4f);
    EXPECT_LT(rain->particles().front().position.y, before.y + fall + 1e-3f);
}

TEST_F(Particles, SystemThatDoesNotLoopEmitsForItsDurationOnly)
{
    rain->set_loop(false);
    rain->set_duration(1.0f);
    rain->set_startLifetime(5.0f);
    rain->Play();
    Seconds(3.0);
    // Emission covers the 1 s duration only: 10 per second gives 10 particles, all still alive at
    // 3 s.
    EXPECT_EQ(rain->particleCount(), 10);
    EXPECT_FALSE(rain->isEmitting());
    EXPECT_TRUE(rain->isPlaying());
    Seconds(3.5);  // the last particle, born at 1 s, lives 5 s
    EXPECT_FALSE(rain->isPlaying());
}

TEST_F(Particles, PauseFreezesTheParticlesUntilPlay)
{
    rain->set_direction(Vector3::down());
    rain->Play();
    Seconds(0.3);
    rain->Pause();
    EXPECT_TRUE(rain->isPaused());
    // Paused and playing exclude each other, although particles remain.
    EXPECT_FALSE(rain->isPlaying());
    Vector3 p = rain->particles().front().position;
    int count = rain->particleCount();
    Seconds(1.0);
    EXPECT_EQ(rain->particles().front().position, p);
    EXPECT_EQ(rain->particleCount(), count);
    rain->Play();
    Frames(1);
    EXPECT_LT(rain->particles().front().position.y, p.y);
}

TEST_F(Particles, EmitRespectsTheCapAndTheParticlesLiveOutTheirLifetime)
{
    rain->set_maxParticles(3);
    rain->Emit(5);
    EXPECT_EQ(rain->particleCount(), 3);
    // A manual burst works without Play and does not start continuous emission; the cap of 3 drops
    // the other 2.
    EXPECT_FALSE(rain->isEmitting());
    Seconds(0.5);
    EXPECT_EQ(rain->particleCount(), 3);
    Seconds(0.6);
    EXPECT_EQ(rain->particleCount(), 0);
    EXPECT_TRUE(rain->isStopped());
}

TEST_F(Particles, ChildSystemsFollowUnlessAskedNotTo)
{
    auto* child = GameObject::Create("Splash", rain->transform())->AddComponent<ParticleSystem>();
    rain->Play(false);
    EXPECT_FALSE(child->isPlaying());
    // The parent is already playing here, yet the call must still reach the child.
    rain->Play();
    EXPECT_TRUE(child->isPlaying());
    rain->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(Particles, DeactivatingClearsAndPlayOnAwakeStartsAgain)
{
    rain->Play();
    Seconds(0.5);
    rain->gameObject()->SetActive(false);
    EXPECT_EQ(rain->particleCount(), 0);
    EXPECT_FALSE(rain->isPlaying());
    // Only the simulation system's own list shows that an inactive emitter has left it.
    auto& system = engine().GetSystem<ParticleSimulationSystem>();
    EXPECT_TRUE(system.VisibleSystems().empty());

    rain->set_playOnAwake(true);
    rain->gameObject()->SetActive(true);
    EXPECT_TRUE(rain->isPlaying());
    Seconds(0.5);
    EXPECT_EQ(system.VisibleSystems(), std::vector<ParticleSystem*>{rain});
}

}  // namespace
