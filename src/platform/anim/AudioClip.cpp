/*
 * Builds mono sample buffers from waveforms, noise or note lists, and reads them back by index or
 * by time. A tone is a melody of one note, and the generators finish in Create, which moves the
 * buffer into a clip. The samples do not change after construction, so reads need no particular
 * order. A rate of zero or less falls back to the default, which keeps length() from dividing by
 * zero.
 */
#include "platform/anim/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/core/Mathf.h"

namespace engine {

namespace {

float Wave(Waveform w, double phase)  // phase in cycles
{
    // floor, unlike truncation, keeps f in 0 to 1 for negative phases too: -0.25 gives 0.75.
    double f = phase - std::floor(phase);
    switch (w) {
    case Waveform::Sine: return static_cast<float>(std::sin(2.0 * Mathf::PI * f));
    case Waveform::Square: return f < 0.5 ? 1.0f : -1.0f;
    case Waveform::Triangle: return static_cast<float>(f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f);
    case Waveform::Sawtooth: return static_cast<float>(2.0 * f - 1.0);
    }
    return 0.0f;
}

// Short fades at both ends keep a sound from clicking when it starts and stops.
void Fade(std::vector<float>& s, size_t begin, size_t end, int frequency)
{
    size_t n = end - begin;
    // Each ramp lasts 5 ms, 110 samples at 22050 Hz. The n / 2 cap stops the two ramps overlapping
    // in a short range, and a ramp of 0 skips the loop and its division.
    size_t ramp = std::min(n / 2, static_cast<size_t>(frequency / 200));
    for (size_t i = 0; i < ramp; ++i) {
        float g = static_cast<float>(i) / static_cast<float>(ramp);
        s[begin + i] *= g;
        s[end - 1 - i] *= g;
    }
}

size_t SampleCount(float seconds, int frequency)
{
    // Negative lengths become 0 before the cast, because converting a negative double to size_t is
    // undefined.
    return static_cast<size_t>(std::max(0.0, std::round(static_cast<double>(seconds) * frequency)));
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : name_(std::move(name)), data_(std::move(samples)), frequency_(frequency > 0 ? frequency : kDefaultFrequency)
{
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int frequency)
{
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), frequency);
}

std::shared_ptr<AudioClip> AudioClip::Tone(std::string name, float hz, float seconds, float amplitude,
                                           Waveform waveform, int frequency)
{
    return Melody(std::move(name), {{hz, seconds}}, amplitude, waveform, frequency);
}

std::shared_ptr<AudioClip> AudioClip::Noise(std::string name, float seconds, float amplitude, std::uint32_t seed,
                                            int frequency)
{
    if (frequency <= 0) frequency = kDefaultFrequency;
    std::vector<float> s(SampleCount(seconds, frequency));
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
    for (float& v : s) v = dist(gen) * amplitude;
    Fade(s, 0, s.size(), frequency);
    return Create(std::move(name), std::move(s), frequency);
}

std::shared_ptr<AudioClip> AudioClip::Melody(std::string name, const std::vector<Note>& notes, float amplitude,
                                             Waveform waveform, int frequency)
{
    if (frequency <= 0) frequency = kDefaultFrequency;
    std::vector<float> s;
    float elapsed = 0.0f;  // note boundaries come from the running time, so rounding does not add up
    for (const Note& note : notes) {
        size_t begin = s.size();
        elapsed += std::max(0.0f, note.seconds);
        // Cannot underflow, since elapsed never shrinks. At 10 Hz, three notes of 0.25 s end at
        // samples 3, 5 and 8; rounding each note alone would give 9.
        size_t n = SampleCount(elapsed, frequency) - begin;
        s.resize(begin + n, 0.0f);
        // A rest keeps the zeros from resize and still takes up its time.
        if (note.frequency <= 0.0f) continue;
        for (size_t i = 0; i < n; ++i)
            s[begin + i] = amplitude * Wave(waveform, static_cast<double>(note.frequency) * i / frequency);
        Fade(s, begin, begin + n, frequency);
    }
    return Create(std::move(name), std::move(s), frequency);
}

float AudioClip::length() const { return static_cast<float>(data_.size()) / static_cast<float>(frequency_); }

bool AudioClip::GetData(std::vector<float>& out, int offsetSamples) const
{
    if (offsetSamples < 0 || offsetSamples >= samples()) return false;
    // The caller's size of out sets how much is copied; elements past the clip's end keep their
    // old values.
    size_t n = std::min(out.size(), data_.size() - static_cast<size_t>(offsetSamples));
    std::copy_n(data_.begin() + offsetSamples, n, out.begin());
    return true;
}

float AudioClip::SampleAt(double seconds) const
{
    double pos = seconds * frequency_;
    if (pos < 0.0 || data_.empty()) return 0.0f;
    size_t i = static_cast<size_t>(pos);
    if (i >= data_.size()) return 0.0f;
    float a = data_[i];
    // The last sample is interpolated toward 0, so the signal runs out into the silence after the
    // clip.
    float b = i + 1 < data_.size() ? data_[i + 1] : 0.0f;
    return a + (b - a) * static_cast<float>(pos - static_cast<double>(i));
}

}  // namespace engine
