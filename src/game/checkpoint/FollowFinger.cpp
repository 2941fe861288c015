/*
 * Moves the tool after the first finger and turns rubbing time into stage progress. Update handles
 * the touch and keeps `isSwiping`; FixedUpdate reads that flag and counts a step in `i` while its
 * own ray lands on something that may be rubbed. A full count moves Progress on once, then `Halt`
 * stays false until ResetValues clears the count and sets it again, so ResetValues has to run
 * between stages.
 */
#include "game/checkpoint/FollowFinger.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/motion/TweenAnimation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

using namespace engine;

namespace {
// Position in Models of each tool's model, by CleanTypes.
constexpr int kModelOfTool[FollowFinger::kStages] = {0, 1, 3, 2};

bool IsDown(TouchPhase phase)
{
    return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
}
}  // namespace

GameObject* FollowFinger::Model(int index) const
{
    if (index < 0 || index >= static_cast<int>(Models.size())) return nullptr;
    return Models[static_cast<size_t>(index)].get();
}

// Null when Progress has no model or that model has no child, so callers test the result before
// use.
GameObject* FollowFinger::Hint() const
{
    GameObject* model = Model(Progress);
    if (!model || model->transform()->childCount() == 0) return nullptr;
    return model->transform()->GetChild(0)->gameObject();
}

Vector3 FollowFinger::FingerInWorld(Vector2 screenPoint) const
{
    // The near plane supplies the depth, so with a still camera the points of one stroke share a
    // plane and differ only by the finger's travel.
    return targetCamera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, targetCamera->nearClipPlane()});
}

void FollowFinger::OnEnable()
{
    if (GameObject* hint = Hint()) hint->SetActive(true);
    TempWalls.assign(kRubStepsPerStage, {});
}

void FollowFinger::Update()
{
    if (Input::touchCount() == 0) return;
    Touch touch = Input::GetTouch(0);
    switch (touch.phase) {
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        isSwiping = false;
        break;
    case TouchPhase::Began: {
        if (!targetCamera) break;
        RaycastHit hit;
        Ray ray = targetCamera->ScreenPointToRay({touch.position.x, touch.position.y, 0.0f});
        if (!Physics::Raycast(ray, hit) || hit.gameObject() != gameObject()) break;
        isSwiping = true;
        objectStartPosition = transform()->position();
        fingerStartPosition = FingerInWorld(touch.position);
        break;
    }
    case TouchPhase::Moved:
        if (!isSwiping || !targetCamera) break;
        // Measured from the start of the stroke rather than the last frame, so rounding does not
        // build up: 0.1 units of finger travel at speed 5 puts the tool 0.5 units from its start.
        transform()->set_position(objectStartPosition + (FingerInWorld(touch.position) - fingerStartPosition) * swipeSpeed);
        break;
    case TouchPhase::Stationary:
        break;
    }
}

void FollowFinger::FixedUpdate()
{
    if (Input::touchCount() == 0 || !mainCamera) return;
    Touch touch = Input::GetTouch(0);
    if (!IsDown(touch.phase)) return;
    RaycastHit hit;
    Ray ray = mainCamera->ScreenPointToRay({touch.position.x, touch.position.y, 0.0f});
    if (!Physics::Raycast(ray, hit, Physics::Infinity, raycastLayerMask)) return;
    if (hit.collider->CompareTag("CleanWall") || !isSwiping) return;

    for (TweenAnimation* idle : gameObject()->GetComponents<TweenAnimation>()) idle->set_enabled(false);
    if (GameObject* hint = Hint()) hint->SetActive(false);

    // Steps 1 to 40 raise `i`; the 41st moves Progress on, wrapping 3 to 0, and further steps
    // change neither until the reset.
    if (i < kRubStepsPerStage) {
        if (hit.collider->CompareTag("Hair")) hit.gameObject()->SetActive(false);
        ++i;
    } else if (Halt) {
        Halt = false;
        Progress = (Progress + 1) % kStages;
    }
}

void FollowFinger::CovertIt(int CT)
{
    for (const auto& model : Models)
        if (model) model->SetActive(false);
    if (CT < 0 || CT >= kStages) return;
    if (GameObject* model = Model(kModelOfTool[CT])) model->SetActive(true);
}

void FollowFinger::ResetValues(float Delay, bool IsFinished)
{
    // A finished game schedules no return, so the tool stays hidden until something else activates
    // it.
    if (IsFinished)
        Progress = 0;
    else
        Invoke([this] { delay(); }, Delay);
    i = 0;
    for (const auto& wall : TempWalls)
        if (wall) Object::Destroy(wall.get());
    gameObject()->SetActive(false);
    Halt = true;
}

void FollowFinger::delay() { gameObject()->SetActive(true); }
