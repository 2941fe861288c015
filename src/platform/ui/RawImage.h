#pragma once
// A UI picture straight from a texture (video frames, generated pictures),
// showing the part of it given by `uvRect`.
#include <memory>

#include "platform/core/Rect.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Texture2D.h"

namespace engine {

class RawImage final : public Graphic {
public:
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void set_texture(std::shared_ptr<Texture2D> t) { texture_ = std::move(t); }
    Rect uvRect() const { return uvRect_; }
    void set_uvRect(Rect r) { uvRect_ = r; }

private:
    std::shared_ptr<Texture2D> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
