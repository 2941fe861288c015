#pragma once
// The GPU copies of the engine's CPU textures, keyed by texture id: uploaded
// on first use and again after each Apply, dropped once the texture is gone.
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

class Texture2D;

class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The GL name of `texture`'s current pixels; a plain white texel for none.
    unsigned Get(const std::shared_ptr<Texture2D>& texture);
    unsigned white() const { return white_; }
    // Frees the copies of textures nobody holds any more.
    void Collect();

private:
    struct Entry {
        std::weak_ptr<Texture2D> texture;
        unsigned name = 0;
        std::uint64_t version = 0;
    };
    std::unordered_map<std::uint64_t, Entry> entries_;
    unsigned white_ = 0;
};

}  // namespace engine
