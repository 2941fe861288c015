#include "platform/render/ViewFrustum.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Matrix4.h"

namespace {

using engine::Matrix4;
using engine::Quaternion;
using engine::Vector3;
using engine::ViewFrustum;

struct SphereCase {
    const char* what;
    Vector3 centre;  // in the camera's own frame: x right, y up, z ahead
    float radius;
    bool seen;
};

// The view's side edge runs at x = z·tan(h), h the half angle across: a
// sphere's distance to it is measured square to the plane, not along x.
const float kSide = 16.0f / 9.0f * std::tan(30.0f * 3.14159265f / 180.0f);
const float kSlant = std::sqrt(1.0f + kSide * kSide);

const SphereCase kPerspectiveCases[] = {
    {"straight ahead", {0, 0, 10}, 0.5f, true},
    {"behind the eye", {0, 0, -5}, 1.0f, false},
    {"behind, reaching past the near plane", {0, 0, -0.5f}, 1.0f, true},
    {"beyond the far plane", {0, 0, 103}, 2.0f, false},
    {"straddling the far plane", {0, 0, 101}, 2.0f, true},
    {"off to the right", {10 * kSide + 1.2f * kSlant, 0, 10}, 1.0f, false},
    {"straddling the right edge", {10 * kSide + 0.8f * kSlant, 0, 10}, 1.0f, true},
    {"off to the left", {-10 * kSide - 1.2f * kSlant, 0, 10}, 1.0f, false},
    {"above, clear of the top", {0, 20, 10}, 1.0f, false},
    {"straddling the top edge", {0, 6.0f, 10}, 1.0f, true},
    {"below, clear of the bottom", {0, -20, 10}, 1.0f, false},
    {"a ground bigger than the view around the eye", {0, -1, 0}, 200.0f, true},
};

// The camera sits away from the origin and turned, so the planes must follow its pose.
TEST(ViewFrustum, SeesSpheresInsideOrCrossingEachPlaneOfAPerspectiveView)
{
    const Vector3 eye{5, 2, -3};
    const Quaternion turn = Quaternion::Euler(0, 90, 0);
    const Matrix4 viewProjection = Matrix4::Perspective(60.0f, 16.0f / 9.0f, 0.3f, 100.0f) * Matrix4::View(eye, turn);
    const ViewFrustum frustum(viewProjection);
    for (const SphereCase& c : kPerspectiveCases)
        EXPECT_EQ(frustum.Sees(eye + turn * c.centre, c.radius), c.seen) << c.what;
}

TEST(ViewFrustum, SeesSpheresInsideOrCrossingTheBoxOfAnOrthographicView)
{
    // Ten metres high, twenty wide, from 1 to 50 ahead.
    const ViewFrustum frustum(Matrix4::Orthographic(5.0f, 2.0f, 1.0f, 50.0f) * Matrix4::Identity());
    const SphereCase cases[] = {
        {"inside", {9, 4, 25}, 0.5f, true},
        {"just past the right side", {10.6f, 0, 25}, 0.5f, false},
        {"touching past the right side", {10.4f, 0, 25}, 0.5f, true},
        {"past the top", {0, 5.6f, 25}, 0.5f, false},
        {"in front of the near side", {0, 0, 0.4f}, 0.5f, false},
        {"crossing the near side", {0, 0, 0.6f}, 0.5f, true},
    };
    for (const SphereCase& c : cases) EXPECT_EQ(frustum.Sees(c.centre, c.radius), c.seen) << c.what;
}

}  // namespace
