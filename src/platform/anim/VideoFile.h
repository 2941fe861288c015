#pragma once
// A video file held in memory and decoded with libavformat/libavcodec: its
// picture size, frame rate and true length (the end of its last picture, read
// from the demuxed stream), its sound track as mono samples, and its pictures
// decoded one at a time on request. Playing forward decodes each packet once;
// asking for an earlier picture rewinds to the start.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class VideoFile {
public:
    // Null (with `error` set) when the bytes hold no decodable video stream.
    static std::unique_ptr<VideoFile> Open(std::vector<std::uint8_t> bytes, std::string& error);
    ~VideoFile();
    VideoFile(const VideoFile&) = delete;
    VideoFile& operator=(const VideoFile&) = delete;

    int width() const;
    int height() const;
    double frameRate() const;
    double length() const;
    // The sound track mixed down to one channel, handed over once; empty
    // when there is none.
    std::vector<float> TakeAudioSamples();
    int audioFrequency() const;

    // RGBA bytes of picture `frame` (clamped to the pictures there are),
    // rows from the bottom; null once decoding has failed.
    const std::vector<std::uint8_t>* Picture(long frame);
    // How many pictures have been decoded so far (rewinds count again).
    long decodedPictures() const;

private:
    struct State;
    explicit VideoFile(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace engine
