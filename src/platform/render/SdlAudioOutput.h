#pragma once
// The speakers: each frame's mix of the engine's audio sources goes to an
// SDL audio device as mono float samples. Without a device (none there, no
// driver, a test machine) the game simply stays silent.
#include <string>

namespace engine {

class AudioSystem;

class SdlAudioOutput {
public:
    static constexpr int kSampleRate = 44100;
    // How much sound may wait in the device's queue before a frame's sound is dropped.
    static constexpr double kMaxQueuedSeconds = 0.25;
    // Silence queued at the start, so uneven frame times do not starve the device.
    static constexpr double kLeadSeconds = 0.05;

    SdlAudioOutput();
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool open() const { return device_ != 0; }
    // Why there is no sound, when there is none.
    const std::string& problem() const { return problem_; }
    // Queues what `audio` played in the frame just run.
    void Queue(AudioSystem& audio);
    // Sound waiting for the device, in seconds.
    double queuedSeconds() const;

private:
    unsigned device_ = 0;
    bool subsystem_ = false;
    std::string problem_;
};

}  // namespace engine
