#pragma once
// Plays a video clip on game (or unscaled) time: play, pause, stop, seek,
// speed and looping. `loopPointReached` is raised each time playback reaches
// the clip's end: once per play for a clip that does not loop (the player
// then stops), at every wrap for one that does. A clip's sound track plays
// on the target audio source, started, paused, stopped and moved with the
// picture.
#include <memory>

#include "platform/anim/AudioSource.h"

#include "platform/anim/VideoClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {

// Where the window shows the picture: over the whole view, on `targetObject`,
// or nowhere (the game reads the frames itself).
enum class VideoRenderMode { CameraNearPlane, MaterialOverride, APIOnly };
enum class VideoTimeUpdateMode { GameTime, UnscaledGameTime };

class VideoPlayer : public Behaviour {
public:
    VideoPlayer();

    const std::shared_ptr<const VideoClip>& clip() const { return clip_; }
    // Stops the player when the clip changes.
    void set_clip(std::shared_ptr<const VideoClip> clip);

    // From the start, or from where it was paused. A player without a clip,
    // or disabled, does not start (a warning says why).
    void Play();
    void Pause();
    // Back to the first frame, not playing.
    void Stop();
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }

    bool isLooping() const { return looping_; }
    void set_isLooping(bool loop) { looping_ = loop; }
    // 0 to 10; 0 holds the current frame.
    float playbackSpeed() const { return speed_; }
    void set_playbackSpeed(float speed);
    // Off by default: the game starts its videos itself.
    bool playOnAwake() const { return playOnAwake_; }
    void set_playOnAwake(bool v) { playOnAwake_ = v; }
    VideoTimeUpdateMode timeUpdateMode() const { return updateMode_; }
    void set_timeUpdateMode(VideoTimeUpdateMode m) { updateMode_ = m; }

    double time() const { return time_; }
    void set_time(double t);  // clamped to the clip
    long frame() const;       // -1 without a clip
    void set_frame(long f);
    unsigned long frameCount() const { return clip_ ? clip_->frameCount() : 0; }
    double length() const { return clip_ ? clip_->length() : 0.0; }
    Color currentFrameColor() const { return clip_ ? clip_->FrameColor(frame()) : Color::black(); }

    VideoRenderMode renderMode() const { return renderMode_; }
    void set_renderMode(VideoRenderMode m) { renderMode_ = m; }
    GameObject* targetObject() const { return target_.get(); }
    void set_targetObject(GameObject* go) { target_ = go; }
    AudioSource* targetAudioSource() const { return audioTarget_.get(); }
    void set_targetAudioSource(AudioSource* source) { audioTarget_ = source; }

    DelegateList<VideoPlayer&> loopPointReached;

    // One frame of playback, called by VideoSystem.
    void Advance(double deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    // Brings the target source to the picture's time and state.
    void SyncSound();

    std::shared_ptr<const VideoClip> clip_;
    double time_ = 0.0;
    float speed_ = 1.0f;
    bool playing_ = false;
    bool paused_ = false;
    bool ended_ = false;
    bool looping_ = false;
    bool playOnAwake_ = false;
    VideoTimeUpdateMode updateMode_ = VideoTimeUpdateMode::GameTime;
    VideoRenderMode renderMode_ = VideoRenderMode::CameraNearPlane;
    Ref<GameObject> target_;
    Ref<AudioSource> audioTarget_;
};

}  // namespace engine
