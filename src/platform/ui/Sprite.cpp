/*
 * Describes a sprite as a pixel rectangle of a shared texture and derives its texture fractions
 * and aspect ratio from that. Both Create overloads end in the same one, so the rectangle is
 * clipped to the texture in one place.
 */
#include "platform/ui/Sprite.h"

#include <algorithm>

namespace engine {

SpriteRef Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, std::string name)
{
    SpriteRef s(new Sprite());
    float w = texture ? static_cast<float>(texture->width()) : 0.0f;
    float h = texture ? static_cast<float>(texture->height()) : 0.0f;
    float x0 = std::clamp(rect.xMin(), 0.0f, w), x1 = std::clamp(rect.xMax(), 0.0f, w);
    float y0 = std::clamp(rect.yMin(), 0.0f, h), y1 = std::clamp(rect.yMax(), 0.0f, h);
    // On a texture 100 wide, a rectangle from 50 to 150 is cut to width 50; one wholly outside, or
    // without a texture, ends with no size.
    s->rect_ = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    s->texture_ = std::move(texture);
    s->pivot_ = pivot;
    // Reads the member, since the parameter was moved from above.
    s->name_ = name.empty() && s->texture_ ? s->texture_->name : std::move(name);
    return s;
}

SpriteRef Sprite::Create(std::shared_ptr<Texture2D> texture, std::string name)
{
    // Measured before the texture pointer is moved into the call.
    Rect full = texture ? Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())) : Rect();
    return Create(std::move(texture), full, {0.5f, 0.5f}, std::move(name));
}

Rect Sprite::uvRect() const
{
    // Avoids dividing by zero.
    if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return Rect(0, 0, 1, 1);
    float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
    return Rect(rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h);
}

float Sprite::aspect() const { return rect_.height > 0.0f ? rect_.width / rect_.height : 1.0f; }

}  // namespace engine
