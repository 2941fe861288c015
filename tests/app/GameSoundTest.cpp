// What a player hears: the built-in player plays the dog level in a real
// window with the speakers on SDL's null audio device, every frame's mix is
// recorded as it goes to the device, and each sound of the level is found in
// that recording at the moment its cause happens on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "app/autoplay/AutoPlayer.h"
#include "content/Content.h"
#include "content/GameSounds.h"
#include "content/GameplayHud.h"
#include "content/GameplayScene.h"
#include "core/ProgressKeys.h"
#include "game/checkpoint/DogManager.h"
#include "game/progression/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/SdlAudioOutput.h"
#include "support/window/WindowTest.h"

using namespace engine;

namespace {

constexpr int kRate = SdlAudioOutput::kSampleRate;

class GameSoundTest : public render_test::WindowTest {
protected:
    void SetUp() override
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        WindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        content::RegisterScenes(engine().scenes());
        content::RegisterAssets(engine());
    }

    // The recording's best likeness of `clip` starting within [from, to]
    // seconds: the normalised correlation, 1 for the clip alone.
    double Likeness(const std::shared_ptr<const AudioClip>& clip, double from, double to) const
    {
        const size_t length = static_cast<size_t>(std::min(0.25, static_cast<double>(clip->length())) * kRate);
        std::vector<double> reference(length);
        double refEnergy = 0.0;
        for (size_t i = 0; i < length; ++i) {
            reference[i] = clip->SampleAt(static_cast<double>(i) / kRate);
            refEnergy += reference[i] * reference[i];
        }
        double best = 0.0;
        const size_t first = static_cast<size_t>(std::max(0.0, from) * kRate);
        const size_t last = std::min(static_cast<size_t>(to * kRate), recording.size() - length);
        for (size_t at = first; at <= last; ++at) {
            double dot = 0.0;
            double energy = 0.0;
            for (size_t i = 0; i < length; ++i) {
                dot += recording[at + i] * reference[i];
                energy += recording[at + i] * recording[at + i];
            }
            if (energy > 0.0) best = std::max(best, dot / std::sqrt(energy * refEnergy));
        }
        return best;
    }

    std::vector<float> recording;
};

TEST_F(GameSoundTest, TheDogLevelSoundsEachThingAsItHappens)
{
    SdlAudioOutput speakers;
    if (!speakers.open()) GTEST_SKIP() << "no null audio device: " << speakers.problem();
    PlayerPrefs::SetInt(ProgressKeys::ModeNumber, 0);
    PlayerPrefs::SetInt(ProgressKeys::LevelOfMode(0), 3);
    auto& player = engine().GetSystem<app::autoplay::AutoPlayer>();
    player.Start({0, 3, app::autoplay::Verdict::Right});
    engine().scenes().LoadScene(content::GameplayScene::kName);

    struct Moment {
        const char* what;
        std::shared_ptr<const AudioClip> clip;
        std::optional<double> at;
    };
    Moment barrier{"the entry barrier lifting", content::GameSounds::Clip("barrier"), {}};
    Moment bark{"the dog barking", content::GameSounds::Clip("bark"), {}};
    Moment sting{"the level-complete panel", content::GameSounds::Clip("success"), {}};
    Moment step{"the inspector walking", content::GameSounds::Clip("footstep_1"), {}};
    auto& audio = engine().GetSystem<AudioSystem>();
    std::optional<Quaternion> armAtRest;
    Vector3 lastPlayer;
    // The result is in as its panel opens; listen two seconds more for its sting.
    int after = 120;
    for (int frame = 0; frame < 60 * 120 && after > 0; ++frame) {
        if (player.finished()) --after;
        Step();
        speakers.Queue(audio);
        // Only the effects: the music would mask them.
        if (SoundManager::instance && SoundManager::instance->mainMusic)
            SoundManager::instance->mainMusic->Stop();
        const double now = static_cast<double>(recording.size()) / kRate;
        const std::vector<float> mix = audio.MixLastFrame(kRate);
        recording.insert(recording.end(), mix.begin(), mix.end());

        if (GameObject* arm = GameObject::Find("EntryBarrierArm")) {
            if (!armAtRest) armAtRest = arm->transform()->localRotation();
            if (!barrier.at && Quaternion::Angle(*armAtRest, arm->transform()->localRotation()) > 0.05f) barrier.at = now;
        }
        if (auto* dog = engine().FindObjectOfType<DogManager>(); dog && dog->DogAnim && !bark.at && dog->DogAnim->GetBool("Bark"))
            bark.at = now;
        if (GameObject* panel = GameObject::Find(content::GameplayHud::kCompletePanel); panel && !sting.at) sting.at = now;
        if (GameObject* body = GameObject::Find(content::GameplayScene::kPlayer)) {
            const Vector3 p = body->transform()->position();
            if (!step.at && frame > 1 && Vector3::Distance(p, lastPlayer) > 0.02f) step.at = now;
            lastPlayer = p;
        }
    }
    ASSERT_TRUE(player.finished()) << "the level did not end";
    ASSERT_EQ(player.levels().size(), 1u);
    EXPECT_EQ(player.levels()[0].outcome, "complete");

    for (Moment* m : {&barrier, &bark, &sting, &step}) {
        ASSERT_TRUE(m->clip) << m->what << ": no sound file";
        ASSERT_TRUE(m->at) << m->what << " never happened";
        // A voice starts within the frame after its cause, so look just around it.
        EXPECT_GT(Likeness(m->clip, *m->at - 0.05, *m->at + 1.5), 0.7) << m->what << " at " << *m->at << " s is not heard";
    }
    // And nothing is heard that has no cause: no bark before the dog barks.
    EXPECT_LT(Likeness(bark.clip, 0.0, *bark.at - 1.0), 0.5) << "a bark before the dog barked";
}

}  // namespace
