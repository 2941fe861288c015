/*
 * Keeps the playback state of one main clip and a list of one-shots, which share the pause flag,
 * pitch and volume. The control methods only change that state; Advance then moves it on frame by
 * frame and records a segment for each voice. Disabling the source stops everything, so
 * re-enabling it does not resume the old position.
 */
#include "platform/anim/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

AudioSource::AudioSource() { Engine::current().GetSystem<AudioSystem>().Register(this); }

void AudioSource::set_clip(std::shared_ptr<const AudioClip> clip)
{
    if (clip == clip_) return;
    clip_ = std::move(clip);
    clipPlaying_ = false;
    time_ = 0.0;
    // The pause flag also holds the one-shots, so it is cleared only when none are left waiting on
    // it.
    if (oneShots_.empty()) paused_ = false;
}

void AudioSource::set_volume(float v) { volume_ = std::clamp(v, 0.0f, 1.0f); }
void AudioSource::set_pitch(float p) { pitch_ = std::clamp(p, 0.0f, 3.0f); }

bool AudioSource::StartAllowed(const char* op) const
{
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning(std::string("AudioSource.") + op + ": can not play a disabled audio source ('" +
                      gameObject()->name + "')");
    return false;
}

void AudioSource::Play()
{
    if (!clip_ || !StartAllowed("Play")) return;
    if (clipPlaying_ && !paused_) time_ = 0.0;
    clipPlaying_ = true;
    paused_ = false;
}

void AudioSource::Pause()
{
    // Pausing an idle source does nothing; otherwise the next one-shot would start out paused.
    if (clipPlaying_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop()
{
    clipPlaying_ = false;
    paused_ = false;
    time_ = 0.0;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale)
{
    if (!clip || !StartAllowed("PlayOneShot")) return;
    // paused_ is left alone, so a one-shot added to a paused source waits for UnPause or Play.
    oneShots_.push_back({std::move(clip), 0.0, std::max(0.0f, volumeScale)});
}

bool AudioSource::isPlaying() const { return !paused_ && (clipPlaying_ || !oneShots_.empty()); }

void AudioSource::set_time(float t)
{
    double len = clip_ ? clip_->length() : 0.0;
    time_ = std::clamp(static_cast<double>(t), 0.0, len);
}

void AudioSource::Advance(double realDelta, bool listenerPaused, std::vector<AudioSegment>& played)
{
    if (paused_ || (listenerPaused && !ignoreListenerPause_)) return;
    double step = realDelta * pitch_;
    float gain = mute_ ? 0.0f : volume_;
    if (clipPlaying_ && clip_) {
        // Recorded before the step, so the segment starts where the frame did. It may run past the
        // clip's end; the mixer cuts or wraps it there.
        played.push_back({clip_, time_, realDelta, pitch_, gain, loop_});
        time_ += step;
        double len = clip_->length();
        if (time_ >= len) {
            if (loop_ && len > 0.0) {
                // fmod keeps the overshoot and copes with steps longer than the clip: with a
                // length of 2 s, a time of 2.25 becomes 0.25.
                time_ = std::fmod(time_, len);
            } else {
                clipPlaying_ = false;
                time_ = 0.0;
            }
        }
    }
    for (OneShot& s : oneShots_) {
        played.push_back({s.clip, s.time, realDelta, pitch_, gain * s.scale, false});
        s.time += step;
    }
    // Finished one-shots go only after their last segment is recorded, and that segment shares
    // ownership of the clip.
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [](const OneShot& s) { return s.time >= s.clip->length(); }),
                    oneShots_.end());
}

void AudioSource::OnEnable()
{
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
