#pragma once
// A rotation. Euler angles are degrees applied z, then x, then y, the
// convention the game's authored rotations use.
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {}; }

    static Quaternion AngleAxis(float degrees, Vector3 axis)
    {
        Vector3 n = axis.normalized();
        float s, c;
        SinCos(degrees * Mathf::Deg2Rad * 0.5f, s, c);
        return {n.x * s, n.y * s, n.z * s, c};
    }
    // The product AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward),
    // written out: it runs for every Rotate, once per object and frame, and
    // most of those turn about one axis only, so an axis without a turn costs
    // no sine and each one with a turn costs one call for both.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg)
    {
        auto half = [](float deg, float& s, float& c) {
            if (deg == 0.0f) {
                s = 0.0f;
                c = 1.0f;
                return;
            }
            SinCos(deg * Mathf::Deg2Rad * 0.5f, s, c);
        };
        float sx, cx, sy, cy, sz, cz;
        half(xDeg, sx, cx);
        half(yDeg, sy, cy);
        half(zDeg, sz, cz);
        return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
                cy * cx * cz + sy * sx * sz};
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }

    // Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const
    {
        Quaternion q = normalized();
        float m12 = 2.0f * (q.y * q.z - q.w * q.x);
        float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
        float ex = std::asin(sx);
        float ey, ez;
        if (std::fabs(sx) < 0.9999f) {
            ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
            ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
        } else {
            ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
            ez = 0.0f;
        }
        return {Wrap(ex * Mathf::Rad2Deg), Wrap(ey * Mathf::Rad2Deg), Wrap(ez * Mathf::Rad2Deg)};
    }

    Quaternion normalized() const
    {
        float m = std::sqrt(x * x + y * y + z * z + w * w);
        return m > 1e-9f ? Quaternion{x / m, y / m, z / m, w / m} : Quaternion{};
    }
    // The product of unit quaternions is unit up to rounding, which grows
    // slowly as turns pile up on one rotation. It is let grow to a bound far
    // below what shows and only then taken out, so a turn costs no square
    // root and no division.
    Quaternion keptUnit() const
    {
        float drift = x * x + y * y + z * z + w * w - 1.0f;
        return std::fabs(drift) > kUnitDrift ? normalized() : *this;
    }
    static constexpr float kUnitDrift = 4e-6f;  // of the squared length: 2e-6 of the length
    static Quaternion Inverse(Quaternion q)
    {
        float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
        if (n < 1e-12f) return {};
        return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
    }
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b)
    {
        float d = std::fabs(Dot(a.normalized(), b.normalized()));
        return d > 0.999999f ? 0.0f : 2.0f * std::acos(Mathf::Clamp(d, 0.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t)
    {
        float d = Dot(a, b);
        if (d < 0.0f) {
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        if (d > 0.9995f) {
            return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                              a.w + (b.w - a.w) * t}.normalized();
        }
        float th = std::acos(d);
        float s = std::sin(th);
        float wa = std::sin((1.0f - t) * th) / s, wb = std::sin(t * th) / s;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }
    static Quaternion Lerp(Quaternion a, Quaternion b, float t)
    {
        t = Mathf::Clamp01(t);
        if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .normalized();
    }
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees)
    {
        float angle = Angle(from, to);
        if (angle < 1e-4f) return to;
        return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegrees / angle));
    }
    static Quaternion FromToRotation(Vector3 from, Vector3 to)
    {
        Vector3 a = from.normalized(), b = to.normalized();
        float d = Vector3::Dot(a, b);
        if (d < -0.999999f) {
            Vector3 axis = Vector3::Cross(Vector3::right(), a);
            if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
            return AngleAxis(180.0f, axis);
        }
        Vector3 c = Vector3::Cross(a, b);
        return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
    }
    // Rotation whose forward is `forward` and whose up is as close to `up` as possible.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up())
    {
        Vector3 f = forward.normalized();
        if (f.sqrMagnitude() < 1e-10f) return {};
        Vector3 r = Vector3::Cross(up, f).normalized();
        if (r.sqrMagnitude() < 1e-10f) r = Vector3::Cross(Vector3::forward(), f).normalized();
        if (r.sqrMagnitude() < 1e-10f) r = Vector3::right();
        Vector3 u = Vector3::Cross(f, r);
        // Columns r, u, f form the rotation matrix.
        float m00 = r.x, m01 = u.x, m02 = f.x;
        float m10 = r.y, m11 = u.y, m12 = f.y;
        float m20 = r.z, m21 = u.z, m22 = f.z;
        float tr = m00 + m11 + m22;
        Quaternion q;
        if (tr > 0.0f) {
            float s = std::sqrt(tr + 1.0f) * 2.0f;
            q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
        } else if (m00 > m11 && m00 > m22) {
            float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
            q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
        } else if (m11 > m22) {
            float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
            q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
        } else {
            float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
            q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
        }
        return q.normalized();
    }

    constexpr Quaternion operator*(Quaternion o) const
    {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    constexpr Vector3 operator*(Vector3 v) const
    {
        // v' = v + 2w(q×v) + 2q×(q×v)
        Vector3 q{x, y, z};
        Vector3 t = Vector3::Cross(q, v) * 2.0f;
        return v + t * w + Vector3::Cross(q, t);
    }
    bool operator==(const Quaternion& o) const { return std::fabs(Dot(*this, o)) > 1.0f - 1e-6f; }

private:
    // The sine and cosine of one angle in one call; the same values as
    // std::sin and std::cos give one at a time.
    static void SinCos(float radians, float& s, float& c) { ::sincosf(radians, &s, &c); }
    static float Wrap(float deg)
    {
        float r = std::fmod(deg, 360.0f);
        if (r < 0.0f) r += 360.0f;
        if (r >= 360.0f - 1e-4f) r = 0.0f;
        return r;
    }
};

}  // namespace engine
