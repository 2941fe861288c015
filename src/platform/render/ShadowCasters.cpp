/*
 * Decides from each caster's bytes which shadow layers must be redrawn. A frame runs Begin, one
 * List per caster, then End, which compares the lists with what the layers hold and keeps them for
 * the next frame.
 */
#include "platform/render/ShadowCasters.h"

namespace engine {

namespace {

void Append(std::vector<unsigned char>& bytes, const void* data, std::size_t size)
{
    const auto* from = static_cast<const unsigned char*>(data);
    bytes.insert(bytes.end(), from, from + size);
}

}  // namespace

void ShadowCasters::Begin(const void* fit, std::size_t size)
{
    ++frame_;
    fit_.clear();
    Append(fit_, fit, size);
    stillSeen_ = 0;
    stillGrows_ = false;
    settled_.clear();
    moving_.clear();
    nextAges_.clear();
}

bool ShadowCasters::List(std::uintptr_t kind, const void* data, std::size_t size)
{
    std::string key(reinterpret_cast<const char*>(&kind), sizeof kind);
    key.append(static_cast<const char*>(data), size);
    const auto last = ages_.find(key);
    const int age = last == ages_.end() ? 1 : last->second + 1;
    nextAges_.emplace(key, age);
    if (age < kSettleFrames) {
        // The length goes in front so that two different lists cannot run together into equal
        // bytes.
        const std::size_t length = key.size();
        Append(moving_, &length, sizeof length);
        Append(moving_, key.data(), length);
        return false;
    }
    const auto held = still_.find(key);
    if (held == still_.end()) {
        stillGrows_ = true;
    } else if (held->second != frame_) {
        // Stamping the frame counts a caster listed twice only once; otherwise a duplicate could
        // hide a missing one from End.
        held->second = frame_;
        ++stillSeen_;
    }
    settled_.push_back(std::move(key));
    return true;
}

ShadowCasters::Work ShadowCasters::End()
{
    Work work;
    // Fewer seen than held means a still caster has gone.
    work.still = !drawn_ || fit_ != stillFit_ || stillGrows_ || stillSeen_ < still_.size();
    if (work.still) {
        still_.clear();
        for (std::string& key : settled_) still_.emplace(std::move(key), frame_);
        stillFit_ = fit_;
    }
    work.moving = !moving_.empty() && (work.still || moving_ != movingDrawn_);
    movingDrawn_.swap(moving_);
    ages_.swap(nextAges_);
    drawn_ = true;
    return work;
}

}  // namespace engine
