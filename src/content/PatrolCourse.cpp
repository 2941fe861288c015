/*
 * Lays out a timed drive through gates, with an optional fleeing car at the end, and wires it to
 * run from events. Build makes the targets inactive and adds the listeners: enabling the level
 * starts the drive, passing a target shows the next or completes the objective, and the clock
 * running out fails it. The listeners share the course, the clock and the objective through Refs.
 * Guide lists the same targets in the same order, so a change to the order in Build must be made
 * there too.
 */
#include "content/PatrolCourse.h"

#include <memory>

#include "content/GameAssets.h"
#include "content/GameplaySounds.h"
#include "content/GameplayContext.h"
#include "content/Lamps.h"
#include "content/LevelAtmosphere.h"
#include "content/ModelKit.h"
#include "content/RollingWheels.h"
#include "content/ShapeKit.h"
#include "content/TargetMarker.h"
#include "content/UiKit.h"
#include "game/checkpoint/Objective.h"
#include "game/checkpoint/OnTriggerEnters.h"
#include "game/progression/UIManager.h"
#include "game/story/ActiveInActiveEvent.h"
#include "game/story/DelayEvent.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/Precipitation.h"
#include "platform/motion/PathFollower.h"

namespace content {

using namespace engine;

std::string PatrolCourse::GateName(int level, int gate)
{
    // Gates count from 0, so level 3 starts with "Patrol3Gate0". Build names the objects and Guide
    // names its targets through this function, which keeps the two in step.
    return "Patrol" + std::to_string(level) + "Gate" + std::to_string(gate);
}

std::string PatrolCourse::RunnerName(int level) { return "Patrol" + std::to_string(level) + "Runner"; }

namespace {

constexpr float kGateWidth = 9.0f;
// A course driven in three quarters of its time earns the time star.
constexpr float kParShareOfLimit = 0.75f;

GameObject* Gate(Transform* parent, const std::string& name, Vector3 at)
{
    GameObject* gate = ShapeKit::Point(name, parent, at);
    // The posts stand at -4.5 and 4.5, the two edges of the trigger box below, so driving anywhere
    // between them counts.
    for (float side : {-1.0f, 1.0f}) ModelKit::Model("Post", gate->transform(), "gate.glb", "Post", {side * kGateWidth / 2, 2, 0});
    ModelKit::Model("Banner", gate->transform(), "gate.glb", "Banner", {0, 4, 0})->GetComponent<ModelRenderer>()->glow = 0.5f;
    ShapeKit::TriggerBox(gate, {kGateWidth, 4, 2}, {0, 2, 0});
    gate->SetActive(false);
    return gate;
}

GameObject* Runner(Transform* parent, const PatrolSetup& setup)
{
    GameObject* car = ShapeKit::Point(PatrolCourse::RunnerName(setup.level), parent, setup.runnerStart);
    // Bright, so the fleeing car stands out on the grey road, its lamps lit at night.
    auto* wheels = car->AddComponent<RollingWheels>();
    // Vehicle returns only the wheels it could mount, so a model without mounts leaves this list
    // empty.
    for (Transform* wheel : ModelKit::Vehicle(car, ModelKit::kSportCar, Color(0.85f, 0.75f, 0.1f, 1.0f))) wheels->wheels.emplace_back(wheel);
    Lamps::Headlights(car->transform(), 2.2f, 0.75f);
    ShapeKit::TriggerBox(car, {2.2f, 1.6f, 4.8f}, {0, 0.8f, 0});
    auto* follower = car->AddComponent<PathFollower>();
    // A straight road of 520 along z: a start at z 100 ends at 620. It hangs on the course, not on
    // the car, so it does not move along with the car that follows it.
    follower->set_path(ShapeKit::Path(PatrolCourse::RunnerName(setup.level) + "Road", parent,
                                      {setup.runnerStart, setup.runnerStart + Vector3{0, 0, 520}}));
    follower->set_speed(setup.runnerSpeed);
    follower->set_moveOnStart(true);
    car->SetActive(false);
    return car;
}

// The marker over the next target, on the HUD.
void Marker(Transform* hud, const std::vector<Ref<GameObject>>& targets)
{
    // The component sits on this holder and only the pin is hidden at the end, so the marker's own
    // object is not switched off with it.
    RectTransform* holder = UiKit::Stretch("CourseMarker", hud);
    auto* marker = holder->gameObject()->AddComponent<TargetMarker>();
    marker->targets = targets;
    Image* pin = UiKit::Box("MarkerPin", holder->transform(), {.anchor = UiKit::kBottomLeft, .size = {44, 44}});
    UiKit::SetBadge(pin, UiKit::kAccent, Color(0.1f, 0.1f, 0.1f, 1.0f), "MarkerPin");
    pin->set_raycastTarget(false);
    // The distance beside the pin, not under it, where it would hide the car the pin hangs over.
    Text* distance = UiKit::Label("MarkerDistance", pin->transform(), {.position = {86, 0}, .size = {120, 34}, .fontSize = 22, .bold = true});
    distance->set_raycastTarget(false);
    marker->marker = pin->rectTransform();
    marker->distance = distance;
    pin->gameObject()->SetActive(false);
}

}  // namespace

GameObject* PatrolCourse::BuildHighway(Transform* parent)
{
    // 640 metres in ten-metre pieces.
    GameObject* highway = ShapeKit::Point("Highway", parent, {kHighwayX, 0.01f, 260});
    // Piece centres run from -315 to 315, so with ten metres each they cover -320 to 320 around
    // the highway's own position.
    for (int i = 0; i < 64; ++i) ModelKit::Paving("HighwayPiece", highway->transform(), "highway.glb", "Highway", {0, 0, -315.0f + 10.0f * i});
    // Street lights every so often, on alternate sides.
    for (int i = 0; i < 14; ++i) {
        // Even lights stand on the negative side, odd ones on the positive. The last argument has
        // the opposite sign, so it points back over the road. The last light is at -300 + 45 * 13
        // = 285.
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        Lamps::StreetLight(highway->transform(), "HighwayLight" + std::to_string(i), {side * 8.0f, 0, -300.0f + 45.0f * i},
                           {-side * 2.6f, 0, 0});
    }
    // Stays hidden until a patrol level's enable listener shows the context's highway.
    highway->SetActive(false);
    return highway;
}

void PatrolCourse::Build(GameplayContext& c, GameObject* level, const PatrolSetup& setup)
{
    Transform* l = level->transform();
    auto* objective = level->AddComponent<Objective>();
    for (size_t i = 0; i < setup.ramps.size(); ++i)
        ShapeKit::Ramp("PatrolRamp" + std::to_string(i), l, setup.ramps[i].first, setup.ramps[i].second, 8.0f, 7.0f);

    // The course in order: each target shows when the one before is passed;
    // the last one (the runner, when there is one) completes the level.
    GameObject* course = ShapeKit::Point("Course", l);
    // Gates first, then the runner: the lookup of the runner by targets.back() and the test for
    // the last target below both rely on this order.
    std::vector<Ref<GameObject>> targets;
    for (size_t i = 0; i < setup.gates.size(); ++i)
        targets.emplace_back(Gate(course->transform(), GateName(setup.level, static_cast<int>(i)), setup.gates[i]));
    if (setup.runner) targets.emplace_back(Runner(course->transform(), setup));

    // The clock: when it runs out first, the level is failed and the course goes.
    GameObject* clock = ShapeKit::Point("Clock", l);
    auto* timer = clock->AddComponent<DelayEvent>();
    Ref<Objective> goal = objective;
    Ref<GameObject> courseRef = course;
    Ref<GameObject> clockRef = clock;
    // With only the runner left to catch, it is the runner who got away.
    Ref<GameObject> runner = setup.runner ? targets.back() : Ref<GameObject>();
    Ref<LevelResult> result = c.result;
    // A limit of 80 seconds gives a par of 60.
    result->parSeconds = setup.timeLimit * kParShareOfLimit;
    timer->CallEvent.AddListener([goal, courseRef, runner, result] {
        // The runner's own active flag is set only when its turn comes, so a clock that runs out
        // while gates remain reports the time instead. A course without a runner has an empty Ref
        // here and does the same.
        const bool escaped = runner && runner->activeSelf();
        // The reason is stored before ObjectiveFailed is called, so it is already there when the
        // failure is handled.
        if (result) result->SetFailureReason(escaped ? "The runner escaped." : "Time ran out.");
        if (courseRef) courseRef->SetActive(false);
        if (goal) goal->ObjectiveFailed();
    });
    for (size_t i = 0; i < targets.size(); ++i) {
        auto* passage = targets[i]->AddComponent<OnTriggerEnters>();
        passage->tags = {PatrolRig::kCarTag};
        Ref<GameObject> self = targets[i];
        // With three targets, the first two each get the one after them, and the third gets an
        // empty Ref and counts as last.
        Ref<GameObject> next = i + 1 < targets.size() ? targets[i + 1] : Ref<GameObject>();
        const bool last = i + 1 == targets.size();
        passage->Triggerenter.AddListener([self, next, last, goal, clockRef] {
            // Ignores a target already passed, and any target once the clock has switched the
            // course off. Without this a late trigger could complete a level that has just failed.
            if (!self || !self->activeInHierarchy()) return;
            // Hidden before the next is shown, so the course moves on with one target active at a
            // time.
            self->SetActive(false);
            if (next) next->SetActive(true);
            if (!last) return;
            if (clockRef) clockRef->SetActive(false);
            if (goal) goal->ObjectiveComplete();
        });
    }

    // On the canvas itself: the HUD group gives way to banners, the marker keeps to the screen.
    if (c.hud.hudCanvas) Marker(c.hud.hudCanvas->transform(), targets);

    if (setup.night) {
        auto* atmosphere = level->AddComponent<LevelAtmosphere>();
        // The night sky is the second entry; with fewer than two skies the atmosphere gets an
        // empty material instead of reading past the end.
        atmosphere->sky = c.levels->Sky.size() > 1 ? c.levels->Sky[1] : MaterialRef();
        atmosphere->sun = c.levels->LG;
        atmosphere->intensity = 0.15f;
    }

    // The patrol car takes the inspector's place at the start of the course.
    const GameplayHud& hud = c.hud;
    // These are references, but the lambda below captures by value, so it holds its own copies and
    // does not depend on the context still existing when the level is enabled.
    const CheckpointSite& site = c.site;
    const PatrolRig& rig = c.patrol;
    Ref<GameManager> game = c.game;
    Ref<GameObject> player = c.player;
    Ref<GameObject> highway = c.highway;
    Ref<GameObject> ambient = c.ambient;
    Ref<InstructionManager> bar = c.instructions;
    Ref<DelayEvent> countdown = timer;
    Ref<GameObject> first = targets.empty() ? Ref<GameObject>() : targets.front();
    const std::vector<Ref<GameObject>> route = targets;
    // Looked up while building, so the listener carries the finished text. The mode, 1, is the
    // same one Guide reports.
    const std::string objectiveText = GameAssets::current().LevelObjective(1, setup.level);
    const float limit = setup.timeLimit;
    const bool rain = setup.rain;
    // Rain at night is the storm.
    const bool storm = setup.rain && setup.night;
    const bool chase = setup.runner;
    level->AddComponent<ActiveInActiveEvent>()->enable.AddListener(
        [hud, site, rig, game, player, highway, ambient, bar, countdown, first, route, objectiveText, limit, rain, storm,
         chase] {
            hud.verdictPanel->SetActive(false);
            // Out on the highway the checkpoint and its life are out of sight.
            if (site.root) site.root->SetActive(false);
            if (ambient) ambient->SetActive(false);
            if (highway) highway->SetActive(true);
            if (player) player->SetActive(false);
            rig.Start({kHighwayX, 0.8f, kStartZ}, 0.0f);
            if (hud.ui) hud.ui->carControls(true);
            if (game) game->AudioListnerState(1);
            if (site.rain) {
                // The rain object belongs to the site, not to this level, so it is set both ways:
                // a dry patrol switches it off.
                site.rain->SetActive(rain);
                if (auto* drops = site.rain->GetComponent<ParticleSystem>(); drops && rain) drops->Play();
                // Written on calm levels too, so that lightning from an earlier storm does not
                // carry over. The thunder below is handled the same way.
                if (auto* weather = site.rain->GetComponent<Precipitation>()) weather->lightning = storm;
                site.rain->transform()->set_position({kHighwayX, 14, 40});
                if (Transform* thunder = site.rain->transform()->Find(GameplaySounds::kThunder))
                    thunder->gameObject()->SetActive(storm);
            }
            // The siren sounds only on a chase and is switched off otherwise, since the car is
            // shared through the patrol rig.
            if (rig.car)
                if (Transform* siren = rig.car->transform()->Find(GameplaySounds::kSiren))
                    siren->gameObject()->SetActive(chase);
            // No passage leads to the first target, so it has to be shown here; the others are
            // shown by the one before.
            if (first) first->SetActive(true);
            hud.patrol.Show(rig.car.get(), route, chase, limit);
            if (bar) {
                bar->ObjectiveCall(objectiveText);
                bar->CurrentInstruction(
                    "Drive through the gates before time runs out (arrow keys or on-screen controls).");
            }
            // Started last, when the car, the weather and the first target are set, so the setup
            // does not run on the player's time.
            if (countdown) countdown->CallDelay(limit);
        });
}

LevelGuide PatrolCourse::Guide(const PatrolSetup& setup)
{
    LevelGuide guide;
    guide.mode = 1;
    guide.level = setup.level;
    guide.hasVerdict = true;
    // Four gates and a runner make five steps, with the runner at index 4. With neither, the loop
    // adds nothing and only the closing wait step remains.
    const size_t count = setup.gates.size() + (setup.runner ? 1 : 0);
    for (size_t i = 0; i < count; ++i) {
        const bool last = i + 1 == count;
        // The runner can only be the last target, so each earlier step is a gate even on a chase
        // level.
        const bool chase = setup.runner && last;
        GuideStep step;
        step.kind = GuideStep::Kind::DriveThrough;
        step.target = chase ? RunnerName(setup.level) : GateName(setup.level, static_cast<int>(i));
        step.decisive = last;
        // The note counts from 1 for the reader while the name counts from 0: the step for Gate0
        // says "drive through gate 1".
        step.note = chase ? "catch the fleeing car" : "drive through gate " + std::to_string(i + 1);
        guide.steps.push_back(step);
    }
    // Added after the loop with an empty target, so the guide waits for the end once the last
    // drive is done.
    guide.steps.push_back({GuideStep::Kind::WaitForEnd, "", "", {}, 0, false, "the course is over"});
    return guide;
}

}  // namespace content
