#pragma once
// The grooming tool: dragged across the subject with one finger. Strokes
// pick up "Hair", and after a fixed number of physics steps of rubbing the
// stage is done and the next tool is due (stages 0 to 3, then 0 again).
// Rubbing is counted per physics step, so a stage takes the same rubbing
// time at any frame rate.
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"
#include "platform/ui/Image.h"

class FollowFinger : public engine::Behaviour {
public:
    // The tools in the order they are used.
    enum class CleanTypes { FurBrush = 0, Conditioner = 1, CleaningCloth = 2, WaterBucket = 3 };

    static constexpr int kRubStepsPerStage = 40;
    static constexpr int kStages = 4;

    // Picks and drags the tool.
    engine::Ref<engine::Camera> targetCamera;
    // Casts the rubbing ray.
    engine::Ref<engine::Camera> mainCamera;
    engine::LayerMask raycastLayerMask = engine::LayerMask(~0);
    // Tool movement per unit of finger movement in the world.
    float swipeSpeed = 5.0f;
    // The tool models; child 0 of each is its hint.
    std::vector<engine::Ref<engine::GameObject>> Models;
    int Progress = 0;
    // Rubbing steps counted in the current stage.
    int i = 0;
    std::vector<engine::Ref<engine::GameObject>> TempWalls;
    // The stage may still advance.
    bool Halt = true;
    bool isSwiping = false;
    engine::Vector3 objectStartPosition;
    engine::Vector3 fingerStartPosition;
    // Carried for the scene; nothing reads them.
    CleanTypes CT = CleanTypes::FurBrush;
    engine::Ref<engine::Transform> SpawnPoint;
    engine::Ref<engine::Image> touchimage;
    engine::RaycastHit hitInfo;
    engine::Prefab objectPrefab;
    float t = 2.0f;

    void OnEnable() override;
    // Dragging.
    void Update() override;
    // Rubbing.
    void FixedUpdate() override;

    // Shows the model of tool `CT` alone (the cloth and the bucket sit at
    // each other's positions in Models).
    void CovertIt(int CT);
    // Ends the current stage's pass: the tool hides, and comes back after
    // `Delay` seconds with the next stage's hint unless the game is finished.
    void ResetValues(float Delay, bool IsFinished);
    void delay();

private:
    engine::GameObject* Model(int index) const;
    engine::GameObject* Hint() const;
    engine::Vector3 FingerInWorld(engine::Vector2 screenPoint) const;
};
