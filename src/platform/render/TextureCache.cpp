/*
 * Keeps one GL texture for each Texture2D, found by its id. Get creates it on first use and
 * uploads again when the version has changed; Collect deletes those whose Texture2D is gone, since
 * an entry does not keep its source alive. Construction, use and destruction all need the GL
 * context current.
 */
#include "platform/render/TextureCache.h"

#include <GL/glew.h>

#include "platform/ui/Texture2D.h"

namespace engine {

namespace {

void Upload(unsigned name, const Texture2D& t)
{
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t.pixelData().data());
}

unsigned Create()
{
    unsigned name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // GL's default minifying filter expects mipmaps; with only level 0 uploaded, the texture would
    // be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

}  // namespace

TextureCache::TextureCache()
{
    white_ = Create();
    const unsigned char pixel[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

TextureCache::~TextureCache()
{
    for (auto& [id, e] : entries_) glDeleteTextures(1, &e.name);
    glDeleteTextures(1, &white_);
}

unsigned TextureCache::Get(const std::shared_ptr<Texture2D>& texture)
{
    // A missing or sizeless texture becomes the white pixel, so a tinted quad shows its plain
    // colour.
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return white_;
    auto [it, fresh] = entries_.try_emplace(texture->id());
    Entry& e = it->second;
    if (fresh) {
        e.texture = texture;
        e.name = Create();
        Upload(e.name, *texture);
        e.version = texture->version();
    } else if (e.version != texture->version()) {
        Upload(e.name, *texture);
        e.version = texture->version();
    }
    return e.name;
}

void TextureCache::Collect()
{
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.texture.expired()) {
            glDeleteTextures(1, &it->second.name);
            // erase returns the next entry, so only the other branch advances.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
