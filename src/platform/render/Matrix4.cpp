/*
 * Builds, combines and inverts 4 by 4 transforms for column vectors: translation sits in column 3,
 * and in a product the right-hand matrix acts first, so a point goes through projection * view *
 * model. The camera looks along +z, and both projections take the near plane to depth -1 and the
 * far plane to 1. Apart from Perspective, the builders write only the entries they change and rely
 * on a new Matrix4 being the identity.
 */
#include "platform/render/Matrix4.h"

#include <cmath>

#include "platform/core/Mathf.h"

namespace engine {

Matrix4 Matrix4::Translation(Vector3 t)
{
    Matrix4 r;
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

Matrix4 Matrix4::Rotation(Quaternion q)
{
    // The formula below holds for unit quaternions only; another length would distort the result.
    // For 90 degrees about z, zz and wz are both 0.5, so column 0 becomes (0, 1, 0) and x turns
    // into y.
    q = q.normalized();
    Matrix4 r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r.at(0, 0) = 1 - 2 * (yy + zz);
    r.at(0, 1) = 2 * (xy - wz);
    r.at(0, 2) = 2 * (xz + wy);
    r.at(1, 0) = 2 * (xy + wz);
    r.at(1, 1) = 1 - 2 * (xx + zz);
    r.at(1, 2) = 2 * (yz - wx);
    r.at(2, 0) = 2 * (xz - wy);
    r.at(2, 1) = 2 * (yz + wx);
    r.at(2, 2) = 1 - 2 * (xx + yy);
    return r;
}

Matrix4 Matrix4::Scale(Vector3 s)
{
    Matrix4 r;
    r.at(0, 0) = s.x;
    r.at(1, 1) = s.y;
    r.at(2, 2) = s.z;
    return r;
}

// Equals Translation(t) * Rotation(q) * Scale(s) without the two products: each rotation column is
// multiplied by its own axis' factor. A point is therefore scaled, then turned, then moved.
Matrix4 Matrix4::TRS(Vector3 t, Quaternion q, Vector3 s)
{
    Matrix4 r = Rotation(q);
    for (int row = 0; row < 3; ++row) {
        r.at(row, 0) *= s.x;
        r.at(row, 1) *= s.y;
        r.at(row, 2) *= s.z;
    }
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

// The inverse of the camera's placement, undoing the move first and the turn second. For an
// unturned camera at (0, 0, -10) the world's origin lands at (0, 0, 10), ten units ahead.
Matrix4 Matrix4::View(Vector3 position, Quaternion rotation)
{
    Matrix4 inverseRotation = Rotation(Quaternion::Inverse(rotation));
    return inverseRotation * Translation(-position);
}

Matrix4 Matrix4::Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane)
{
    // The angle is the full vertical one: at 90 degrees f is 1, and a point as high as it is far
    // lands on the top edge. The aspect is width over height; it must not be zero, nor may the two
    // planes be equal, as both are divided by.
    float f = 1.0f / std::tan(fovDegrees * 0.5f * Mathf::Deg2Rad);
    Matrix4 r;
    // The identity's 1 at (3, 3) has to go, or w would come out as z + 1.
    r.m.fill(0.0f);
    r.at(0, 0) = f / aspect;
    r.at(1, 1) = f;
    // With planes at 1 and 3 these two entries are 2 and -3: z = 1 gives -1 over w 1, and z = 3
    // gives 3 over w 3, which is 1.
    r.at(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
    r.at(2, 3) = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
    // Copies the view depth into w, so the later divide makes distant things smaller.
    r.at(3, 2) = 1.0f;
    return r;
}

Matrix4 Matrix4::Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane)
{
    Matrix4 r;
    r.at(0, 0) = 1.0f / (halfHeight * aspect);
    r.at(1, 1) = 1.0f / halfHeight;
    // w stays 1 here, so depth is linear: planes at 1 and 3 give z - 2, which runs from -1 to 1.
    r.at(2, 2) = 2.0f / (farPlane - nearPlane);
    r.at(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return r;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const
{
    Matrix4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, col);
            r.at(row, col) = s;
        }
    return r;
}

Vector3 Matrix4::MultiplyPoint(Vector3 p) const
{
    float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
    float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
    float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
    float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    if (std::fabs(w) < 1e-12f) w = 1e-12f;
    return {x / w, y / w, z / w};
}

// Leaves out column 3 and the divide, so translation has no effect. Under uneven scale a surface
// normal needs the inverse transpose instead.
Vector3 Matrix4::MultiplyDirection(Vector3 d) const
{
    return {at(0, 0) * d.x + at(0, 1) * d.y + at(0, 2) * d.z, at(1, 0) * d.x + at(1, 1) * d.y + at(1, 2) * d.z,
            at(2, 0) * d.x + at(2, 1) * d.y + at(2, 2) * d.z};
}

Matrix4 Matrix4::Inverse() const
{
    // Cofactor expansion over the column-major array.
    const float* a = m.data();
    std::array<float, 16> inv{};
    // These sums are not the inverse yet, as each still lacks the division by the determinant.
    // Inverting a transpose gives the transpose of the inverse, so the same index pattern serves
    // row-major and column-major storage.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first column, reusing four cofactors already worked out.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // A matrix that flattens space has no inverse and gives the identity, with no sign to the
    // caller. So does a very small one: a uniform scale of 1e-7 has determinant 1e-21, below the
    // limit.
    if (std::fabs(det) < 1e-20f) return Identity();
    Matrix4 r;
    for (int i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
    return r;
}

}  // namespace engine
