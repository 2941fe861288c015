#pragma once
// A picture for UI images: a region of a texture. Shared by every image that
// shows it; compare sprites by pointer.
#include <memory>
#include <string>

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/ui/Texture2D.h"

namespace engine {

class Sprite;
using SpriteRef = std::shared_ptr<Sprite>;

class Sprite {
public:
    // `rect` is in texture pixels (origin bottom-left); it is clipped to the texture.
    static SpriteRef Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                            std::string name = {});
    // The whole texture.
    static SpriteRef Create(std::shared_ptr<Texture2D> texture, std::string name = {});

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    const std::string& name() const { return name_; }
    // Texture coordinates of `rect`, 0..1 from the bottom-left.
    Rect uvRect() const;
    // Width over height; 1 for an empty rect.
    float aspect() const;

private:
    Sprite() = default;
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    std::string name_;
};

}  // namespace engine
