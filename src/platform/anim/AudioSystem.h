#pragma once
// Moves every audio source on after Update (real time) and keeps what each
// one played in the frame, so a window backend can mix it for the speakers.
// Headless runs never mix: they are silent.
#include <vector>

#include "platform/anim/AudioListener.h"
#include "platform/anim/AudioSource.h"
#include "platform/anim/LiveComponents.h"
#include "platform/core/EngineSystem.h"

namespace engine {

class AudioSystem : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::Audio;
    void Register(AudioSource* source) { sources_.Add(source); }
    void Register(AudioListener* listener) { listeners_.Add(listener); }

    float listenerVolume() const { return volume_; }
    void set_listenerVolume(float v);
    bool listenerPaused() const { return paused_; }
    void set_listenerPaused(bool p) { paused_ = p; }

    void AfterUpdate() override;

    std::vector<AudioSource*> PlayingSources();
    // True when an enabled listener is active.
    bool HasActiveListener();
    // The last frame's sound as mono samples at `sampleRate`: every voice at
    // its gain times the listener volume, clamped to [-1, 1]. Silence without
    // an active listener.
    std::vector<float> MixLastFrame(int sampleRate);
    const std::vector<AudioSegment>& lastFrame() const { return lastFrame_; }

private:
    LiveComponents<AudioSource> sources_;
    LiveComponents<AudioListener> listeners_;
    std::vector<AudioSegment> lastFrame_;
    double lastFrameSeconds_ = 0.0;
    float volume_ = 1.0f;
    bool paused_ = false;
};

}  // namespace engine
