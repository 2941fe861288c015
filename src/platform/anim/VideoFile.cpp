/*
 * Demuxes and decodes a video held in memory: FFmpeg reads the bytes through two callbacks, and
 * State owns the FFmpeg objects along with the decoding position. Open runs OpenContainer and then
 * Scan, which walks the packets once to measure the video and decode the sound, and rewinds so
 * that pictures start from the first. Picture then steps forward through DecodeNext and Feed to
 * the wanted index, and Convert turns that one frame into bottom-up RGBA. These steps share the
 * packet, the scratch frame and the read position, so calls on one file must not overlap.
 */
#include "platform/anim/VideoFile.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace engine {

namespace {

constexpr int kIoBufferBytes = 32 * 1024;

// The file's bytes and the offset both callbacks move. The offset stays between 0 and the size,
// because reads are cut to what is left and seeks outside that range are refused.
struct MemoryReader {
    std::vector<std::uint8_t> bytes;
    std::int64_t position = 0;
};

// Copies no more than what is left, so the last read can be short: with 100 bytes left and 32768
// asked for it returns 100, and the next call returns AVERROR_EOF.
int ReadBytes(void* opaque, std::uint8_t* buffer, int size)
{
    auto& r = *static_cast<MemoryReader*>(opaque);
    const std::int64_t left = static_cast<std::int64_t>(r.bytes.size()) - r.position;
    if (left <= 0) return AVERROR_EOF;
    const int n = static_cast<int>(std::min<std::int64_t>(left, size));
    std::memcpy(buffer, r.bytes.data() + r.position, static_cast<std::size_t>(n));
    r.position += n;
    return n;
}

std::int64_t SeekBytes(void* opaque, std::int64_t offset, int whence)
{
    auto& r = *static_cast<MemoryReader*>(opaque);
    const auto size = static_cast<std::int64_t>(r.bytes.size());
    std::int64_t target = 0;
    // AVSEEK_FORCE is a flag that can be added to `whence`, so it is masked off before comparing.
    // AVSEEK_SIZE only asks for the total size and must leave the position alone.
    switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE: return size;
        case SEEK_SET: target = offset; break;
        case SEEK_CUR: target = r.position + offset; break;
        case SEEK_END: target = size + offset; break;
        default: return -1;
    }
    // Seeking exactly to the end is allowed, and the next read then reports the end of the file. A
    // refused seek leaves the position as it was.
    if (target < 0 || target > size) return -1;
    r.position = target;
    return target;
}

std::string AvError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

AVCodecContext* OpenDecoder(const AVStream& stream)
{
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec) return nullptr;
    AVCodecContext* context = avcodec_alloc_context3(codec);
    if (!context) return nullptr;
    // One thread keeps decoding on the frame's own schedule and repeatable.
    context->thread_count = 1;
    // avcodec_free_context also sets the pointer to null, so a decoder that fails to open leaves
    // through the same return as null. An opened one belongs to the caller.
    if (avcodec_parameters_to_context(context, stream.codecpar) < 0 || avcodec_open2(context, codec, nullptr) < 0)
        avcodec_free_context(&context);
    return context;
}

}  // namespace

// The I/O context keeps a pointer to `reader`, so a State must not move once its container is
// open; Open keeps it on the heap for that reason.
struct VideoFile::State {
    MemoryReader reader;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    SwrContext* resampler = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();    // the picture last decoded
    AVFrame* scratch = av_frame_alloc();  // what the decoders hand out
    int videoStream = -1;
    int audioStream = -1;

    int width = 0;
    int height = 0;
    double frameRate = 0.0;
    double length = 0.0;
    long pictureCount = 0;
    // Filled by Scan as mono floats, until TakeAudioSamples moves them out.
    std::vector<float> samples;
    int sampleRate = 0;

    std::vector<std::uint8_t> picture;
    long current = -1;  // index of the picture in `frame`, -1 before the first
    long decoded = 0;
    // Set once the packets have run out and the decoder has been told to hand over the frames it
    // still holds.
    bool draining = false;
    bool ended = false;
    // Stays set for good: Rewind does not clear it, and Picture returns null from then on.
    bool failed = false;

    // The container is closed before the I/O context it reads through. The buffer is freed by way
    // of `io`, since FFmpeg may have replaced the one first allocated and avio_context_free leaves
    // it alone. The free functions accept null members, so a State that was only partly opened can
    // be destroyed too.
    ~State()
    {
        sws_freeContext(scaler);
        swr_free(&resampler);
        av_frame_free(&frame);
        av_frame_free(&scratch);
        av_packet_free(&packet);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        avformat_close_input(&format);
        if (io) av_freep(&io->buffer);
        avio_context_free(&io);
    }

    bool OpenContainer(std::string& error)
    {
        auto* buffer = static_cast<std::uint8_t*>(av_malloc(kIoBufferBytes));
        if (buffer) io = avio_alloc_context(buffer, kIoBufferBytes, 0, &reader, &ReadBytes, nullptr, &SeekBytes);
        // Without an I/O context nothing else owns the buffer, so it is freed here; av_free
        // accepts null, which covers a failed av_malloc. The later failures just return and leave
        // the freeing to the destructor.
        if (!io) {
            av_free(buffer);
            error = "out of memory";
            return false;
        }
        format = avformat_alloc_context();
        if (!format) {
            error = "out of memory";
            return false;
        }
        // Set before opening, so that FFmpeg reads through the callbacks; that is why no file name
        // is passed.
        format->pb = io;
        if (int r = avformat_open_input(&format, nullptr, nullptr, nullptr); r < 0) {
            error = "not a video container (" + AvError(r) + ")";
            return false;
        }
        if (int r = avformat_find_stream_info(format, nullptr); r < 0) {
            error = "unreadable streams (" + AvError(r) + ")";
            return false;
        }
        videoStream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (videoStream < 0 || !(video = OpenDecoder(*format->streams[videoStream]))) {
            error = "no decodable video stream";
            return false;
        }
        width = video->width;
        height = video->height;
        if (width <= 0 || height <= 0) {
            error = "video stream without a picture size";
            return false;
        }
        audioStream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        // Sound is optional: if its decoder or resampler cannot be set up, `audio` ends up null
        // and the video opens without a sound track. The resampler keeps the sample rate and
        // changes only the channels and the sample format.
        if (audioStream >= 0 && (audio = OpenDecoder(*format->streams[audioStream]))) {
            AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
            sampleRate = audio->sample_rate;
            if (swr_alloc_set_opts2(&resampler, &mono, AV_SAMPLE_FMT_FLT, sampleRate, &audio->ch_layout,
                                    audio->sample_fmt, audio->sample_rate, 0, nullptr) < 0 ||
                swr_init(resampler) < 0)
                avcodec_free_context(&audio);
        }
        return true;
    }

    void DecodeSamples()
    {
        while (avcodec_receive_frame(audio, scratch) == 0) {
            const std::size_t had = samples.size();
            // Grows by the resampler's upper bound, converts into the new tail, then shrinks to
            // what was written. With 1000 samples held, a bound of 1056 and 1024 written, the size
            // goes from 1000 to 2056 to 2024. A negative result adds nothing.
            samples.resize(had + static_cast<std::size_t>(swr_get_out_samples(resampler, scratch->nb_samples)));
            std::uint8_t* out[1] = {reinterpret_cast<std::uint8_t*>(samples.data() + had)};
            const int n = swr_convert(resampler, out, static_cast<int>(samples.size() - had),
                                      const_cast<const std::uint8_t**>(scratch->extended_data), scratch->nb_samples);
            samples.resize(had + static_cast<std::size_t>(std::max(0, n)));
            av_frame_unref(scratch);
        }
    }

    // One pass over the packets: the video's true end, how many pictures it
    // has, and the whole sound track; no picture is decoded.
    bool Scan(std::string& error)
    {
        const AVStream& stream = *format->streams[videoStream];
        // The pictures may start late in the container (a muxer shifts the
        // streams to keep the sound's priming samples); the video lasts from
        // its first picture to the end of its last.
        std::int64_t first = AV_NOPTS_VALUE, end = 0;
        while (av_read_frame(format, packet) >= 0) {
            if (packet->stream_index == videoStream) {
                const std::int64_t start = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
                if (start != AV_NOPTS_VALUE) {
                    // Packets come in decoding order, which can differ from display order, so the
                    // earliest start and the latest end are sought over all of them.
                    first = first == AV_NOPTS_VALUE ? start : std::min(first, start);
                    end = std::max(end, start + std::max<std::int64_t>(0, packet->duration));
                }
                ++pictureCount;
            } else if (audio && packet->stream_index == audioStream && avcodec_send_packet(audio, packet) == 0) {
                DecodeSamples();
            }
            av_packet_unref(packet);
        }
        // A null packet tells the decoder that no more input follows, which releases the last
        // frames it was holding back.
        if (audio && avcodec_send_packet(audio, nullptr) == 0) DecodeSamples();
        if (pictureCount == 0) {
            error = "video stream without pictures";
            return false;
        }
        // Timestamps count in units of the stream's time base: with 1/1000, a first of 40 and an
        // end of 5040 give 5 seconds.
        if (first != AV_NOPTS_VALUE) length = static_cast<double>(end - first) * av_q2d(stream.time_base);
        const AVRational rate = stream.avg_frame_rate.num > 0 ? stream.avg_frame_rate : stream.r_frame_rate;
        // The rate falls back to pictures over length, then to 30. Only after that can a missing
        // length be worked out from the rate: 90 pictures at 30 per second give 3 seconds.
        frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate)
                    : length > 0.0               ? static_cast<double>(pictureCount) / length
                                                 : 30.0;
        if (length <= 0.0) length = static_cast<double>(pictureCount) / frameRate;
        return Rewind();
    }

    // Goes back to the stream's start. The decoder is flushed after the seek because it still
    // holds frames from the old position, and flushing lets it take packets again after draining.
    // With `current` at -1 the next picture decoded gets index 0.
    bool Rewind()
    {
        if (av_seek_frame(format, videoStream, 0, AVSEEK_FLAG_BACKWARD) < 0) {
            failed = true;
            return false;
        }
        avcodec_flush_buffers(video);
        current = -1;
        draining = ended = false;
        return true;
    }

    // Decodes the next picture into `frame`; false at the stream's end or on
    // a decoding error.
    bool DecodeNext()
    {
        // The decoder is asked first and fed only when it answers EAGAIN, since a packet need not
        // yield a picture at once and frames may still be waiting.
        for (;;) {
            const int r = avcodec_receive_frame(video, scratch);
            if (r == 0) {
                // av_frame_move_ref overwrites its target without freeing it, so the old picture
                // is released first. The buffers change hands without a copy.
                av_frame_unref(frame);
                av_frame_move_ref(frame, scratch);
                ++current;
                ++decoded;
                return true;
            }
            if (r == AVERROR_EOF) {
                ended = true;
                return false;
            }
            if (r != AVERROR(EAGAIN) || !Feed()) return false;
        }
    }

    // Sends one packet of the video stream, skipping other streams, or a null packet when the file
    // runs out. True means that DecodeNext should ask the decoder again.
    bool Feed()
    {
        if (draining) {
            ended = true;
            return false;
        }
        while (av_read_frame(format, packet) >= 0) {
            if (packet->stream_index != videoStream) {
                av_packet_unref(packet);
                continue;
            }
            const int r = avcodec_send_packet(video, packet);
            av_packet_unref(packet);
            if (r < 0 && r != AVERROR(EAGAIN)) {
                failed = true;
                return false;
            }
            return true;
        }
        draining = true;
        return avcodec_send_packet(video, nullptr) == 0;
    }

    // Scales to the size found at opening, so `picture` keeps its dimensions even if a frame
    // differs. The cached scaler is reused until the frame's size or pixel format changes.
    bool Convert()
    {
        scaler = sws_getCachedContext(scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                      width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) {
            failed = true;
            return false;
        }
        const int stride = width * 4;
        picture.resize(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
        // The engine's pictures run from the bottom row up: write the rows
        // backwards.
        std::uint8_t* rows[1] = {picture.data() + static_cast<std::size_t>(stride) * (height - 1)};
        const int strides[1] = {-stride};
        sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, rows, strides);
        return true;
    }
};

VideoFile::VideoFile(std::unique_ptr<State> state) : state_(std::move(state)) {}
VideoFile::~VideoFile() = default;

std::unique_ptr<VideoFile> VideoFile::Open(std::vector<std::uint8_t> bytes, std::string& error)
{
    auto state = std::make_unique<State>();
    if (!state->packet || !state->frame || !state->scratch) {
        error = "out of memory";
        return nullptr;
    }
    state->reader.bytes = std::move(bytes);
    if (!state->OpenContainer(error) || !state->Scan(error)) {
        // A failed rewind sets no message of its own, so it gets one here; this relies on the
        // caller's string coming in empty.
        if (error.empty()) error = "cannot rewind the video stream";
        return nullptr;
    }
    return std::unique_ptr<VideoFile>(new VideoFile(std::move(state)));
}

int VideoFile::width() const { return state_->width; }
int VideoFile::height() const { return state_->height; }
double VideoFile::frameRate() const { return state_->frameRate; }
double VideoFile::length() const { return state_->length; }
std::vector<float> VideoFile::TakeAudioSamples() { return std::move(state_->samples); }
int VideoFile::audioFrequency() const { return state_->sampleRate; }
long VideoFile::decodedPictures() const { return state_->decoded; }

// The result points into the State's own buffer, which a later call for another picture
// overwrites. Only the picture stopped at is converted: going from 10 to 14 decodes four pictures
// and converts one.
const std::vector<std::uint8_t>* VideoFile::Picture(long frame)
{
    State& s = *state_;
    if (s.failed) return nullptr;
    frame = std::clamp(frame, 0L, s.pictureCount - 1);
    if (frame == s.current && !s.picture.empty()) return &s.picture;
    // Decoding runs only forward, so going from 14 back to 10 rewinds and decodes pictures 0 to 10
    // again.
    if (frame < s.current && !s.Rewind()) return nullptr;
    const long before = s.current;
    while (s.current < frame && s.DecodeNext()) {
    }
    if (s.failed || s.current < 0) return nullptr;
    // If the stream ends before the wanted index, the last picture decoded is used. When no step
    // was made, `picture` already matches and is not converted again.
    if (s.current != before && !s.Convert()) return nullptr;
    return &s.picture;
}

}  // namespace engine
