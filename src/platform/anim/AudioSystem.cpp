/*
 * Advances the active sources on unscaled time and mixes what they played on request. AfterUpdate
 * replaces the segments and the frame length together, and MixLastFrame reads both, so a mix
 * covers the latest completed update. Mixing moves no source on.
 */
#include "platform/anim/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AudioListener.h"
#include "platform/core/Time.h"

namespace engine {

void AudioSystem::set_listenerVolume(float v) { volume_ = std::clamp(v, 0.0f, 1.0f); }

void AudioSystem::AfterUpdate()
{
    lastFrame_.clear();
    lastFrameSeconds_ = Time::unscaledDeltaTime();
    sources_.ForEach([this](AudioSource& s) {
        if (s.isActiveAndEnabled()) s.Advance(lastFrameSeconds_, paused_, lastFrame_);
    });
}

std::vector<AudioSource*> AudioSystem::PlayingSources()
{
    std::vector<AudioSource*> out;
    sources_.ForEach([&out](AudioSource& s) {
        if (s.isActiveAndEnabled() && s.isPlaying()) out.push_back(&s);
    });
    return out;
}

bool AudioSystem::HasActiveListener()
{
    bool active = false;
    listeners_.ForEach([&active](AudioListener& l) { active = active || l.isActiveAndEnabled(); });
    return active;
}

std::vector<float> AudioSystem::MixLastFrame(int sampleRate)
{
    if (sampleRate <= 0) return {};
    auto n = static_cast<size_t>(std::llround(lastFrameSeconds_ * sampleRate));
    std::vector<float> out(n, 0.0f);
    if (!HasActiveListener()) return out;
    for (const AudioSegment& seg : lastFrame_) {
        float gain = seg.gain * volume_;
        if (gain <= 0.0f || !seg.clip) continue;
        double len = seg.clip->length();
        for (size_t k = 0; k < n; ++k) {
            double t = static_cast<double>(k) / sampleRate;
            if (t >= seg.seconds) break;
            double at = seg.start + t * seg.pitch;
            if (at >= len) {
                // A loop can pass its end in mid-frame: with a length of 2 s, a start of 1.9 and
                // pitch 1, the sample at t = 0.15 is read from 0.05. Other voices stop here.
                if (!seg.loop || len <= 0.0) break;
                at = std::fmod(at, len);
            }
            out[k] += seg.clip->SampleAt(at) * gain;
        }
    }
    // Clamped after summing, so opposite voices can cancel first; two at 0.8 add up to 1.6 and are
    // cut to 1.
    for (float& v : out) v = std::clamp(v, -1.0f, 1.0f);
    return out;
}

}  // namespace engine
