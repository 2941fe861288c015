/*
 * Builds the grooming table, the dog and one tool object that carries four models, then ties the
 * HUD's tool buttons to that tool. A press passes the button's stage to CovertIt and changes the
 * instruction, while GroomingFlow is given the tool, the objective and the same buttons. The
 * callback given to LevelStart::Bind shows the grooming panel and stills the player. Build and
 * Guide both count stages from 0 to kStages - 1, so buttons, captions and guide steps have to keep
 * one stage order.
 */
#include "content/levels/DogCareLevel.h"

#include <string>

#include "content/CharacterAnimations.h"
#include "content/GameplayContext.h"
#include "content/GroomingFlow.h"
#include "content/LevelStart.h"
#include "content/ModelKit.h"
#include "content/ShapeKit.h"
#include "game/checkpoint/FollowFinger.h"
#include "game/checkpoint/Objective.h"
#include "game/checkpoint/TaskManager.h"
#include "game/progression/UIManager.h"
#include "platform/anim/Animator.h"
#include "platform/camera/FirstPersonController.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/motion/TweenAnimation.h"

namespace content {

using namespace engine;

namespace {

// The tool is left out of the rubbing ray, which looks for the coat behind it.
constexpr int kToolLayer = 9;
// Everything Build places in the level is offset from this point, so moving the table moves the
// dog, tool, camera and start with it.
const Vector3 kTable{-16.0f, 0.0f, 6.0f};
// Indexed by stage, which is not the order of the tool's models: stage 2 is the cloth and stage 3
// the bucket, while the model list has the bucket at 2 and the cloth at 3.
constexpr const char* kToolCaptions[FollowFinger::kStages] = {
    "Brush Tommy's coat.", "Work the conditioner in.", "Wipe him with the cloth.", "Rinse him with the bucket."};

// The models by their place in the tool's list: brush, conditioner, bucket, cloth.
GameObject* ToolModel(Transform* tool, const char* name)
{
    // Makes one tool model with a glowing hint above it. Both are left inactive, so whoever builds
    // the list has to switch on the model to start with.
    GameObject* model = ModelKit::Model(name, tool, "grooming_tools.glb", name);
    GameObject* hint = ShapeKit::Shape("Hint", model->transform(), Shape::Sphere, {0.1f, 0.1f, 0.1f}, Color(1, 0.9f, 0.3f, 1),
                                       {0, 0.22f, 0});
    hint->GetComponent<ShapeRenderer>()->sharedMaterial->emission = Color(1, 0.9f, 0.3f, 1);
    hint->SetActive(false);
    model->SetActive(false);
    return model;
}

}  // namespace

void DogCareLevel::Build(GameplayContext& c, GameObject* level)
{
    Transform* l = level->transform();
    level->AddComponent<TaskManager>()->StartPoint = ShapeKit::Point("StartPoint", l, kTable + Vector3{0, 0, -3})->transform();
    auto* objective = level->AddComponent<Objective>();

    GameObject* table = ShapeKit::Point("GroomingTable", l, kTable + Vector3{0, 0.4f, 0});
    // The box is 0.8 high around a centre at 0.4, so its top lies at 0.8, the height at which the
    // dog is placed.
    table->AddComponent<BoxCollider>()->set_size({1.8f, 0.8f, 1.0f});
    ModelKit::Model("TableModel", table->transform(), "grooming_table.glb", "GroomingTable", {0, -0.03f, 0});
    table->tag = "CleanWall";
    GameObject* dog = ShapeKit::Point("Tommy", l, kTable + Vector3{0, 0.8f, 0});
    // The coat the brush rubs: along the table, head to +x.
    GameObject* body = ShapeKit::Point("Body", dog->transform(), {0, 0.3f, 0});
    // The quarter turn about z lays the box's long 1.1 side along the table. It sits on a child of
    // its own because the visible model needs a different turn, about y.
    body->transform()->set_localRotation(Quaternion::Euler(0, 0, 90));
    body->AddComponent<BoxCollider>()->set_size({0.45f, 1.1f, 0.45f});
    GameObject* model = ShapeKit::Point("Model", dog->transform());
    model->transform()->set_localRotation(Quaternion::Euler(0, 90, 0));
    ModelKit::Body(model, ModelKit::kDog);
    model->AddComponent<Animator>()->set_runtimeAnimatorController(CharacterAnimations::GroomedDog());
    // Ten tufts run along the back from x -0.45 to 0.45, alternating 0.06 to either side. Their
    // height of 0.52 matches the top of the coat box: 0.3 plus half of 0.45 is 0.525.
    for (int i = 0; i < 10; ++i) {
        GameObject* tuft = ShapeKit::Shape("Hair" + std::to_string(i), dog->transform(), Shape::Sphere, {0.1f, 0.1f, 0.1f},
                                           Color(0.7f, 0.55f, 0.35f, 1), {-0.45f + 0.1f * i, 0.52f, (i % 2 ? 0.06f : -0.06f)});
        tuft->tag = "Hair";
        ShapeKit::TriggerBox(tuft, {0.12f, 0.12f, 0.12f});
    }

    // The view of the table while grooming: it outranks the player's own view.
    GameObject* view = ShapeKit::Point("GroomingView", l, kTable + Vector3{0, 1.9f, -2.4f});
    auto* camera = view->AddComponent<VirtualCamera>();
    camera->set_Priority(20);
    camera->set_LookAt(dog->transform());

    GameObject* toolObject = ShapeKit::Point("GroomTool", l, kTable + Vector3{-0.55f, 1.35f, -0.9f});
    toolObject->layer = kToolLayer;
    ShapeKit::TriggerBox(toolObject, {0.3f, 0.3f, 0.3f});
    TweenAnimationSettings bob;
    bob.type = TweenAnimationType::LocalMove;
    bob.endValue = {0, 0.06f, 0};
    bob.relative = true;
    bob.duration = 0.6f;
    bob.loops = -1;
    bob.loopType = LoopType::Yoyo;
    toolObject->AddComponent<TweenAnimation>()->set_settings(bob);
    auto* tool = toolObject->AddComponent<FollowFinger>();
    Transform* t = toolObject->transform();
    // The position in this list is the model's index. ToolModel returns each one hidden, so the
    // brush at index 0 is switched on straight after.
    tool->Models = {ToolModel(t, "FurBrush"), ToolModel(t, "Conditioner"), ToolModel(t, "WaterBucket"),
                    ToolModel(t, "CleaningCloth")};
    tool->Models[0]->SetActive(true);
    tool->targetCamera = c.playerCamera;
    tool->mainCamera = c.playerCamera;
    // Clears two bits and keeps all others: layer 9 is bit 512, and the ignore-raycast layer goes
    // the same way. A tool left in the mask could stop the ray before it reaches the coat.
    tool->raycastLayerMask = LayerMask(~((1 << kToolLayer) | (1 << GameObject::IgnoreRaycastLayer)));

    auto* flow = level->AddComponent<GroomingFlow>();
    flow->tool = tool;
    flow->objective = objective;
    // The buttons belong to the HUD and not to this level, so their listeners hold Refs and test
    // them on each press. The stage is captured by value, which gives each button its own number.
    Ref<FollowFinger> self = tool;
    Ref<InstructionManager> bar = c.instructions;
    for (int stage = 0; stage < FollowFinger::kStages; ++stage) {
        const auto& button = c.hud.groomingTools[static_cast<size_t>(stage)];
        flow->toolButtons.push_back(button);
        button->onClick.AddListener([self, bar, stage] {
            if (self) self->CovertIt(stage);
            if (bar) bar->CurrentInstruction(kToolCaptions[stage]);
        });
    }

    const GameplayHud& hud = c.hud;
    Ref<GameObject> player = c.player;
    // Although the local is a reference, capturing it by value copies the whole GameplayHud, so
    // the callback does not depend on the context still being there when it runs.
    LevelStart::Bind(c, level, kIndex, LevelStart::kNoArrow, "Pick the brush and stroke Tommy's coat.", [hud, player] {
        hud.groomingPanel->SetActive(true);
        // The fingers groom: the on-screen stick and look pad stay out of the
        // way, and the body keeps still so the table's view holds.
        if (hud.ui) hud.ui->carControls(true);
        if (auto* body = player ? player->GetComponent<FirstPersonController>() : nullptr) body->set_enabled(false);
    });
}

LevelGuide DogCareLevel::Guide()
{
    using K = GuideStep::Kind;
    LevelGuide guide;
    guide.level = kIndex;
    for (int stage = 0; stage < FollowFinger::kStages; ++stage) {
        // Each step also names the button of the following stage: stage 0 names button 1, and so
        // on up to stage 2. Stage 3 is the last and has no following button.
        const std::string next = stage + 1 < FollowFinger::kStages ? GameplayHud::GroomingToolButton(stage + 1) : "";
        guide.steps.push_back({K::Groom, GameplayHud::GroomingToolButton(stage), next, {}, 0, false,
                               "groom the dog with tool " + std::to_string(stage + 1)});
    }
    guide.steps.push_back({K::WaitForEnd, "", "", {}, 0, false, "the grooming is done"});
    return guide;
}

}  // namespace content
