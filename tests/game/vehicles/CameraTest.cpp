/*
 * Runs the cameras that follow a car or an orbited target in small scenes and compares the
 * resulting pose with one worked out by hand. Each fixture's Load builds a scene and keeps
 * references to the parts that tests change or read. The chase tests set a body's velocity and
 * expect a view and distance that depend on it, the orbit tests feed pointer positions through
 * scripted input, and the tracker test moves the driver from foot to car. Settings have to go in
 * before the frames that use them, and expected points are worked out after those frames because
 * the target may have moved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/vehicles/CamRotation.h"
#include "game/vehicles/CameraTarget.h"
#include "game/vehicles/CarCamera2.h"
#include "game/vehicles/CarEntryController.h"
#include "game/vehicles/CarMotor.h"
#include "game/vehicles/FreelookCamRotation.h"
#include "game/vehicles/PlayerTracker.h"
#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr int kCarLayer = 8;

// A body gliding at a steady velocity with the chase camera on it.
class ChaseTest : public testing_support::EngineTest {
protected:
    // With gravity off and no collider on the car, nothing in the scene disturbs the velocity
    // passed in, so the speed the camera reacts to is known.
    void Load(Vector3 velocity, Quaternion rotation = Quaternion::identity())
    {
        LoadScene("Chase", [this, velocity, rotation] {
            GameObject* car = GameObject::Create("Car");
            car->layer = kCarLayer;
            car->transform()->set_position({0, 0.5f, 0});
            car->transform()->set_rotation(rotation);
            body = car->AddComponent<Rigidbody>();
            body->set_useGravity(false);
            body->set_velocity(velocity);
            GameObject* mount = GameObject::Create("Mount", car->transform());  // the target need not be the root
            GameObject* rig = GameObject::Create("Rig");
            camera = rig->AddComponent<Camera>();
            chase = rig->AddComponent<CarCamera2>();
            chase->target = mount->transform();
            // A bit mask, not a layer number: layer 8 becomes 1 << 8 = 256.
            chase->ignoreLayers = 1 << kCarLayer;
        });
    }
    // Point 1 m above the target from which expected positions are measured. It is read anew at
    // each call since the car keeps gliding; a value saved before running frames would lag by the
    // distance covered.
    Vector3 pivot() const { return chase->target->position() + Vector3{0, 1, 0}; }

    Ref<Rigidbody> body;
    Ref<Camera> camera;
    Ref<CarCamera2> chase;
};

// The rows fit a straight line up to a speed of 70 and stay flat beyond it. At 35, half way, the
// view is 55 + 0.5 × 17 = 63.5 degrees and the reach is 4 - 0.5 × 1.2 = 3.4 m.
struct ChaseCase {
    const char* name;
    float speed;
    float fieldOfView;
    float reach;
};

class ChaseSpeed : public ChaseTest, public ::testing::WithParamInterface<ChaseCase> {};

TEST_P(ChaseSpeed, WidensTheViewAndClosesIn)
{
    const ChaseCase& c = GetParam();
    // A slanted heading with unequal parts makes a swapped axis or sign show up in the position
    // check.
    const Vector3 heading = Vector3{1, 0, -2}.normalized();
    Load(heading * c.speed);
    Frames(30);
    EXPECT_NEAR(camera->fieldOfView(), c.fieldOfView, 1e-3f);
    const Vector3 expected = pivot() - heading * c.reach;
    EXPECT_LT(Vector3::Distance(camera->transform()->position(), expected), 1e-3f);
    if (c.reach > 0.0f) {
        EXPECT_GT(Vector3::Dot(camera->transform()->forward(), heading), 0.999f) << "faces the pivot";
    }
}

INSTANTIATE_TEST_SUITE_P(CarCamera2, ChaseSpeed,
                         ::testing::Values(ChaseCase{"Speed35", 35.0f, 63.5f, 3.4f},
                                           ChaseCase{"Speed70", 70.0f, 72.0f, 2.8f},
                                           ChaseCase{"BeyondFullSpeed", 140.0f, 72.0f, 2.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Raised above the pivot and aimed ahead of it, the camera looks down the road over the car.
struct RaisedCase {
    const char* name;
    float lift;
    float lookAhead;
    float wallBehind;  // m behind the pivot of a wall across the way back; 0: no wall
};

class ChaseRaised : public ChaseTest, public ::testing::WithParamInterface<RaisedCase> {};

TEST_P(ChaseRaised, SitsAboveThePivotAndAimsAhead)
{
    const RaisedCase& c = GetParam();
    const Vector3 heading{0, 0, 1};
    // A crawl of 1 mm/s gives the camera a direction to follow while hardly changing its reach: 4
    // - 0.001 / 70 × 1.2 is about 3.99998 m, so the checks below can use 4 m within their 1 mm
    // tolerance.
    Load(heading * 0.001f);
    chase->lift = c.lift;
    chase->lookAhead = c.lookAhead;
    Frames(30);
    if (c.wallBehind > 0.0f) {
        GameObject* wall = GameObject::Create("Wall");
        // The box is 0.2 m thick, so its centre lies 0.1 m further back than the face the camera
        // meets. Its height of 20 m covers the slanted way back as well.
        wall->transform()->set_position(pivot() - heading * (c.wallBehind + 0.1f));
        wall->AddComponent<BoxCollider>()->set_size({6, 20, 0.2f});
        Frames(1);
    }
    // Full way back from the pivot, then scaled by the part left in front of the wall. With a lift
    // of 2 and a wall 2 m behind, the share is 2 / 4 = 0.5 and (0, 2, -4) becomes (0, 1, -2).
    const Vector3 back = Vector3{0, c.lift, 0} - heading * 4.0f;
    // A wall cuts the way back short, on the same slant from the pivot.
    const float share = c.wallBehind > 0.0f ? c.wallBehind / 4.0f : 1.0f;
    const Vector3 at = camera->transform()->position();
    EXPECT_LT(Vector3::Distance(at, pivot() + back * share), 1e-3f) << at.x << ", " << at.y << ", " << at.z;
    // Taken from where the camera really is, so it also fits the shortened case. Lifted by 2 and
    // looking 8 ahead, the line runs from (0, 2, -4) to (0, 0, 8), along (0, -2, 12); with the
    // wall it is (0, -1, 10).
    const Vector3 aim = (pivot() + heading * c.lookAhead - at).normalized();
    EXPECT_GT(Vector3::Dot(camera->transform()->forward(), aim), 0.9999f) << "aims ahead of the pivot";
}

INSTANTIATE_TEST_SUITE_P(CarCamera2, ChaseRaised,
                         ::testing::Values(RaisedCase{"Level", 0.0f, 0.0f, 0.0f}, RaisedCase{"Lifted", 2.0f, 0.0f, 0.0f},
                                           RaisedCase{"LiftedLookingAhead", 2.0f, 8.0f, 0.0f},
                                           RaisedCase{"LiftedBeforeAWall", 2.0f, 8.0f, 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// At rest the smoothed velocity has no direction; the camera stays behind the car all the same.
struct RestCase {
    const char* name;
    float yaw;            // the car's heading, degrees
    Vector3 earlier;      // the velocity before it stopped; zero: it never moved
    Vector3 behind;       // where the camera sits, from the pivot, at the full reach
};

class ChaseAtRest : public ChaseTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(ChaseAtRest, KeepsTheLastDirectionOrTheCarsForward)
{
    const RestCase& c = GetParam();
    Load(c.earlier, Quaternion::Euler(0.0f, c.yaw, 0.0f));
    Frames(30);
    // Stopping the body alone would leave the smoothed velocity fading over many steps. Clearing
    // both puts the camera at rest at once, and the next frames must not lose the direction it
    // had.
    body->set_velocity(Vector3::zero());
    chase->prevVelocity = Vector3::zero();  // the smoothing has come to rest
    Frames(5);
    EXPECT_NEAR(camera->fieldOfView(), 55.0f, 1e-3f);
    // A car that never moved lends its forward: at a yaw of 90 degrees it faces +x, so the camera
    // sits at -x. After reversing along -z the camera stays at +z, ahead of the nose, since the
    // last travel direction outranks the facing.
    const Vector3 expected = pivot() + c.behind * 4.0f;
    EXPECT_LT(Vector3::Distance(camera->transform()->position(), expected), 1e-3f)
        << "at " << camera->transform()->position().x << ", " << camera->transform()->position().z;
    EXPECT_GT(Vector3::Dot(camera->transform()->forward(), -c.behind), 0.999f) << "faces the pivot";
}

INSTANTIATE_TEST_SUITE_P(CarCamera2, ChaseAtRest,
                         ::testing::Values(RestCase{"NeverMovedFacingZ", 0.0f, {}, {0, 0, -1}},
                                           RestCase{"NeverMovedFacingX", 90.0f, {}, {-1, 0, 0}},
                                           RestCase{"StoppedAfterReversing", 0.0f, {0, 0, -10}, {0, 0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChaseTest, TheSmoothedDirectionFollowsTheVelocityOnTheGroundPlane)
{
    Load({0, 0, 10});
    Frames(10);
    body->set_velocity({10, 5, 0});  // a sharp turn, and a climb the camera ignores
    // Copied before the step because the expected value starts from the smoothed velocity as it
    // was.
    const Vector3 before = chase->prevVelocity;
    EXPECT_GT(before.z, 1.0f);
    // One physics step moves the smoothed velocity 3 × 0.02 of the way to the body's.
    const double start = engine().time().fixedTime;
    while (engine().time().fixedTime == start) engine().Frame(frameStep);
    // Each ground axis closes 6% of its gap: x goes from 0 to 0.6 and z keeps 94% of its old
    // value. The body's climb of 5 leaves no trace in y.
    const Vector3 expected{before.x + (10 - before.x) * 0.06f, 0, before.z + (0 - before.z) * 0.06f};
    EXPECT_NEAR(chase->prevVelocity.x, expected.x, 1e-4f);
    EXPECT_NEAR(chase->prevVelocity.z, expected.z, 1e-4f);
    EXPECT_FLOAT_EQ(chase->prevVelocity.y, 0.0f);
    // prevVelocity keeps its length, which the next smoothing step starts from, while
    // currentVelocity holds the direction alone.
    EXPECT_LT(Vector3::Distance(chase->currentVelocity, expected.normalized()), 1e-4f) << "normalised after placing";
}

struct WallCase {
    const char* name;
    int wallLayer;
    int ignoreLayers;
    bool blocks;
};

class ChaseWall : public ChaseTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(ChaseWall, AWallBetweenPivotAndCameraPullsTheCameraIn)
{
    const WallCase& c = GetParam();
    Load({0, 0, 1});
    chase->ignoreLayers = c.ignoreLayers;
    Frames(20);
    GameObject* wall = GameObject::Create("Wall");
    wall->layer = c.wallLayer;
    // The height equals the pivot's, 0.5 + 1, so the level way back meets the wall. At 2 m behind
    // the target it lies well inside the camera's reach of nearly 4 m.
    wall->transform()->set_position({0, 1.5f, chase->target->position().z - 2.0f});
    wall->AddComponent<BoxCollider>()->set_size({6, 6, 0.2f});
    Frames(1);
    const Vector3 at = camera->transform()->position();
    EXPECT_NEAR(at.y, pivot().y, 1e-4f);
    // Reach at a speed of 1: 4 - 1.2 / 70, about 3.983 m. Using a plain 4 would miss by 0.017 m,
    // more than the tolerance allows.
    const float reach = 4.0f + 1.0f / 70.0f * (0.7f * 4.0f - 4.0f);
    // A blocked camera stops on the wall's near face, 0.1 m in front of its centre, however far
    // the pivot has moved since. An unblocked one is measured from the pivot.
    EXPECT_NEAR(at.z, c.blocks ? wall->transform()->position().z + 0.1f : pivot().z - reach, 1e-3f);
}

// Start has run before the wall appears, so each case gives the layers in the scene.
INSTANTIATE_TEST_SUITE_P(CarCamera2, ChaseWall,
                         ::testing::Values(WallCase{"Seen", 0, 1 << kCarLayer, true},
                                           WallCase{"OnAnIgnoredLayer", 9, (1 << kCarLayer) | (1 << 9), false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Builds its own scene because Load sets ignoreLayers, and here the value must be the one nobody
// has touched. The wall's far face is at z = -2.1, so a camera beyond -3.5 has gone past it.
TEST_F(ChaseTest, IgnoringEveryLayerByDefaultTheCameraSeesNoWall)
{
    LoadScene("Chase", [this] {
        GameObject* car = GameObject::Create("Car");
        body = car->AddComponent<Rigidbody>();
        body->set_useGravity(false);
        body->set_velocity({0, 0, 1});
        GameObject* wall = GameObject::Create("Wall");
        wall->transform()->set_position({0, 1, -2});
        wall->AddComponent<BoxCollider>()->set_size({6, 6, 0.2f});
        GameObject* rig = GameObject::Create("Rig");
        camera = rig->AddComponent<Camera>();
        chase = rig->AddComponent<CarCamera2>();
        chase->target = car->transform();
    });
    Frames(2);
    EXPECT_EQ(chase->raycastLayers.value, 0);
    EXPECT_LT(camera->transform()->position().z, -3.5f) << "behind the wall";
}

// An orbit camera round a target, turned by pointer motion.
class OrbitTest : public testing_support::EngineTest {
protected:
    void Load()
    {
        LoadScene("Orbit", [this] {
            target = GameObject::Create("Target")->transform();
            target->set_position({2, 1, 3});
            orbit = GameObject::Create("Orbit")->AddComponent<CamRotation>();
            orbit->_target = target;
        });
        // Puts the pointer where `pointer` starts, so the first Drag adds just its own steps and
        // no jump.
        input().Next().PointerMove({400, 300});
        Frames(1);
    }
    ScriptedInput& input() { return *engine().GetSystem<InputSystem>().scripted(); }
    // Moves the pointer by `step` pixels in each of `frames` frames.
    void Drag(Vector2 step, int frames)
    {
        // Positions are absolute and queued one per coming frame, so the whole move is scripted
        // before the frames run. `pointer` keeps its end value, and a second Drag goes on from
        // there.
        for (int i = 0; i < frames; ++i) {
            pointer = pointer + step;
            input().At(i).PointerMove(pointer);
        }
        Frames(frames);
    }
    // Positive when looking down: a forward with y = -0.5 gives 30 degrees.
    float Pitch() const { return -std::asin(orbit->transform()->forward().y) * Mathf::Rad2Deg; }

    Ref<Transform> target;
    Ref<CamRotation> orbit;
    Vector2 pointer{400, 300};
};

struct TiltCase {
    const char* name;
    float pixelsPerFrame;
    float tilt;
};

class OrbitTilt : public OrbitTest, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(OrbitTilt, NeverGoesBeyondFortyDegrees)
{
    Load();
    // A pixel counts as 0.1 on the axis, times a sensitivity of 3, so 1 pixel a frame over 40
    // frames gives 40 × 0.1 × 3 = 12 degrees. At 200 pixels a frame would add 60, which meets the
    // limit of 40 at once.
    Drag({0, GetParam().pixelsPerFrame}, 40);
    // This is the angle asked for, already limited. The transform trails behind it, so the pitch
    // is checked only after 120 more frames.
    EXPECT_NEAR(orbit->_rotationX, GetParam().tilt, 1e-4f);
    Frames(120);
    EXPECT_NEAR(Pitch(), GetParam().tilt, 0.1f);
    EXPECT_NEAR(Vector3::Distance(orbit->transform()->position(), target->position()), 3.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(CamRotation, OrbitTilt,
                         ::testing::Values(TiltCase{"Up", 200.0f, 40.0f}, TiltCase{"Down", -200.0f, -40.0f},
                                           TiltCase{"Slightly", 1.0f, 12.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrbitTest, TurnsSmoothlyByThePointerTimesTheSensitivity)
{
    Load();
    Drag({10, 0}, 10);  // "Mouse X" 1 a frame, times 3
    EXPECT_FLOAT_EQ(orbit->_rotationY, 30.0f);
    EXPECT_LT(orbit->_currentRotation.y, 30.0f) << "still catching up";
    Frames(120);
    EXPECT_NEAR(orbit->_currentRotation.y, 30.0f, 0.01f);
    // At 30 degrees forward is (0.5, 0, 0.866). The target stays 3 m along it, so the camera's
    // position follows from its direction alone.
    const Vector3 forward = orbit->transform()->forward();
    EXPECT_NEAR(std::atan2(forward.x, forward.z) * Mathf::Rad2Deg, 30.0f, 0.05f);
    EXPECT_LT(Vector3::Distance(orbit->transform()->position(), target->position() - forward * 3.0f), 1e-4f);

    // The new sensitivity applies to later motion only: ten frames of 1 × 1 degree go on top of
    // the 30 already reached, giving 40.
    orbit->mousesensivitycontrol(1.0f);
    Drag({10, 0}, 10);
    EXPECT_FLOAT_EQ(orbit->_rotationY, 40.0f);
}

TEST_F(OrbitTest, FreeLookKeepsBehindTheVirtualCamerasTarget)
{
    Ref<Transform> followed;
    Ref<FreelookCamRotation> freeLook;
    LoadScene("FreeLook", [&] {
        followed = GameObject::Create("Followed")->transform();
        followed->set_position({1, 2, 3});
        auto* vcam = GameObject::Create("FreeLookCam")->AddComponent<VirtualCamera>();
        vcam->set_Follow(followed.get());
        freeLook = GameObject::Create("Camera")->AddComponent<FreelookCamRotation>();
        freeLook->transform()->set_rotation(Quaternion::Euler(20, 45, 0));
        freeLook->freeLookCam = vcam;
    });
    Frames(2);
    // The test never assigns _target; the camera has to take it from what its virtual camera
    // follows.
    EXPECT_EQ(freeLook->_target, followed.get());
    // Worked out afresh at each call, so it gives the new place after the target jumps. One frame
    // must be enough to get there, as this position is not smoothed.
    auto behind = [&] { return followed->position() - freeLook->transform()->forward() * 3.0f; };
    EXPECT_LT(Vector3::Distance(freeLook->transform()->position(), behind()), 1e-4f);
    followed->set_position({-4, 0, 8});
    Frames(1);
    EXPECT_LT(Vector3::Distance(freeLook->transform()->position(), behind()), 1e-4f);
}

// The camera target follows the driver on foot and the car once the driver is in it.
class TrackerTest : public testing_support::EngineTest {
protected:
    void Load()
    {
        LoadScene("Tracker", [this] {
            car = GameObject::Create("Car");
            car->transform()->set_position({10, 0, 0});
            car->AddComponent<CarMotor>();
            GameObject* driver = GameObject::Create("Driver");
            driver->transform()->set_position({-3, 0, 1});
            entry = driver->AddComponent<CarEntryController>();
            entry->targetCar = car->GetComponent<CarMotor>();
            GameObject* follow = GameObject::Create("CameraTarget");
            cameraTarget = follow->AddComponent<CameraTarget>();
            auto* tracker = follow->AddComponent<PlayerTracker>();
            tracker->camTarget = cameraTarget;
            tracker->playerController = entry;
        });
        Frames(1);
    }

    Ref<GameObject> car;
    Ref<CarEntryController> entry;
    Ref<CameraTarget> cameraTarget;
};

TEST_F(TrackerTest, HandsTheCameraTargetTheCurrentBody)
{
    Load();
    EXPECT_EQ(cameraTarget->target, entry->transform());
    EXPECT_EQ(cameraTarget->transform()->position(), Vector3(-3, 0, 1));
    // Set by hand, so the switch rests on this flag alone and not on walking to the car or on
    // input. One frame has to change both the target and the position.
    entry->insideVehicle = true;
    Frames(1);
    EXPECT_EQ(cameraTarget->target, car->transform());
    EXPECT_EQ(cameraTarget->transform()->position(), Vector3(10, 0, 0));
    // The test leaves insideVehicle set, so the loss of the car itself has to bring the target
    // back to the driver.
    Object::Destroy(car.get());
    Frames(2);
    EXPECT_EQ(cameraTarget->target, entry->transform()) << "with the car gone, back to the driver";
}

}  // namespace
