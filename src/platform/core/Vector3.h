/*
 * Float vector arithmetic for points, directions and scales, passed and returned by value.
 * Normalize and the compound operators change the vector in place; the other operations leave
 * their operands alone. Helpers that divide by a length guard against a tiny or zero one and
 * return a defined result, whereas operator/ divides unguarded.
 */
#pragma once
// A 3D vector. World axes: x right, y up, z forward.
#include <algorithm>
#include <cmath>

namespace engine {

// Transform compares these bytewise to detect a move, so an added member or padding would take
// part in that test.
struct Vector3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root when comparing lengths; the limit must then be squared too, as 1e-10
    // stands for a length of 1e-5.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const
    {
        float m = magnitude();
        // A length of 1e-5 or less gives the zero vector, so callers cannot count on a unit
        // result.
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    void Normalize() { *this = normalized(); }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    // Approximate equality, as game code compares positions.
    bool operator==(const Vector3& o) const { return (*this - o).sqrMagnitude() < 1e-10f; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters: Cross(right, up) is forward, and Cross(up, right) is back.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // t is held to 0..1, so the result stays between a and b; LerpUnclamped extrapolates.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f)); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta)
    {
        Vector3 d = target - current;
        float m = d.magnitude();
        // Returning the target itself lands on it exactly: from 0 to 10 in steps of 3 gives 3, 6,
        // 9, 10. A negative maxDelta moves away from the target.
        if (m <= maxDelta || m < 1e-6f) return target;
        return current + d / m * maxDelta;
    }
    static Vector3 Project(Vector3 v, Vector3 onNormal)
    {
        float sq = onNormal.sqrMagnitude();
        // Dividing by the squared length means onNormal need not be unit: (2,3,0) onto (0,2,0) is
        // 6 / 4 = 1.5 times it, (0,3,0). A near-zero normal gives zero, so ProjectOnPlane then
        // returns v unchanged.
        return sq < 1e-12f ? Vector3{} : onNormal * (Dot(v, onNormal) / sq);
    }
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    static float Angle(Vector3 from, Vector3 to)
    {
        float d = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (d < 1e-15f) return 0.0f;
        // Rounding can push the cosine just past 1, where acos would give NaN.
        float c = std::clamp(Dot(from, to) / d, -1.0f, 1.0f);
        // Converted to degrees, from 0 to 180; the order of the arguments does not show in the
        // result.
        return std::acos(c) * 57.29577951308232f;
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength)
    {
        float m = v.magnitude();
        // With a limit of 2.5, (3,4,0) of length 5 is halved to (1.5,2,0); shorter vectors are not
        // stretched. The m > 0 test prevents a division by zero when the limit is negative.
        return m > maxLength && m > 0 ? v * (maxLength / m) : v;
    }
    static Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
    static Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
};

inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace engine
