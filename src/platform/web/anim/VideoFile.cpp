#include "platform/anim/VideoFile.h"

// The browser build has no video decoder of its own (the desktop's is
// libavcodec, which this build does not carry): every video fails to open,
// saying so, and a video screen shows nothing, as it does for a file that
// does not decode. The members below exist for the linker only.
namespace engine {

struct VideoFile::State {};

VideoFile::VideoFile(std::unique_ptr<State> state) : state_(std::move(state)) {}
VideoFile::~VideoFile() = default;

std::unique_ptr<VideoFile> VideoFile::Open(std::vector<std::uint8_t>, std::string& error)
{
    error = "the browser build decodes no video";
    return nullptr;
}

int VideoFile::width() const { return 0; }
int VideoFile::height() const { return 0; }
double VideoFile::frameRate() const { return 0.0; }
double VideoFile::length() const { return 0.0; }
std::vector<float> VideoFile::TakeAudioSamples() { return {}; }
int VideoFile::audioFrequency() const { return 0; }
long VideoFile::decodedPictures() const { return 0; }
const std::vector<std::uint8_t>* VideoFile::Picture(long) { return nullptr; }

}  // namespace engine
