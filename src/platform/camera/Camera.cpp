/*
 * Converts points and rays between screen, viewport and world space, with viewport units as the
 * middle step. HalfExtents gives the lens's size to both directions, which keeps the world and
 * viewport conversions inverse to each other. Screen size and aspect are read on each call, so a
 * resized window takes effect at once.
 */
#include "platform/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/ScreenSize.h"
#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"

namespace engine {

Camera* Camera::main()
{
    for (Camera* c : FindObjectsOfType<Camera>())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras()
{
    std::vector<Camera*> cams = FindObjectsOfType<Camera>();
    // A stable sort keeps cameras of equal depth in the order they were found.
    std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
    return cams;
}

// Zero degrees would give a view of no size, which WorldToViewportPoint divides by, and the
// tangent of the half angle grows without bound towards 180.
void Camera::set_fieldOfView(float degrees) { fieldOfView_ = Mathf::Clamp(degrees, 0.00001f, 179.0f); }

float Camera::aspect() const
{
    if (aspect_) return *aspect_;
    Vector2 size = CurrentScreenSize();
    return size.y > 0.0f ? size.x / size.y : 1.0f;
}

int Camera::pixelWidth() const { return static_cast<int>(CurrentScreenSize().x); }
int Camera::pixelHeight() const { return static_cast<int>(CurrentScreenSize().y); }

Vector2 Camera::HalfExtents() const
{
    // At 60 degrees the half height is tan(30°), about 0.577; with an aspect of 16:9 the half
    // width is about 1.026.
    float halfHeight = orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 p) const
{
    Vector2 size = CurrentScreenSize();
    return {size.x > 0 ? p.x / size.x : 0.0f, size.y > 0 ? p.y / size.y : 0.0f, p.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const
{
    Vector2 size = CurrentScreenSize();
    return {v.x * size.x, v.y * size.y, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const
{
    Vector2 half = HalfExtents();
    // Maps 0..1 to -1..1, so 0.5 is the centre. In perspective the offset grows with the distance:
    // at 90 degrees and z = 10, the top edge lies 10 units up.
    float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
    Vector3 local = orthographic_ ? Vector3{nx * half.x, ny * half.y, v.z}
                                  : Vector3{nx * half.x * v.z, ny * half.y * v.z, v.z};
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    // Undoes ViewportToWorldPoint in reverse order: first the position, then the rotation.
    Vector3 local = Quaternion::Inverse(transform()->rotation()) * (world - transform()->position());
    Vector2 half = HalfExtents();
    float sx = half.x, sy = half.y;
    if (!orthographic_) {
        // A point in the camera's own plane has no projection; keep the sign and avoid the division by zero.
        float z = std::fabs(local.z) < 1e-6f ? (local.z < 0.0f ? -1e-6f : 1e-6f) : local.z;
        sx *= z;
        sy *= z;
    }
    return {(local.x / sx + 1.0f) * 0.5f, (local.y / sy + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 p) const { return ViewportToWorldPoint(ScreenToViewportPoint(p)); }
Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Ray Camera::ViewportPointToRay(Vector3 v) const
{
    // The ray starts on the near plane, where drawing starts.
    if (orthographic_) return Ray(ViewportToWorldPoint({v.x, v.y, nearClipPlane_}), transform()->forward());
    Vector2 half = HalfExtents();
    // The forward part is exactly 1, so scaling by nearClipPlane_ lands on the near plane even off
    // centre, where the vector itself is longer. v.z plays no part.
    Vector3 through = transform()->rotation() * Vector3{(v.x * 2.0f - 1.0f) * half.x, (v.y * 2.0f - 1.0f) * half.y, 1.0f};
    return Ray(transform()->position() + through * nearClipPlane_, through);
}

Ray Camera::ScreenPointToRay(Vector3 p) const { return ViewportPointToRay(ScreenToViewportPoint(p)); }

}  // namespace engine
