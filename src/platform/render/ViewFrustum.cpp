#include "platform/render/ViewFrustum.h"

#include <cmath>

namespace engine {

ViewFrustum::ViewFrustum(const Matrix4& m)
{
    // A point is on screen when −w ≤ x, y, z ≤ w in clip space: each bound is
    // the fourth row of the matrix plus or minus one of the first three.
    int next = 0;
    for (int row = 0; row < 3; ++row) {
        for (float sign : {1.0f, -1.0f}) {
            float p[4];
            for (int c = 0; c < 4; ++c) p[c] = m.at(3, c) + sign * m.at(row, c);
            const float length = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
            const float scale = length > 1e-12f ? 1.0f / length : 0.0f;
            planes_[next++] = {{p[0] * scale, p[1] * scale, p[2] * scale}, p[3] * scale};
        }
    }
}

bool ViewFrustum::Sees(Vector3 centre, float radius) const
{
    for (const Plane& plane : planes_)
        if (Vector3::Dot(plane.normal, centre) + plane.offset < -radius) return false;
    return true;
}

}  // namespace engine
