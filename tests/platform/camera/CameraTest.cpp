/*
 * Checks which cameras are found and in what order, and how a camera maps between world space,
 * screen pixels and rays. Screen points count pixels from the bottom left corner, and their z is
 * the depth along the view direction. Most projection checks depend on the screen size, which sets
 * the aspect ratio unless one is given, so those tests set the screen before they project. Known
 * corner points pin the formulas down, and a parameterised round trip then covers several lenses
 * and poses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/camera/Camera.h"
#include "platform/core/DeviceSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class CameraTest : public testing_support::EngineTest {
protected:
    void SetScreen(int w, int h) { engine().GetSystem<DeviceSystem>().SetScreenSize(w, h); }
    // The default tag makes the camera a candidate for Camera::main; a test passes another tag to
    // keep it out.
    Camera* MakeCamera(const std::string& name, const std::string& tag = "MainCamera")
    {
        GameObject* go = GameObject::Create(name);
        go->tag = tag;
        return go->AddComponent<Camera>();
    }
};

void ExpectNear(Vector3 a, Vector3 b, float tol, const std::string& what)
{
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera)
{
    EXPECT_EQ(Camera::main(), nullptr);
    // Made before the tagged cameras, so it would be the one returned if the lookup went by order
    // of creation alone.
    Camera* other = MakeCamera("ui", "Untagged");
    Camera* first = MakeCamera("first");
    Camera* second = MakeCamera("second");
    EXPECT_EQ(Camera::main(), first);
    first->set_enabled(false);
    EXPECT_EQ(Camera::main(), second);
    // The camera component itself stays enabled here; the inactive object alone is enough to rule
    // it out.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first->set_enabled(true);
    EXPECT_EQ(Camera::main(), first);
    // The second camera is still on an inactive object and the other one is untagged, so nothing
    // is left to take over.
    engine().DestroyImmediate(first->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_NE(other, nullptr);
}

TEST_F(CameraTest, AllCamerasAreOrderedByDepth)
{
    Camera* a = MakeCamera("a");
    Camera* b = MakeCamera("b");
    Camera* c = MakeCamera("c");
    a->set_depth(1);
    b->set_depth(-1);
    c->set_depth(1);
    // Lower depths come first. The two cameras with equal depth 1 keep their order of creation, so
    // the result is fixed: b, a, c.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, a, c}));
    b->set_enabled(false);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{a, c}));
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSet)
{
    Camera* cam = MakeCamera("cam");
    SetScreen(1280, 720);
    EXPECT_FLOAT_EQ(cam->aspect(), 1280.0f / 720.0f);
    EXPECT_EQ(cam->pixelWidth(), 1280);
    SetScreen(1080, 2400);  // a phone held upright
    EXPECT_FLOAT_EQ(cam->aspect(), 0.45f);
    EXPECT_EQ(cam->pixelHeight(), 2400);
    // A set aspect overrides the one from the screen until ResetAspect, which brings back 1080 /
    // 2400 = 0.45.
    cam->set_aspect(2.0f);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    cam->ResetAspect();
    EXPECT_FLOAT_EQ(cam->aspect(), 0.45f);
}

TEST_F(CameraTest, KnownProjectionOfTheViewsCorners)
{
    SetScreen(1280, 640);
    Camera* cam = MakeCamera("cam");
    // The field of view is the vertical angle: tan(45 degrees) = 1 gives the half height at
    // distance 1, and the 2:1 screen doubles it for the width.
    cam->set_fieldOfView(90.0f);  // half height 1 at distance 1, half width 2
    ExpectNear(cam->ScreenToWorldPoint({1280, 640, 1}), {2, 1, 1}, 1e-4f, "top right");
    // Offsets grow with depth: at distance 3 the half extents 2 and 1 become 6 and 3, and the
    // bottom left corner has both negative.
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 3}), {-6, -3, 3}, 1e-4f, "bottom left");
    ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {640, 320, 10}, 1e-3f, "centre");
    // At distance 1 the point lies halfway from the centre to the right edge (1 of 2) and to the
    // top edge (0.5 of 1). Viewport coordinates run from 0 to 1, so both become 0.5 + 0.5 * 0.5 =
    // 0.75.
    ExpectNear(cam->WorldToViewportPoint({1, 0.5f, 1}), {0.75f, 0.75f, 1}, 1e-5f, "viewport");
    Ray centre = cam->ScreenPointToRay({640, 320, 0});
    ExpectNear(centre.direction, Vector3::forward(), 1e-5f, "centre ray");
    ExpectNear(centre.origin, {0, 0, cam->nearClipPlane()}, 1e-5f, "ray starts on the near plane");
}

struct ProjectionCase {
    const char* name;
    float fov;
    int width, height;
    Vector3 position, euler;
    bool orthographic;
};

// Runs one set of checks over different lenses, screen shapes and poses, and for both kinds of
// projection.
class Projection : public CameraTest, public ::testing::WithParamInterface<ProjectionCase> {};

TEST_P(Projection, ScreenPointsRoundTripAndRaysPassThroughThem)
{
    const auto& c = GetParam();
    SetScreen(c.width, c.height);
    Camera* cam = MakeCamera("cam");
    cam->set_fieldOfView(c.fov);
    cam->set_orthographic(c.orthographic);
    cam->transform()->set_position(c.position);
    cam->transform()->set_eulerAngles(c.euler);
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    // The centre, two opposite corners and two points off the middle, at depths from 0.5 to 100,
    // so that an error in one axis or in the depth scaling shows up.
    const Vector3 points[] = {{w * 0.5f, h * 0.5f, 5}, {0, 0, 1}, {w, h, 20}, {w * 0.1f, h * 0.9f, 0.5f},
                              {w * 0.75f, h * 0.2f, 100}};
    for (Vector3 p : points) {
        std::string what = std::string(c.name) + " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
                           std::to_string(p.z) + ")";
        Vector3 world = cam->ScreenToWorldPoint(p);
        // The tolerance grows with the depth, since float errors do too: 0.2 at depth 100, but
        // never under 0.002.
        ExpectNear(cam->WorldToScreenPoint(world), p, 2e-3f * std::max(1.0f, p.z), what + " round trip");
        // The point lies in front of the camera at the asked depth.
        EXPECT_NEAR(Vector3::Dot(world - cam->transform()->position(), cam->transform()->forward()), p.z, 1e-3f * p.z)
            << what;
        Ray ray = cam->ScreenPointToRay(p);
        EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f) << what;
        // The direction has length 1, so this product is the distance along the ray to the spot
        // nearest the point. What remains between that spot and the point is how far the ray
        // misses it.
        float along = Vector3::Dot(world - ray.origin, ray.direction);
        EXPECT_GE(along, -1e-3f) << what << ": the point is ahead of the ray's origin";
        EXPECT_LT(Vector3::Distance(ray.GetPoint(along), world), 2e-3f * std::max(1.0f, p.z)) << what << " on the ray";
        // Projecting the ray's origin gives back the same pixel with the near plane as its depth,
        // so the ray starts on that plane and not at the camera's position.
        ExpectNear(cam->WorldToScreenPoint(ray.origin), {p.x, p.y, cam->nearClipPlane()}, 2e-3f, what + " origin");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lenses, Projection,
    ::testing::Values(ProjectionCase{"Landscape60", 60, 1280, 720, {0, 0, 0}, {0, 0, 0}, false},
                      ProjectionCase{"PortraitPhone40", 40, 1080, 2400, {3, 1.7f, -2}, {10, 45, 0}, false},
                      ProjectionCase{"WideSquare100", 100, 800, 800, {-5, 2, 7}, {-30, 200, 0}, false},
                      ProjectionCase{"NarrowTilted", 25, 1920, 1080, {0, 10, 0}, {60, 90, 15}, false},
                      ProjectionCase{"OrthographicLandscape", 60, 1280, 720, {1, 2, 3}, {20, -70, 0}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, OrthographicRaysRunAlongTheViewFromTheNearPlane)
{
    SetScreen(1000, 500);
    Camera* cam = MakeCamera("cam");
    cam->set_orthographic(true);
    // The size is half the height of the view; on the 2:1 screen the half width is therefore 4.
    cam->set_orthographicSize(2.0f);
    cam->transform()->set_eulerAngles({0, 90, 0});  // looking along +x
    // Orthographic rays are parallel, so the pixel changes only the origin while the direction
    // stays the view direction.
    Ray ray = cam->ScreenPointToRay({1000, 500, 0});
    ExpectNear(ray.direction, Vector3::right(), 1e-5f, "direction");
    // top right: 4 units to the camera's right (world -z), 2 up, on the near plane.
    ExpectNear(ray.origin, {cam->nearClipPlane(), 2, -4}, 1e-4f, "origin");
}

TEST_F(CameraTest, FieldOfViewStaysAValidAngle)
{
    Camera* cam = MakeCamera("cam");
    cam->set_fieldOfView(250.0f);
    // At 180 degrees the tangent of the half angle has no finite value and at 0 the view has no
    // extent, so both ends are kept out of reach. The upper limit is checked exactly, the lower
    // one only as being above 0.
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 179.0f);
    cam->set_fieldOfView(-3.0f);
    EXPECT_GT(cam->fieldOfView(), 0.0f);
}

}  // namespace
