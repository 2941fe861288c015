#pragma once
// The speakers of a page: each frame's mix of the engine's audio sources is
// scheduled on the browser's Web Audio clock, one short buffer after the
// other. Browsers start sound only after a person touches the page; until
// then (and without Web Audio) frames stay silent.
#include <string>

namespace engine {

class AudioSystem;

class WebAudioOutput {
public:
    // How far ahead of the Web Audio clock sound may be scheduled before a frame's sound is dropped.
    static constexpr double kMaxAheadSeconds = 0.25;
    // Lead given to the first buffer, so uneven frame times do not starve the output.
    static constexpr double kLeadSeconds = 0.05;

    WebAudioOutput();

    bool available() const { return sampleRate_ > 0; }
    const std::string& problem() const { return problem_; }
    // Schedules what `audio` played in the frame just run.
    void Queue(AudioSystem& audio);

private:
    int sampleRate_ = 0;
    std::string problem_;
};

}  // namespace engine
