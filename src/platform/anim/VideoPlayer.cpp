/*
 * Keeps a playback clock in seconds and works out the picture index from it on demand. Advance
 * moves the clock, while playing, pausing, stopping, seeking and speed changes alter the clock,
 * the speed or the flags; each then has SyncSound bring the audio source in line. At most one of
 * playing_, paused_ and ended_ is set at a time.
 */
#include "platform/anim/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/VideoSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

VideoPlayer::VideoPlayer() { Engine::current().GetSystem<VideoSystem>().Register(this); }

void VideoPlayer::set_clip(std::shared_ptr<const VideoClip> clip)
{
    if (clip == clip_) return;
    // Stops before the swap, while SyncSound can still see the old clip and stop its sound.
    Stop();
    clip_ = std::move(clip);
}

void VideoPlayer::Play()
{
    if (!clip_) {
        Debug::LogWarning("VideoPlayer.Play: no clip to play on '" + gameObject()->name + "'");
        return;
    }
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("VideoPlayer.Play: '" + gameObject()->name + "' is disabled");
        return;
    }
    if (playing_) return;
    if (ended_) time_ = 0.0;
    ended_ = false;
    paused_ = false;
    playing_ = true;
    SyncSound();
}

void VideoPlayer::Pause()
{
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
    SyncSound();
}

void VideoPlayer::Stop()
{
    playing_ = paused_ = ended_ = false;
    time_ = 0.0;
    SyncSound();
}

void VideoPlayer::set_playbackSpeed(float speed)
{
    speed_ = std::clamp(speed, 0.0f, 10.0f);
    SyncSound();
}

void VideoPlayer::set_time(double t)
{
    time_ = std::clamp(t, 0.0, length());
    ended_ = false;
    SyncSound();
}

long VideoPlayer::frame() const
{
    if (!clip_) return -1;
    // The small addend absorbs rounding from set_frame's division, which could otherwise floor to
    // the frame before.
    long f = static_cast<long>(std::floor(time_ * clip_->frameRate() + 1e-9));
    long last = clip_->frameCount() > 0 ? static_cast<long>(clip_->frameCount()) - 1 : 0;
    return std::clamp(f, 0L, last);
}

void VideoPlayer::set_frame(long f)
{
    if (clip_) set_time(static_cast<double>(std::max(0L, f)) / clip_->frameRate());
}

void VideoPlayer::Advance(double deltaTime)
{
    if (!playing_ || !clip_) return;
    time_ += deltaTime * speed_;
    double len = clip_->length();
    if (time_ < len) return;
    if (looping_) {
        // The overshoot carries into the next round: 10.02 in a 10 second clip becomes 0.02. A
        // clip of length zero skips fmod, which would give NaN.
        time_ = len > 0.0 ? std::fmod(time_, len) : 0.0;
    } else {
        time_ = len;
        playing_ = false;
        ended_ = true;
    }
    SyncSound();
    // Raised last, so what a handler changes, such as a new Play or seek, is not overwritten here.
    loopPointReached.Invoke(*this);
}

void VideoPlayer::SyncSound()
{
    AudioSource* source = audioTarget_.get();
    if (!source || !clip_ || !clip_->audio()) return;
    if (source->clip() != clip_->audio()) source->set_clip(clip_->audio());
    // The source's pitch tops out at 3: faster pictures play silent.
    const bool audible = playing_ && speed_ > 0.0f && speed_ <= 3.0f;
    if (!audible && !paused_ && !playing_) {
        source->Stop();
        return;
    }
    // Also set when about to pause, so the sound later resumes at the picture's time.
    source->set_time(static_cast<float>(time_));
    if (!audible) {
        source->Pause();
        return;
    }
    source->set_pitch(speed_);
    if (source->isPaused()) source->UnPause();
    else if (!source->isPlaying()) source->Play();
}

void VideoPlayer::OnEnable()
{
    if (playOnAwake_ && clip_) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

}  // namespace engine
