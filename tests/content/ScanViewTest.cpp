// What the player sees of a scan: while the scan's scene is up, a view from
// in front of the driver with the scanner in the middle of it; after it, the
// player's own eye is back where it was.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "SceneTest.h"

using namespace engine;

namespace {

struct ScanCase {
    const char* name;
    int level;            // of the checkpoint mode
    const char* scanner;  // the object the view frames
};

class ScanView : public content_test::SceneTest, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(ScanView, FramesTheScannerWhileTheScanIsUpAndGivesTheEyeBack)
{
    LoadLevel(0, GetParam().level);
    VirtualCamera* view = nullptr;
    for (VirtualCamera* v : FindObjectsOfType<VirtualCamera>(true))
        if (v->gameObject()->name == "ScanView" && v->transform()->parent()->parent()->gameObject()->activeSelf()) view = v;
    ASSERT_TRUE(view) << "the level's scan has a view";
    GameObject* scene = view->transform()->parent()->gameObject();
    GameObject* scanner = nullptr;
    for (Transform* child : scene->transform()->parent()->children())
        if (child->gameObject()->name == GetParam().scanner) scanner = child->gameObject();
    ASSERT_TRUE(scanner);
    Camera* eye = Camera::main();
    ASSERT_TRUE(eye);
    const Vector3 eyeAt = eye->transform()->localPosition();
    const Quaternion eyeTurn = eye->transform()->localRotation();

    scene->SetActive(true);
    Seconds(1.0);  // past the brain's blend
    EXPECT_LT(Vector3::Distance(eye->transform()->position(), view->transform()->position()), 1e-3f);
    const Vector3 toScanner = (scanner->transform()->position() - eye->transform()->position()).normalized();
    EXPECT_GT(Vector3::Dot(eye->transform()->forward(), toScanner), std::cos(20.0f * 3.14159265f / 180.0f))
        << "the scanner is near the middle of the view";

    scene->SetActive(false);
    Seconds(1.0);
    EXPECT_LT((eye->transform()->localPosition() - eyeAt).magnitude(), 1e-4f);
    EXPECT_GT(std::abs(Quaternion::Dot(eye->transform()->localRotation(), eyeTurn)), 0.9999f)
        << "the player looks where they looked before";
}

INSTANTIATE_TEST_SUITE_P(Scans, ScanView,
                         ::testing::Values(ScanCase{"Hand", 5, "HandScanner"}, ScanCase{"Body", 8, "BodyScanner"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
