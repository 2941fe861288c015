#pragma once
// Plays audio clips: one main clip (play, pause, resume, stop, loop) and
// overlapping one-shots. Audio runs on real time, so it goes on while the
// game is slowed or paused; pitch changes the rate. A clip that does not
// loop stops the source at its end.
#include <memory>
#include <vector>

#include "platform/anim/AudioClip.h"
#include "platform/core/Behaviour.h"

namespace engine {

// What one voice of a source played during the last frame, for mixing.
struct AudioSegment {
    std::shared_ptr<const AudioClip> clip;
    double start = 0.0;    // clip time at the frame's start
    double seconds = 0.0;  // real time it played for
    float pitch = 1.0f;
    float gain = 1.0f;     // volume, mute and one-shot scale applied
    bool loop = false;
};

class AudioSource : public Behaviour {
public:
    AudioSource();

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // Stops the main clip when the clip changes (one-shots go on).
    void set_clip(std::shared_ptr<const AudioClip> clip);

    float volume() const { return volume_; }
    void set_volume(float v);  // 0 to 1
    float pitch() const { return pitch_; }
    void set_pitch(float p);  // 0 to 3
    bool loop() const { return loop_; }
    void set_loop(bool v) { loop_ = v; }
    // Muted sources keep playing, silently.
    bool mute() const { return mute_; }
    void set_mute(bool v) { mute_ = v; }
    // Off by default: the game starts its sounds itself.
    bool playOnAwake() const { return playOnAwake_; }
    void set_playOnAwake(bool v) { playOnAwake_ = v; }
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void set_ignoreListenerPause(bool v) { ignoreListenerPause_ = v; }

    // Restarts a playing clip, resumes a paused one, starts a stopped one at
    // `time`. Needs a clip and an enabled source.
    void Play();
    void Pause();
    void UnPause();
    // Stops the clip and every one-shot; time returns to 0.
    void Stop();
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    // True while the clip or a one-shot sounds (not while paused).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }

    float time() const { return static_cast<float>(time_); }
    void set_time(float t);  // clamped to the clip

    // One frame of playback of `realDelta` seconds, called by AudioSystem;
    // appends what sounded to `played`.
    void Advance(double realDelta, bool listenerPaused, std::vector<AudioSegment>& played);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        double time = 0.0;
        float scale = 1.0f;
    };
    bool StartAllowed(const char* op) const;

    std::shared_ptr<const AudioClip> clip_;
    double time_ = 0.0;
    bool clipPlaying_ = false;
    bool paused_ = false;
    std::vector<OneShot> oneShots_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    bool ignoreListenerPause_ = false;
};

}  // namespace engine
