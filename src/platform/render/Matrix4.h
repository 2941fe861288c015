#pragma once
// A 4×4 matrix for the renderer, column-major as OpenGL takes it. The world
// is left-handed (x right, y up, z forward), and so is the camera's view:
// the projection maps the camera's forward into the screen.
#include <array>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace engine {

struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int column) { return m[column * 4 + row]; }
    float at(int row, int column) const { return m[column * 4 + row]; }
    const float* data() const { return m.data(); }

    static Matrix4 Identity() { return {}; }
    static Matrix4 Translation(Vector3 t);
    static Matrix4 Rotation(Quaternion q);
    static Matrix4 Scale(Vector3 s);
    // Translation * rotation * scale.
    static Matrix4 TRS(Vector3 t, Quaternion q, Vector3 s);
    // The camera's view: the inverse of its pose (no scale).
    static Matrix4 View(Vector3 position, Quaternion rotation);
    // Vertical field of view in degrees; depth maps near..far to -1..1.
    static Matrix4 Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane);
    // Half the view's height in world units.
    static Matrix4 Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane);

    Matrix4 operator*(const Matrix4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;      // with the perspective divide
    Vector3 MultiplyDirection(Vector3 d) const;  // rotation and scale only
    // General inverse; the identity for a singular matrix.
    Matrix4 Inverse() const;
};

}  // namespace engine
