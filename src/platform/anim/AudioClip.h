#pragma once
// Sound as mono float samples: decoded from an Ogg Vorbis file of the
// game's assets, synthesised from parameters (tones, noise, short melodies)
// or given directly.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Sawtooth };

// One step of a melody; a frequency of 0 is a rest.
struct Note {
    float frequency = 0.0f;  // Hz
    float seconds = 0.0f;
};

class AudioClip {
public:
    static constexpr int kDefaultFrequency = 22050;

    AudioClip(std::string name, std::vector<float> samples, int frequency = kDefaultFrequency);
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples,
                                             int frequency = kDefaultFrequency);
    static std::shared_ptr<AudioClip> Tone(std::string name, float hz, float seconds, float amplitude = 0.5f,
                                           Waveform waveform = Waveform::Sine, int frequency = kDefaultFrequency);
    static std::shared_ptr<AudioClip> Noise(std::string name, float seconds, float amplitude = 0.5f,
                                            std::uint32_t seed = 1, int frequency = kDefaultFrequency);
    static std::shared_ptr<AudioClip> Melody(std::string name, const std::vector<Note>& notes,
                                             float amplitude = 0.5f, Waveform waveform = Waveform::Sine,
                                             int frequency = kDefaultFrequency);

    // Decodes Ogg Vorbis bytes, several channels mixed down to one; null for
    // data that is not a Vorbis stream.
    static std::shared_ptr<AudioClip> FromOggVorbis(std::string name, const std::vector<std::uint8_t>& bytes);
    // The Ogg Vorbis file at `relativePath` of the assets folder; null (with
    // a logged warning) when it is missing or does not decode.
    static std::shared_ptr<AudioClip> LoadAsset(std::string name, std::string_view relativePath);

    const std::string& name() const { return name_; }
    float length() const;
    int samples() const { return static_cast<int>(data_.size()); }
    int frequency() const { return frequency_; }
    int channels() const { return 1; }
    const std::vector<float>& data() const { return data_; }
    // Copies samples from `offsetSamples` on; false when the offset is outside the clip.
    bool GetData(std::vector<float>& out, int offsetSamples) const;
    // The signal at a time of the clip, interpolated; 0 outside it.
    float SampleAt(double seconds) const;

private:
    std::string name_;
    std::vector<float> data_;
    int frequency_;
};

}  // namespace engine
