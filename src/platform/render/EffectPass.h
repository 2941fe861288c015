#pragma once
// Draws world-space coloured triangles (particles, ground marks) over the
// shapes: blended, depth-tested but not hiding what lies behind, fogged.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/CameraView.h"
#include "platform/render/EffectGeometry.h"
#include "platform/render/SceneLighting.h"
#include "platform/render/Shader.h"
#include "platform/render/VertexArray.h"

namespace engine {

class EffectPass {
public:
    static std::unique_ptr<EffectPass> Create(std::string* error);
    void Draw(const std::vector<ColorVertex>& triangles, const CameraView& view, const SceneLighting& lighting);

private:
    explicit EffectPass(std::unique_ptr<Shader> shader);
    std::unique_ptr<Shader> shader_;
    VertexArray array_;
    int buffer_ = 0;
};

}  // namespace engine
