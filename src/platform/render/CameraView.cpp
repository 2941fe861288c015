/*
 * Turns a camera, or a fixed default pose, into the matrices and pose a frame is drawn with.
 * Current chooses the source, Of and Default work out the projection, and both finish in Make.
 */
#include "platform/render/CameraView.h"

#include <algorithm>

#include "platform/camera/Camera.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {

// The product applies the view first and the projection second. The orthographic flag keeps its
// default of false here, so Of sets it afterwards.
CameraView Make(Vector3 position, Quaternion rotation, const Matrix4& projection)
{
    CameraView v;
    v.position = position;
    v.rotation = rotation;
    v.view = Matrix4::View(position, rotation);
    v.projection = projection;
    v.viewProjection = projection * v.view;
    return v;
}

// A height of 0, as a minimised window can have, gives 1 instead of a division by zero.
float Aspect(int width, int height) { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }

}  // namespace

CameraView CameraView::Of(const Camera& camera)
{
    // Keeps the depth range from being empty or inverted: near 0 and far 0 become 0.0001 and
    // 0.0002.
    float nearPlane = std::max(camera.nearClipPlane(), 1e-4f);
    float farPlane = std::max(camera.farClipPlane(), nearPlane * 2.0f);
    // The camera's own aspect, so drawing agrees with its screen-to-world conversions.
    float aspect = camera.aspect();
    Matrix4 projection = camera.orthographic()
                             ? Matrix4::Orthographic(camera.orthographicSize(), aspect, nearPlane, farPlane)
                             : Matrix4::Perspective(camera.fieldOfView(), aspect, nearPlane, farPlane);
    CameraView v = Make(camera.transform()->position(), camera.transform()->rotation(), projection);
    v.orthographic = camera.orthographic();
    return v;
}

CameraView CameraView::Current(int width, int height)
{
    if (const Camera* main = Camera::main()) return Of(*main);
    std::vector<Camera*> all = Camera::allCameras();
    if (!all.empty()) return Of(*all.back());
    return Default(width, height);
}

CameraView CameraView::Default(int width, int height)
{
    Quaternion rotation = Quaternion::LookRotation(Vector3::zero() - kDefaultPosition);
    return Make(kDefaultPosition, rotation, Matrix4::Perspective(60.0f, Aspect(width, height), 0.3f, 1000.0f));
}

}  // namespace engine
