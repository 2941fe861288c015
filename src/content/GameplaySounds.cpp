/*
 * Attaches sound to objects the scene has already built. Small helpers put a looping sound or a
 * triggered cue on an object, and Bind() uses them for the site, the patrol car and the result
 * panels, then adds footsteps, button clicks and the music order. It looks parts up by name and
 * tag once, so it has to run after the level is furnished; objects added later get no sound from
 * here.
 */
#include "content/GameplaySounds.h"

#include <algorithm>
#include <functional>
#include <string>

#include "content/GameSounds.h"
#include "content/GameplayScene.h"
#include "core/ProgressKeys.h"
#include "game/progression/EffectsVolume.h"
#include "game/progression/FootstepSounds.h"
#include "game/progression/LoopedSound.h"
#include "game/progression/SoundCue.h"
#include "game/progression/UIManager.h"
#include "platform/anim/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"

namespace content {

using namespace engine;

namespace {

// Storm thunder comes on an uneven but fixed rhythm, so runs repeat.
const std::vector<float> kThunderSeconds{6.0f, 11.0f, 8.5f, 14.0f};
// The engine idles at the clip's pitch and revs up to about twice it.
constexpr float kIdlePitch = 0.8f;
// At 10 metres per second the pitch is 0.8 + 0.45 = 1.25. The cap of 2.2 is reached at about 31
// metres per second.
constexpr float kPitchPerMetrePerSecond = 0.045f;
constexpr float kMaxPitch = 2.2f;

// Reuses the object's source if it has one. Sounds put on the same object therefore share a
// source, which is why thunder and siren get child objects of their own.
AudioSource* Source(GameObject* on)
{
    auto* source = on->GetComponent<AudioSource>();
    return source ? source : on->AddComponent<AudioSource>();
}

void Loop(GameObject* on, const char* clip, float level, std::function<float()> pitch = {})
{
    auto* loop = on->AddComponent<LoopedSound>();
    loop->source = Source(on);
    loop->clip = GameSounds::Clip(clip);
    loop->level = level;
    loop->pitch = std::move(pitch);
}

// Returns the cue so the caller can add what its trigger needs, such as the watched transform or
// the intervals.
SoundCue* Cue(GameObject* on, const char* clip, SoundCue::When when, float level = 1.0f)
{
    auto* cue = on->AddComponent<SoundCue>();
    cue->source = Source(on);
    cue->clip = GameSounds::Clip(clip);
    cue->when = when;
    cue->level = level;
    return cue;
}

// Visits the parent before its children. The child count is read again at each step, so objects
// that the callback adds under a parent being walked may be visited too.
void Visit(Transform* t, const std::function<void(GameObject*)>& each)
{
    each(t->gameObject());
    for (int i = 0; i < t->childCount(); ++i) Visit(t->GetChild(i), each);
}

bool EndsWith(const std::string& s, const std::string& tail)
{
    // The size test comes first because std::equal reads as many characters as the tail has and
    // would run past a shorter name.
    return s.size() >= tail.size() && std::equal(tail.rbegin(), tail.rend(), s.rbegin());
}

// A cue on a child of `part`, so one object may carry several watchers.
void OnMovement(GameObject* part, const char* clip, float level)
{
    // The new object stands beside the part, under the same parent. Its name ends in "Sound", so
    // the walk that created it does not take it for another barrier arm.
    GameObject* listener = GameObject::Create(part->name + "Sound", part->transform()->parent());
    Cue(listener, clip, SoundCue::When::StartsMoving, level)->watched = part->transform();
}

void CheckpointSounds(GameplayContext& c)
{
    // The barriers stand at the site; the inspected vehicles come with their levels.
    for (GameObject* root : {c.site.root.get(), GameObject::Find(GameplayScene::kLevelParentMode1)}) {
        if (!root) continue;
        Visit(root->transform(), [](GameObject* go) {
            if (EndsWith(go->name, "BarrierArm")) OnMovement(go, "barrier", 0.8f);
            else if (go->tag == "CarDoor") OnMovement(go, "door", 0.9f);
        });
    }
    if (c.site.rain) {
        Loop(c.site.rain.get(), "rain_loop", 0.7f);
        GameObject* thunder = GameObject::Create(GameplaySounds::kThunder, c.site.rain->transform());
        Cue(thunder, "thunder", SoundCue::When::Every)->intervals = kThunderSeconds;
        thunder->SetActive(false);
    }
}

void PatrolSounds(GameplayContext& c)
{
    GameObject* car = c.patrol.car.get();
    if (!car) return;
    Ref<Rigidbody> body = car->GetComponent<Rigidbody>();
    // The loop asks for the pitch through this function, so it follows the car's current speed.
    // Without a Rigidbody the speed counts as zero and the pitch stays at 0.8.
    Loop(car, "engine_loop", 0.55f, [body] {
        const float speed = body ? body->velocity().magnitude() : 0.0f;
        return std::min(kMaxPitch, kIdlePitch + speed * kPitchPerMetrePerSecond);
    });
    GameObject* siren = GameObject::Create(GameplaySounds::kSiren, car->transform());
    Loop(siren, "siren_loop", 0.35f);
    siren->SetActive(false);
}

void ResultStings(GameplayContext& c)
{
    if (!c.hud.ui) return;
    // The cue sits on the panel itself, so showing the panel is what triggers the sting.
    if (GameObject* won = c.hud.ui->ObjectiveCompletePanel.get()) Cue(won, "success", SoundCue::When::Enabled);
    if (GameObject* lost = c.hud.ui->ObjectiveFailPanel.get()) Cue(lost, "failure", SoundCue::When::Enabled);
}

}  // namespace

void GameplaySounds::AddButtonClicks(Transform* root)
{
    GameObject* clicks = GameObject::Create("ButtonClicks", root);
    Ref<AudioSource> source = clicks->AddComponent<AudioSource>();
    auto clip = GameSounds::Clip("click");
    // Passing true includes buttons on panels that are still hidden. The shared source sits
    // directly under the root, so it is not switched off with the panel whose button was pressed.
    for (Button* button : root->gameObject()->GetComponentsInChildren<Button>(true))
        button->onClick.AddListener([source, clip] {
            if (source && source->isActiveAndEnabled()) source->PlayOneShot(clip, EffectsVolume::Gain());
        });
}

void GameplaySounds::Bind(GameplayContext& c)
{
    if (c.player) {
        auto* steps = c.player->AddComponent<FootstepSounds>();
        steps->source = Source(c.player.get());
        steps->steps = {GameSounds::Clip("footstep_1"), GameSounds::Clip("footstep_2")};
    }
    CheckpointSounds(c);
    PatrolSounds(c);
    ResultStings(c);
    for (GameObject* canvas : {c.hud.hudCanvas.get(), c.hud.ui ? c.hud.ui->UiCanvas.get() : nullptr})
        if (canvas) AddButtonClicks(canvas->transform());
    // In the second mode, the highway patrol, the first two tracks swap places. The music list
    // must hold at least two entries.
    if (c.sound && PlayerPrefs::GetInt(ProgressKeys::ModeNumber) == 1)
        c.sound->mainMusicClip = {GameSounds::Music()[1], GameSounds::Music()[0]};
}

}  // namespace content
