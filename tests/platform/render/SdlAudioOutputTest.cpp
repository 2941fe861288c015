#include "platform/render/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "platform/anim/AudioClip.h"
#include "platform/anim/AudioListener.h"
#include "platform/anim/AudioSource.h"
#include "platform/anim/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

// SDL's audio driver for the test's lifetime.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

class SdlAudioOutputTest : public testing_support::EngineTest {
protected:
    void PlayTone()
    {
        engine::GameObject* go = engine::GameObject::Create("Speaker");
        go->AddComponent<engine::AudioListener>();
        auto* source = go->AddComponent<engine::AudioSource>();
        source->set_clip(engine::AudioClip::Tone("beep", 440.0f, 5.0f));
        source->Play();
    }
};

// The dummy driver plays nothing but takes sound as a real device does.
TEST_F(SdlAudioOutputTest, EachFrameQueuesItsSoundUpToALimit)
{
    AudioDriver driver("dummy");
    engine::SdlAudioOutput out;
    ASSERT_TRUE(out.open()) << out.problem();
    PlayTone();
    auto& audio = engine().GetSystem<engine::AudioSystem>();
    const double before = out.queuedSeconds();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        out.Queue(audio);
    }
    // Three frames of 1/60 s went in; meanwhile the device takes sound in blocks of 1024
    // samples for as long as a busy machine keeps this thread waiting.
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double block = 1024.0 / engine::SdlAudioOutput::kSampleRate;
    EXPECT_GT(out.queuedSeconds(), before + 0.05 - waited - block);
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        out.Queue(audio);
    }
    EXPECT_LE(out.queuedSeconds(), engine::SdlAudioOutput::kMaxQueuedSeconds + 1e-6)
        << "frames faster than the device must not pile up sound";
}

TEST_F(SdlAudioOutputTest, WithoutADeviceTheGameIsSilent)
{
    AudioDriver driver("no-such-driver");
    engine::SdlAudioOutput out;
    EXPECT_FALSE(out.open());
    EXPECT_FALSE(out.problem().empty());
    PlayTone();
    Frames(2);
    out.Queue(engine().GetSystem<engine::AudioSystem>());
    EXPECT_EQ(out.queuedSeconds(), 0.0);
}

}  // namespace
