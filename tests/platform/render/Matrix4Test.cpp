/*
 * Checks the matrix type against two independent sources: the quaternion and vector arithmetic it
 * should reproduce, and the camera's own viewport conversion. The plain tests compare composed
 * matrices, inverses and views with results worked out by hand. The engine-backed fixture then
 * projects points through CameraView and maps them to the viewport range, to compare them with
 * Camera. Comparisons of computed points use a small tolerance, while the fallback for a singular
 * matrix must match exactly.
 */
#include "platform/render/Matrix4.h"

#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/core/DeviceSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/CameraView.h"
#include "support/EngineTest.h"

namespace {

using engine::Matrix4;
using engine::Quaternion;
using engine::Vector3;

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Matrix4, TrsPlacesPointsAsTransformsDo)
{
    // The scale differs per axis, so a product that rotates before scaling gives other points and
    // fails.
    const Vector3 t{1, -2, 3}, s{2, 0.5f, 3};
    const Quaternion q = Quaternion::Euler(30, 45, 60);
    const Matrix4 m = Matrix4::TRS(t, q, s);
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{0.3f, -0.7f, 2}})
        ExpectNear(m.MultiplyPoint(p), t + q * Vector3::Scale(s, p));
    // A direction takes scale and rotation but no translation: (0, 0, 1) becomes (0, 0, 3) from
    // s.z and is then turned by q.
    ExpectNear(m.MultiplyDirection({0, 0, 1}), q * Vector3{0, 0, 3});
}

TEST(Matrix4, InverseUndoesAndViewIsTheInversePose)
{
    const Matrix4 m = Matrix4::TRS({4, 5, 6}, Quaternion::Euler(10, 200, -35), {1.5f, 2, 0.25f});
    const Matrix4 product = m.Inverse() * m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(product.at(r, c), r == c ? 1.0f : 0.0f, 1e-4f);

    const Vector3 eye{3, 2, -5};
    const Quaternion look = Quaternion::Euler(20, 30, 0);
    const Matrix4 view = Matrix4::View(eye, look);
    // The eye maps to the origin, and a point 7 units ahead maps to z = +7, so view space looks
    // along positive z.
    ExpectNear(view.MultiplyPoint(eye), {0, 0, 0});
    ExpectNear(view.MultiplyPoint(eye + look * Vector3{0, 0, 7}), {0, 0, 7});
    // A singular matrix has no inverse; the identity stands in.
    EXPECT_EQ(Matrix4::Scale({0, 1, 1}).Inverse().m, Matrix4::Identity().m);
}

class CameraAgreement : public testing_support::EngineTest {};

// What the renderer draws must be where the camera's conversions say, or
// clicks and world-to-screen markers would miss what is on screen.
TEST_F(CameraAgreement, ProjectionMatchesWorldToViewport)
{
    engine().GetSystem<engine::DeviceSystem>().SetScreenSize(1280, 720);
    for (bool orthographic : {false, true}) {
        engine::GameObject* go = engine::GameObject::Create("Camera");
        auto* camera = go->AddComponent<engine::Camera>();
        camera->set_fieldOfView(50.0f);
        camera->set_orthographic(orthographic);
        camera->set_orthographicSize(4.0f);
        go->transform()->set_position({2, 3, -8});
        go->transform()->set_rotation(Quaternion::Euler(15, -20, 5));
        const engine::CameraView view = engine::CameraView::Of(*camera);
        for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 2, 3}, Vector3{-2, 0.5f, 10}}) {
            // Normalised device coordinates run from -1 to 1 and the viewport from 0 to 1, hence
            // (ndc + 1) / 2: the centre 0 becomes 0.5. The strict z bounds say the points lie
            // between the near and far planes.
            Vector3 ndc = view.viewProjection.MultiplyPoint(p);
            Vector3 viewport = camera->WorldToViewportPoint(p);
            EXPECT_NEAR((ndc.x + 1) * 0.5f, viewport.x, 1e-4f) << "orthographic " << orthographic;
            EXPECT_NEAR((ndc.y + 1) * 0.5f, viewport.y, 1e-4f) << "orthographic " << orthographic;
            EXPECT_GT(ndc.z, -1.0f);
            EXPECT_LT(ndc.z, 1.0f);
        }
        // Removed at once, so the orthographic pass does not run with the perspective camera still
        // in the scene.
        engine::Object::DestroyImmediate(go);
    }
}

}  // namespace
