#pragma once
// The six planes around what a view-projection matrix puts on screen. Shapes
// and models wholly outside are left out of the frame before they cost the
// driver any vertex work; the test is by bounding sphere, so it never leaves
// out anything that shows.
#include <array>

#include "platform/core/Vector3.h"
#include "platform/render/Matrix4.h"

namespace engine {

class ViewFrustum {
public:
    explicit ViewFrustum(const Matrix4& viewProjection);
    // Whether any part of the sphere can lie inside (near and far included).
    bool Sees(Vector3 centre, float radius) const;

private:
    struct Plane {
        Vector3 normal;  // unit, pointing inside
        float offset;
    };
    std::array<Plane, 6> planes_;
};

}  // namespace engine
