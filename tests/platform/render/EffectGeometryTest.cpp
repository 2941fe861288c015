/*
 * Checks how GroundMarks links its sections into strips and how EffectGeometry turns marks and
 * particles into coloured triangles. A strip is built by passing the index returned by one
 * AddSection call as the last argument of the next, with -1 to start a new one. AppendGroundMarks
 * then adds six vertices for each linked pair, and AppendParticles adds six for each particle,
 * placed for a given camera view.
 */
#include "platform/render/EffectGeometry.h"

#include <gtest/gtest.h>

#include "platform/anim/ParticleSystem.h"
#include "platform/core/GroundMarks.h"
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

using engine::GroundMarks;
using engine::Vector3;

class EffectGeometryTest : public testing_support::EngineTest {
protected:
    // Each test gets a new component, so section indices and the version start afresh. The pointer
    // is only borrowed and is never deleted here.
    void SetUp() override { marks = engine::GameObject::Create("Skids")->AddComponent<GroundMarks>(); }
    GroundMarks* marks = nullptr;
};

TEST_F(EffectGeometryTest, SectionsChainIntoAStripOfQuads)
{
    int last = -1;
    // The sections lie one unit apart along the forward axis, which makes the expected sideways
    // direction easy to check.
    for (int i = 0; i < 4; ++i) last = marks->AddSection({0, 0, static_cast<float>(i)}, Vector3::up(), 1.0f, last);
    ASSERT_EQ(marks->sections().size(), 4u);
    EXPECT_EQ(marks->sections()[0].previous, -1);
    EXPECT_EQ(marks->sections()[3].previous, 2);
    // Lifted off the ground, and as wide as asked, across the direction of travel.
    EXPECT_FLOAT_EQ(marks->sections()[1].position.y, marks->groundOffset);
    // left reaches from the centre line to one edge, hence half the width.
    EXPECT_NEAR(marks->sections()[1].left.magnitude(), marks->width * 0.5f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(marks->sections()[1].left, Vector3::forward()), 0.0f, 1e-5f);
    // The first section has no predecessor to take a direction from, so it gets its sideways
    // vector when the second one is added.
    EXPECT_NEAR(marks->sections()[0].left.magnitude(), marks->width * 0.5f, 1e-5f) << "the start learns its direction";

    std::vector<engine::ColorVertex> triangles;
    engine::EffectGeometry::AppendGroundMarks(*marks, triangles);
    EXPECT_EQ(triangles.size(), 3u * 6u) << "one quad between each pair of sections";
    for (const auto& v : triangles) EXPECT_FLOAT_EQ(v.color.r, marks->color.r);
}

TEST_F(EffectGeometryTest, CloseNoZeroAndRingReuse)
{
    int a = marks->AddSection({0, 0, 0}, Vector3::up(), 1.0f, -1);
    // Returning the same index lets the caller go on chaining from the section it already has.
    EXPECT_EQ(marks->AddSection({0, 0, 0.01f}, Vector3::up(), 1.0f, a), a) << "too close to add";
    // The returned -1, passed to the next call, begins a new strip, so the gap is not bridged.
    EXPECT_EQ(marks->AddSection({0, 0, 1}, Vector3::up(), 0.0f, a), -1) << "no intensity ends the strip";
    EXPECT_EQ(marks->sections().size(), 1u);
    const auto before = marks->version();

    marks->set_maxSections(3);
    int last = -1;
    // Five sections in a ring of three take slots 0, 1, 2, 0, 1.
    for (int i = 0; i < 5; ++i) last = marks->AddSection({static_cast<float>(i), 0, 0}, Vector3::up(), 0.5f, last);
    // The version must grow when sections change, so that a user of the marks can tell that
    // geometry built earlier is out of date.
    EXPECT_GT(marks->version(), before);
    ASSERT_EQ(marks->sections().size(), 3u);
    // Slots 0 and 1 were reused by the 4th and 5th sections; the oldest left (slot 2) starts the strip now.
    EXPECT_EQ(marks->sections()[2].previous, -1);
    EXPECT_EQ(marks->sections()[0].previous, 2);
    EXPECT_EQ(marks->sections()[1].previous, 0);
    std::vector<engine::ColorVertex> triangles;
    engine::EffectGeometry::AppendGroundMarks(*marks, triangles);
    // Three sections leave two links, from slot 2 to 0 and from 0 to 1.
    EXPECT_EQ(triangles.size(), 2u * 6u);
    // Intensity scales the alpha of the mark's colour, here by 0.5.
    EXPECT_FLOAT_EQ(triangles[0].color.a, marks->color.a * 0.5f);
}

TEST_F(EffectGeometryTest, ParticlesFaceTheViewAndStreakAlongTheirMotion)
{
    engine::GameObject* go = engine::GameObject::Create("Rain");
    go->transform()->set_position({0, 10, 0});
    auto* rain = go->AddComponent<engine::ParticleSystem>();
    rain->set_startSpeed(10.0f);
    rain->set_direction(Vector3::down());
    rain->set_startSize(0.1f);
    rain->set_startColor(engine::Color(0.6f, 0.7f, 1.0f, 0.5f));
    rain->Emit(5);
    ASSERT_EQ(rain->particleCount(), 5);
    const engine::CameraView view = engine::CameraView::Default(800, 600);
    std::vector<engine::ColorVertex> triangles;
    engine::EffectGeometry::AppendParticles(*rain, view, triangles);
    ASSERT_EQ(triangles.size(), 5u * 6u);
    // Each group of six vertices is one particle, measured by its bounding box. The height must
    // exceed the size of 0.1 plus half the distance covered at speed 10 in kStreakSeconds.
    for (size_t q = 0; q < 5; ++q) {
        // The box starts inside out, so the first vertex sets both corners.
        Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        for (size_t k = 0; k < 6; ++k) {
            const auto& v = triangles[q * 6 + k];
            lo = Vector3::Min(lo, v.position);
            hi = Vector3::Max(hi, v.position);
            EXPECT_FLOAT_EQ(v.color.a, 0.5f);
        }
        // Local particles sit around the emitter, in world space here.
        EXPECT_GT(lo.y, 5.0f);
        // Falling: a streak taller than wide.
        EXPECT_GT(hi.y - lo.y, 0.1f + 10.0f * engine::EffectGeometry::kStreakSeconds * 0.5f);
        // Twice the start size is allowed for the width, so the stretching must follow the motion
        // and not widen the particle.
        EXPECT_LT(hi.x - lo.x, 0.2f);
    }
}

}  // namespace
