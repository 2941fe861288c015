/*
 * Chains the level through events: the terminal's call starts the chief's dialogue, the end of the
 * dialogue plays the tour cut-scene, and the tour's DisableEvent completes the objective. Build
 * makes the chief, the tour scene and its camera, then stores the timeline in the context's
 * cut-scene list and binds its tracks on the context's director. The tour scene and its camera
 * start inactive. The guide acts only at the terminal and then waits for the end.
 */
#include "content/levels/ReportingForDutyLevel.h"

#include "content/CharacterAnimations.h"
#include "content/GameAssets.h"
#include "content/GameplayContext.h"
#include "content/LevelStart.h"
#include "content/ModelKit.h"
#include "content/Portraits.h"
#include "content/ShapeKit.h"
#include "content/SpeakerGestures.h"
#include "content/TalkCamera.h"
#include "content/UiKit.h"
#include "game/checkpoint/Objective.h"
#include "game/checkpoint/TaskManager.h"
#include "game/story/DialogAction.h"
#include "game/story/ForTimeline.h"
#include "game/story/HumanBehaviour.h"
#include "game/story/SubtitleClip.h"
#include "game/story/SubtitleTrack.h"
#include "game/story/TimelineEvents.h"
#include "platform/anim/ActivationTrack.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/anim/TransformKeysClip.h"
#include "platform/anim/TransformTrack.h"
#include "platform/ui/CanvasGroup.h"

namespace content {

using namespace engine;

namespace {

// The scene's cut-scene list: the tour takes this slot.
constexpr int kTourCutScene = 1;
// Sets the length of both the activation clip and the camera move, and the time of the last camera
// key. The subtitles take their times from the data file, so a change here does not shift them.
constexpr double kTourSeconds = 10.5;
const Vector3 kChiefAt{-9.2f, 0.0f, 10.5f};
// In front of the chief's face, a step to one side.
const Vector3 kChiefCameraFromHead{0.35f, -0.1f, 1.6f};

// Stands the chief at his fixed spot, turned a quarter turn about y so that he faces along +x.
GameObject* Chief(Transform* level)
{
    GameObject* chief = ShapeKit::Point("Chief", level, kChiefAt);
    chief->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
    ModelKit::Body(chief, ModelKit::kChief);
    return chief;
}

// Builds the tour timeline from three tracks: one for the scene's activation, one for the
// subtitles and one for the camera's movement. It also binds them on the director, so the scene,
// the camera and the HUD subtitle have to exist before the call.
std::shared_ptr<TimelineAsset> Tour(GameplayContext& c, GameObject* scene, GameObject* camera)
{
    auto tour = TimelineAsset::Create("Tour");
    auto activation = tour->CreateTrack<ActivationTrack>();
    activation->CreateActivationClip(0.0, kTourSeconds);
    auto subtitles = tour->CreateTrack<SubtitleTrack>();
    for (const JsonValue& line : GameAssets::current().dialogue().Get("tour").AsArray()) {
        auto clip = std::make_shared<SubtitleClip>();
        clip->subtitleText = line.Get("text").AsString();
        const double start = line.Get("start").AsDouble(), end = line.Get("end").AsDouble();
        // The data gives a start and an end, while a clip takes a start and a length: a line from
        // 2.0 to 4.5 is placed at 2.0 for 2.5 seconds.
        TimelineClip& placed = subtitles->CreateClip(clip, start, end - start);
        placed.easeInDuration = 0.3;
        placed.easeOutDuration = 0.3;
    }
    auto moves = tour->CreateTrack<TransformTrack>();
    auto keys = moves->CreateKeysClip(0.0, kTourSeconds);
    auto look = [](Vector3 from, Vector3 at) { return Quaternion::LookRotation(at - from); };
    const Vector3 queue{6, 5, -16}, station{6, 4, 8}, fork{4, 6, 26};
    // Four keys carry the camera along the queue, on to the station and then to the fork. Each
    // rotation comes from target minus viewpoint: here (0, 1, -8) less (6, 5, -16) gives the
    // direction (-6, -4, 8).
    keys->AddKey(0.0, queue, look(queue, {0, 1, -8}));
    keys->AddKey(3.4, queue + Vector3{0, 0, 4}, look(queue, {0, 1, -2}));
    keys->AddKey(6.8, station, look(station, {0, 1, 16}));
    keys->AddKey(kTourSeconds, fork, look(fork, {-16, 0, 42}));
    // Each track is bound to a different kind of target: the scene object, the subtitle's Text
    // component and the camera's transform.
    c.director->SetGenericBinding(activation.get(), scene);
    c.director->SetGenericBinding(subtitles.get(), c.hud.subtitle->GetComponent<Text>());
    c.director->SetGenericBinding(moves.get(), camera->transform());
    return tour;
}

}  // namespace

void ReportingForDutyLevel::Build(GameplayContext& c, GameObject* level)
{
    Transform* l = level->transform();
    level->AddComponent<TaskManager>()->StartPoint = ShapeKit::Point("StartPoint", l, SiteLayout::kPlayerStart)->transform();
    auto* objective = level->AddComponent<Objective>();

    // The chief greets the new officer once attendance is marked.
    GameObject* chief = Chief(l);
    // The same idle gesture is used here and for finding the speaking head below, so the talk
    // camera is placed for the pose the chief starts in.
    SpeakerGestures::Animate(chief, CharacterAnimations::Person(SpeakerGestures::kIdle));
    auto* speaker = chief->AddComponent<HumanBehaviour>();
    const JsonValue& lines = GameAssets::current().dialogue().Get("chief");
    speaker->playerName = lines.Get("speaker").AsString();
    speaker->playerImage = Portraits::Face({.skin = Color(0.72f, 0.52f, 0.36f),
                                            .hair = Color(0.55f, 0.55f, 0.55f),
                                            .outfit = Color(0.12f, 0.16f, 0.32f),
                                            .ground = UiKit::kAccent,
                                            .cap = true,
                                            .beard = true},
                                           Portraits::kPixels, "Chief");
    auto* talk = chief->AddComponent<DialogAction>();
    // The lines keep the order of the data file, each with only its text set.
    for (const JsonValue& line : lines.Get("lines").AsArray()) talk->Dialogues.push_back(Dialoague{line.AsString(), {}, {}});
    talk->behaviour = speaker;
    talk->UsePicture = true;
    SpeakerGestures::Bind(chief, *talk);
    TalkCamera::Add(*talk, ModelKit::SpeakingHead(chief, SpeakerGestures::kIdle), kChiefCameraFromHead, c.playerCamera.get());

    // The tour: a camera over the checkpoint with subtitles; its end completes the level.
    GameObject* scene = ShapeKit::Point("TourScene", l);
    GameObject* tourCamera = ShapeKit::Point("TourCamera", l);
    tourCamera->tag = "MainCamera";
    tourCamera->AddComponent<Camera>();
    tourCamera->SetActive(false);
    auto* events = scene->AddComponent<TimelineEvents>();
    events->isSkip = true;
    events->timelineSubtitle = c.hud.subtitle;
    // The player's camera is dereferenced here without a test, so the context has to hold one
    // before this level is built.
    events->playerCam = c.playerCamera->gameObject();
    events->TimelineCam = tourCamera;
    Ref<Objective> goal = objective;
    // Completing the objective hangs on this event alone in this level, so the tour has to reach
    // it for the level to end. The Ref is tested in case the objective has gone by then.
    events->DisableEvent.AddListener([goal] {
        if (goal) goal->ObjectiveComplete();
    });
    auto* hidePlayer = scene->AddComponent<ForTimeline>();
    hidePlayer->Player = c.player;
    hidePlayer->PlayerCanvas = c.hud.hudGroup->GetComponent<CanvasGroup>();
    scene->SetActive(false);
    // The list only ever grows here: with no entry or one it becomes two long, so that index 1
    // exists, and a longer list keeps its length and its other entries.
    if (static_cast<int>(c.cutScenes->timelineAssets.size()) <= kTourCutScene) c.cutScenes->timelineAssets.resize(kTourCutScene + 1);
    c.cutScenes->timelineAssets[kTourCutScene] = Tour(c, scene, tourCamera);

    Ref<TimelineManager> cutScenes = c.cutScenes;
    // The listener looks the tour up by slot number, so the timeline stored above has to stay at
    // that index.
    talk->DialogEndEvent.AddListener([cutScenes] {
        if (cutScenes) cutScenes->PlayCutScene(kTourCutScene);
    });

    Ref<GameObject> self = level;
    Ref<DialogAction> welcome = talk;
    // The terminal belongs to the site and not to this level, so its call is ignored unless this
    // level is active. Otherwise marking attendance in another level could start the chief's
    // welcome.
    c.site.terminal->eventcall.AddListener([self, welcome] {
        if (self && self->activeInHierarchy() && welcome) welcome->RunDialog();
    });
    // Arrow 0 points the way to the terminal.
    LevelStart::Bind(c, level, kIndex, 0, "Mark your attendance at the terminal.");
}

LevelGuide ReportingForDutyLevel::Guide()
{
    using K = GuideStep::Kind;
    LevelGuide guide;
    guide.level = kIndex;
    guide.steps = {
        {K::Interact, CheckpointSite::kTerminal, "", SiteLayout::kAtTerminal, 0, false, "mark attendance at the terminal"},
        {K::WaitForEnd, "", "", {}, 0, false, "meet the chief and watch the tour"},
    };
    return guide;
}

}  // namespace content
