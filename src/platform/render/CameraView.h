#pragma once
// The point of view a frame is drawn from: the main camera (which the camera
// brain moves after the virtual cameras), else the camera drawn last, else a
// default view over the origin, so a scene without a camera still shows.
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/render/Matrix4.h"

namespace engine {

class Camera;

struct CameraView {
    Matrix4 view;
    Matrix4 projection;
    Matrix4 viewProjection;
    Vector3 position;
    Quaternion rotation;
    bool orthographic = false;

    Vector3 right() const { return rotation * Vector3::right(); }
    Vector3 up() const { return rotation * Vector3::up(); }
    Vector3 forward() const { return rotation * Vector3::forward(); }

    static constexpr Vector3 kDefaultPosition{0.0f, 4.0f, -10.0f};

    // The view of `camera` (its aspect follows the screen unless set).
    static CameraView Of(const Camera& camera);
    // What the running engine's scene is seen through (see above).
    static CameraView Current(int width, int height);
    // From kDefaultPosition towards the origin, on a screen of width × height pixels.
    static CameraView Default(int width, int height);
};

}  // namespace engine
