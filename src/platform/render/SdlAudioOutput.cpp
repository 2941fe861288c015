/*
 * Opens the default SDL audio device at construction and feeds it by queueing rather than by a
 * callback. Each failure on the way leaves a reason in problem_ and device_ at 0, which turns the
 * later calls into no-ops. Queue then adds a frame's mix unless too much sound is already waiting.
 */
#include "platform/render/SdlAudioOutput.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/anim/AudioSystem.h"

namespace engine {

namespace {

// The error_code overload does not throw; a path that cannot be checked counts as absent.
bool Exists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// Whether anything could play sound here. Asking a machine without a sound
// server or card makes the sound libraries print pages of errors, so don't.
bool SoundMayWork(std::string* why)
{
    // Either variable being set is enough, whatever its value.
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
        if (Exists(std::string(runtime) + "/pulse/native") || Exists(std::string(runtime) + "/pipewire-0")) return true;
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    if (cards && std::getline(cards, first) && !first.empty() && first.find("no soundcards") == std::string::npos)
        return true;
    *why = "no sound server or sound card";
    return false;
}

}  // namespace

SdlAudioOutput::SdlAudioOutput()
{
    if (!SoundMayWork(&problem_)) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem_ = std::string("no audio: ") + SDL_GetError();
        return;
    }
    // Noted before the device is opened, so the destructor shuts the subsystem down even if
    // opening fails.
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // The final 0 permits no changes to the format, so SDL converts where the hardware differs and
    // `have` needs no check.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        problem_ = std::string("no audio device: ") + SDL_GetError();
        return;
    }
    // 0.05 s at 44100 Hz is 2205 samples of silence.
    std::vector<float> lead(static_cast<size_t>(kLeadSeconds * kSampleRate), 0.0f);
    SDL_QueueAudio(device_, lead.data(), static_cast<Uint32>(lead.size() * sizeof(float)));
    // SDL opens devices paused; playback starts here, with the silence already queued.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOutput::~SdlAudioOutput()
{
    if (device_) SDL_CloseAudioDevice(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double SdlAudioOutput::queuedSeconds() const
{
    if (!device_) return 0.0;
    return static_cast<double>(SDL_GetQueuedAudioSize(device_)) / (sizeof(float) * kSampleRate);
}

void SdlAudioOutput::Queue(AudioSystem& audio)
{
    if (!device_) return;
    std::vector<float> samples = audio.MixLastFrame(kSampleRate);
    if (samples.empty()) return;
    const Uint32 bytes = static_cast<Uint32>(samples.size() * sizeof(float));
    // 0.25 s * 44100 * 4 bytes = 44100 bytes. A frame that would pass this is dropped whole.
    const Uint32 limit = static_cast<Uint32>(kMaxQueuedSeconds * kSampleRate * sizeof(float));
    // A long frame (loading, a stall) would otherwise leave the sound ever further behind the picture.
    if (SDL_GetQueuedAudioSize(device_) + bytes > limit) return;
    SDL_QueueAudio(device_, samples.data(), bytes);
}

}  // namespace engine
