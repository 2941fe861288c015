/*
 * Checks how shape renderers in the scene become instances of a few unit meshes, each with a model
 * matrix, colour and material data. The tests build objects with Make, call Collect with a viewing
 * position and push points of the unit mesh through the resulting matrix to see where they land.
 * Opaque instances are grouped by mesh, while see-through ones form a single list ordered by
 * distance. Collect reads the scene as it stands, so a test that changes an object collects again.
 */
#include "platform/render/ShapeCollector.h"

#include <gtest/gtest.h>

#include "platform/anim/VideoClip.h"
#include "platform/anim/VideoPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/core/Transform.h"
#include "platform/render/Matrix4.h"
#include "support/EngineTest.h"

namespace {

using engine::Color;
using engine::Shape;
using engine::ShapeInstance;
using engine::UnitMesh;
using engine::Vector3;

class ShapeCollectorTest : public testing_support::EngineTest {
protected:
    // Position goes to the transform and size to the renderer, so the collector has to combine the
    // two. The returned pointer belongs to the new GameObject and dies with it.
    engine::ShapeRenderer* Make(const std::string& name, Shape shape, Vector3 position, Vector3 size, Color color)
    {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->set_position(position);
        auto* r = go->AddComponent<engine::ShapeRenderer>();
        r->shape = shape;
        r->size = size;
        r->set_sharedMaterial(engine::MakeMaterial(name, color));
        return r;
    }
    // Takes a point of the unit mesh, whose sides run from -0.5 to 0.5, to the world. The plain
    // copy requires the instance's array and Matrix4 to hold their elements in the same order.
    static Vector3 Apply(const ShapeInstance& inst, Vector3 p)
    {
        engine::Matrix4 m;
        std::copy(std::begin(inst.model), std::end(inst.model), m.m.begin());
        return m.MultiplyPoint(p);
    }
    // The opaque lists are indexed by the numeric value of UnitMesh.
    static const std::vector<ShapeInstance>& Of(const engine::CollectedShapes& s, UnitMesh mesh)
    {
        return s.opaque[static_cast<int>(mesh)];
    }
};

TEST_F(ShapeCollectorTest, EachShapeBecomesItsUnitMeshAtItsTransform)
{
    engine::ShapeRenderer* box = Make("Box", Shape::Box, {1, 2, 3}, {2, 1, 4}, Color::red());
    // The centre is an offset in local space, so the scale of 2 below turns 0.5 into 1 unit
    // upwards.
    box->center = {0, 0.5f, 0};
    box->transform()->set_localScale({2, 2, 2});
    box->transform()->set_rotation(engine::Quaternion::Euler(0, 90, 0));
    Make("Plane", Shape::Plane, {0, 0, 0}, {10, 3, 20}, Color::green());
    auto shapes = engine::ShapeCollector::Collect({0, 0, -10});
    EXPECT_EQ(shapes.renderers, 2);
    ASSERT_EQ(Of(shapes, UnitMesh::Box).size(), 1u);
    const ShapeInstance& b = Of(shapes, UnitMesh::Box)[0];
    // The unit box's +x corner: size 2 × scale 2 along local x, turned 90° about y onto world -z.
    Vector3 corner = Apply(b, {0.5f, 0, 0});
    // The offset {2, 1, 0} turns into {0, 1, -2}, so the corner is expected at {1, 3, 1}.
    Vector3 expected = Vector3{1, 2, 3} + engine::Quaternion::Euler(0, 90, 0) * Vector3{2, 1, 0};
    EXPECT_NEAR(corner.x, expected.x, 1e-4f);
    EXPECT_NEAR(corner.y, expected.y, 1e-4f);
    EXPECT_NEAR(corner.z, expected.z, 1e-4f);
    EXPECT_FLOAT_EQ(b.color[0], 1.0f);
    EXPECT_FLOAT_EQ(b.color[1], 0.0f);

    ASSERT_EQ(Of(shapes, UnitMesh::Plane).size(), 1u);
    // Half of 10 and half of 20 give the edge at 5 and 10; the height of 3 given to the plane must
    // have no effect.
    Vector3 edge = Apply(Of(shapes, UnitMesh::Plane)[0], {0.5f, 0, 0.5f});
    EXPECT_NEAR(edge.x, 5.0f, 1e-4f);
    EXPECT_NEAR(edge.y, 0.0f, 1e-4f) << "a plane has no thickness";
    EXPECT_NEAR(edge.z, 10.0f, 1e-4f);
}

TEST_F(ShapeCollectorTest, ACapsuleIsACylinderBetweenTwoRoundCaps)
{
    Make("Capsule", Shape::Capsule, {0, 0, 0}, {1, 3, 1}, Color::white());
    auto shapes = engine::ShapeCollector::Collect({});
    ASSERT_EQ(Of(shapes, UnitMesh::Cylinder).size(), 1u);
    ASSERT_EQ(Of(shapes, UnitMesh::Sphere).size(), 2u);
    // The caps take one radius of 0.5 at either end of the height of 3, which leaves a cylinder of
    // 2 with its top at 1.
    EXPECT_NEAR(Apply(Of(shapes, UnitMesh::Cylinder)[0], {0, 0.5f, 0}).y, 1.0f, 1e-4f);
    float tops[2];
    for (int i = 0; i < 2; ++i) {
        const ShapeInstance& cap = Of(shapes, UnitMesh::Sphere)[i];
        // Round: the same radius across and along.
        Vector3 c = Apply(cap, {0, 0, 0});
        EXPECT_NEAR(Apply(cap, {0.5f, 0, 0}).x - c.x, 0.5f, 1e-4f);
        EXPECT_NEAR(Apply(cap, {0, 0.5f, 0}).y - c.y, 0.5f, 1e-4f);
        // Which cap comes first is not assumed: taking the farther pole by absolute height gives
        // 1.5 for the upper and the lower one alike.
        tops[i] = std::max(std::fabs(Apply(cap, {0, 0.5f, 0}).y), std::fabs(Apply(cap, {0, -0.5f, 0}).y));
    }
    EXPECT_NEAR(tops[0], 1.5f, 1e-4f);
    EXPECT_NEAR(tops[1], 1.5f, 1e-4f);

    // Shorter than wide: just the one squashed sphere.
    engine::Object::DestroyImmediate(engine::FindObjectOfType<engine::ShapeRenderer>()->gameObject());
    // With a height of 1 and a width of 2 the two radii already exceed the height, so no length is
    // left for a cylinder.
    Make("Pill", Shape::Capsule, {0, 0, 0}, {2, 1, 2}, Color::white());
    auto squat = engine::ShapeCollector::Collect({});
    EXPECT_EQ(Of(squat, UnitMesh::Sphere).size(), 1u);
    EXPECT_TRUE(Of(squat, UnitMesh::Cylinder).empty());
}

TEST_F(ShapeCollectorTest, HiddenRenderersAreLeftOutAndSeeThroughOnesSorted)
{
    // An inactive object and a disabled component are two separate ways to hide a renderer, and
    // neither may be collected or counted.
    Make("Off", Shape::Box, {}, Vector3::one(), Color::white())->gameObject()->SetActive(false);
    Make("Disabled", Shape::Box, {}, Vector3::one(), Color::white())->set_enabled(false);
    Make("Near", Shape::Sphere, {0, 0, 1}, Vector3::one(), Color(1, 1, 1, 0.5f));
    Make("Far", Shape::Box, {0, 0, 20}, Vector3::one(), Color(1, 1, 1, 0.5f));
    Make("Middle", Shape::Sphere, {0, 0, 8}, Vector3::one(), Color(0, 0, 1, 0.2f));
    // Seen from z = -5 the distances are 6 for Near, 25 for Far and 13 for Middle. The farthest
    // must come first so that nearer surfaces blend over it, whatever the order of creation.
    auto shapes = engine::ShapeCollector::Collect({0, 0, -5});
    EXPECT_EQ(shapes.renderers, 3);
    for (const auto& list : shapes.opaque) EXPECT_TRUE(list.empty());
    ASSERT_EQ(shapes.transparent.size(), 3u);
    EXPECT_EQ(shapes.transparent[0].mesh, UnitMesh::Box);
    EXPECT_GT(shapes.transparent[0].distance, shapes.transparent[1].distance);
    EXPECT_GT(shapes.transparent[1].distance, shapes.transparent[2].distance);
    // The alpha of 0.2 belongs to Middle alone and so confirms which object sits in second place.
    EXPECT_FLOAT_EQ(shapes.transparent[1].instance.color[3], 0.2f);
}

TEST_F(ShapeCollectorTest, MaterialLookAndVideoOnAnObject)
{
    engine::ShapeRenderer* screen = Make("Screen", Shape::Box, {}, Vector3::one(), Color::white());
    screen->material()->checker = 4;
    screen->material()->checkerColor = Color::black();
    screen->material()->emission = Color(0.5f, 0.25f, 0, 1);
    auto plain = engine::ShapeCollector::Collect({});
    const ShapeInstance& look = Of(plain, UnitMesh::Box)[0];
    // The fourth emission value carries the checker count, not the emission colour's alpha, which
    // was set to 1.
    EXPECT_FLOAT_EQ(look.emission[3], 4.0f);
    EXPECT_FLOAT_EQ(look.emission[0], 0.5f);
    EXPECT_FLOAT_EQ(look.emission[1], 0.25f);
    EXPECT_FLOAT_EQ(look.checker[0], 0.0f);

    engine::GameObject* tv = engine::GameObject::Create("Video");
    auto* player = tv->AddComponent<engine::VideoPlayer>();
    // Every frame of the clip has the same colour, so the check does not depend on which one is
    // showing.
    player->set_clip(engine::VideoClip::Create("news", 2.0, 10.0, [](long) { return Color(0.2f, 0.4f, 0.6f, 1); }));
    player->set_renderMode(engine::VideoRenderMode::MaterialOverride);
    // The player sits on an object of its own without a shape; its picture goes to the renderer of
    // the target object.
    player->set_targetObject(screen->gameObject());
    player->Play();
    Frames(1);
    auto playing = engine::ShapeCollector::Collect({});
    const ShapeInstance& shown = Of(playing, UnitMesh::Box)[0];
    EXPECT_FLOAT_EQ(shown.color[0], 0.2f);
    EXPECT_FLOAT_EQ(shown.color[2], 0.6f);
    // The material still has its checker of 4, so the zero must come from the collector while a
    // video plays.
    EXPECT_FLOAT_EQ(shown.emission[3], 0.0f) << "the picture replaces the checker";
}

}  // namespace
