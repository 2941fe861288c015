#pragma once
// The sky behind everything: the sky material's gradient by the height of
// the view direction (top, horizon, bottom). Drawn once the opaque shapes
// are, where they left the far plane.
#include <memory>
#include <string>

#include "platform/render/CameraView.h"
#include "platform/render/SceneLighting.h"
#include "platform/render/Shader.h"

namespace engine {

class SkyPass {
public:
    static std::unique_ptr<SkyPass> Create(std::string* error);
    ~SkyPass();
    void Draw(const CameraView& view, const SceneLighting& lighting);

private:
    explicit SkyPass(std::unique_ptr<Shader> shader);
    std::unique_ptr<Shader> shader_;
    unsigned vao_ = 0;
};

}  // namespace engine
