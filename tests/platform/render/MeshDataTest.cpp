/*
 * Runs one set of geometric checks over the built-in meshes, each supplied as a factory in a
 * parameter table. A mesh must consist of whole triangles, fill the unit box around the origin,
 * keep its texture coordinates within 0..1, and have winding and normals that agree. A flag in the
 * table switches the expectations between solids and the flat plane.
 */
#include "platform/render/MeshData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using engine::MeshData;
using engine::Vector3;

struct MeshCase {
    const char* name;
    std::function<MeshData()> make;
    // True for a solid spanning y from -0.5 to 0.5; false for a sheet at y = 0 that faces up.
    bool closed;
};
// gtest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const MeshCase& c, std::ostream* os) { *os << c.name; }

class UnitMesh : public ::testing::TestWithParam<MeshCase> {};

TEST_P(UnitMesh, FacesPointOutwardAndFitTheUnitBox)
{
    const MeshData mesh = GetParam().make();
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    // Starts inside out, so the first vertex replaces both bounds.
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const auto& v : mesh.vertices) {
        lo = Vector3::Min(lo, v.position);
        hi = Vector3::Max(hi, v.position);
        EXPECT_NEAR(v.normal.magnitude(), 1.0f, 1e-4f);
        EXPECT_GE(v.uv.x, 0.0f);
        EXPECT_LE(v.uv.x, 1.0f);
        EXPECT_GE(v.uv.y, 0.0f);
        EXPECT_LE(v.uv.y, 1.0f);
    }
    EXPECT_NEAR(lo.x, -0.5f, 1e-4f);
    EXPECT_NEAR(hi.x, 0.5f, 1e-4f);
    EXPECT_NEAR(lo.z, -0.5f, 1e-4f);
    EXPECT_NEAR(hi.z, 0.5f, 1e-4f);
    EXPECT_NEAR(lo.y, GetParam().closed ? -0.5f : 0.0f, 1e-4f);
    EXPECT_NEAR(hi.y, GetParam().closed ? 0.5f : 0.0f, 1e-4f);

    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto& a = mesh.vertices[mesh.indices[i]];
        const auto& b = mesh.vertices[mesh.indices[i + 1]];
        const auto& c = mesh.vertices[mesh.indices[i + 2]];
        // The cross product points to the side from which the corners run counter-clockwise in a
        // right-handed reading. For a convex solid around the origin, the triangle's centroid
        // gives the outward direction to compare it with.
        Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
        // The cross product is twice the triangle's area long, so this drops triangles whose
        // doubled area is below 1e-6; their direction is mere rounding noise.
        if (face.sqrMagnitude() < 1e-12f) continue;  // the slivers at a sphere's poles
        Vector3 outward = GetParam().closed ? (a.position + b.position + c.position) / 3.0f : Vector3::up();
        EXPECT_GT(Vector3::Dot(face, outward), 0.0f) << "triangle " << i / 3 << " winds inwards";
        // Shading normals agree with the face they belong to.
        EXPECT_GT(Vector3::Dot(face, a.normal), 0.0f) << "triangle " << i / 3;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, UnitMesh,
                         ::testing::Values(MeshCase{"Box", [] { return MeshData::Box(); }, true},
                                           MeshCase{"Sphere", [] { return MeshData::Sphere(); }, true},
                                           MeshCase{"CoarseSphere", [] { return MeshData::Sphere(8, 4); }, true},
                                           MeshCase{"Cylinder", [] { return MeshData::Cylinder(); }, true},
                                           MeshCase{"Plane", [] { return MeshData::Plane(); }, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UnitMesh, SphereVerticesLieOnTheSphere)
{
    // Binding the loop to the vertices member keeps the temporary mesh alive until the loop ends.
    for (const auto& v : MeshData::Sphere().vertices) EXPECT_NEAR(v.position.magnitude(), 0.5f, 1e-4f);
}

}  // namespace
