/*
 * Opens one audio context for the page, then mixes each frame at that context's sample rate and
 * hands the samples to JavaScript, which queues them end to end as mono buffers. A sample rate of
 * 0 marks the output as unavailable and makes Queue do nothing.
 */
#include "platform/web/WebAudioOutput.h"

#include <emscripten/em_macros.h>
#include <emscripten/em_js.h>

#include <vector>

#include "platform/anim/AudioSystem.h"

// The context lives on the module, where the page resumes it on the first touch.
EM_JS(int, checkpoint_audio_open, (), {
    const AudioContextType = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!AudioContextType) return 0;
    if (!Module.checkpointAudio) Module.checkpointAudio = { context: new AudioContextType(), next: 0 };
    return Module.checkpointAudio.context.sampleRate | 0;
});

// `next` is the time at which the queued sound ends. If it is behind the clock, at 10.0 say, it
// restarts at 10.05 with a lead of 0.05; 480 samples at 48000 Hz then move it to 10.06. The shift
// by 2 turns a byte address into an index of 4-byte floats.
EM_JS(void, checkpoint_audio_play, (const float* samples, int count, double lead, double maxAhead), {
    const audio = Module.checkpointAudio;
    if (!audio || audio.context.state !== "running") return;
    const now = audio.context.currentTime;
    if (audio.next < now) audio.next = now + lead;
    if (audio.next - now > maxAhead) return;
    const buffer = audio.context.createBuffer(1, count, audio.context.sampleRate);
    buffer.copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), 0);
    const source = audio.context.createBufferSource();
    source.buffer = buffer;
    source.connect(audio.context.destination);
    source.start(audio.next);
    audio.next += count / audio.context.sampleRate;
});

namespace engine {

WebAudioOutput::WebAudioOutput() : sampleRate_(checkpoint_audio_open())
{
    if (!available()) problem_ = "the browser has no Web Audio";
}

void WebAudioOutput::Queue(AudioSystem& audio)
{
    if (!available()) return;
    std::vector<float> samples = audio.MixLastFrame(sampleRate_);
    if (samples.empty()) return;
    // The samples are copied into the browser's buffer during the call, so the vector may be freed
    // on return.
    checkpoint_audio_play(samples.data(), static_cast<int>(samples.size()), kLeadSeconds, kMaxAheadSeconds);
}

}  // namespace engine
