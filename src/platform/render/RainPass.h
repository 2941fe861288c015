#pragma once
// Rain while the scene's weather has it: streaks falling through a box that
// moves with the camera (each drop keeps its place in the world as the box
// wraps round it), and splashes rippling on the ground around the camera.
// Everything comes from the instance number and the time, so nothing is
// uploaded: the GPU makes the drops.
#include <memory>
#include <string>

#include "platform/render/CameraView.h"
#include "platform/render/SceneLighting.h"
#include "platform/render/Shader.h"
#include "platform/render/VertexArray.h"

namespace engine {

class RainPass {
public:
    // At full intensity.
    static constexpr int kStreaks = 3000;
    static constexpr int kSplashes = 500;

    static std::unique_ptr<RainPass> Create(std::string* error);
    void Draw(const CameraView& view, const SceneLighting& lighting);

private:
    explicit RainPass(std::unique_ptr<Shader> shader) : shader_(std::move(shader)) {}
    std::unique_ptr<Shader> shader_;
    VertexArray empty_;  // the core profile draws only with a vertex array bound
};

}  // namespace engine
