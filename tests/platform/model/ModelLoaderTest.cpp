// The glTF reader on small files built here: the mirror into the engine's
// left-handed axes (positions, normals, winding, rotations, bind matrices),
// rotation keys turned into Euler keys that stay continuous, and files that
// are broken or lack what a mesh needs refused with a reason.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/model/ModelLoader.h"

using namespace engine;

namespace {

// A glTF binary file: the JSON chunk and the binary chunk, each padded to four bytes.
std::string Glb(std::string json, const std::vector<float>& floats)
{
    while (json.size() % 4) json += ' ';
    std::string bin(floats.size() * 4, '\0');
    if (!floats.empty()) std::memcpy(bin.data(), floats.data(), bin.size());
    auto u32 = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    const auto total = static_cast<std::uint32_t>(12 + 8 + json.size() + (bin.empty() ? 0 : 8 + bin.size()));
    std::string out = u32(0x46546C67) + u32(2) + u32(total) + u32(static_cast<std::uint32_t>(json.size())) + u32(0x4E4F534A) + json;
    if (!bin.empty()) out += u32(static_cast<std::uint32_t>(bin.size())) + u32(0x004E4942) + bin;
    return out;
}

// One triangle facing +z in glTF's axes (counter-clockwise seen from +z),
// on a node at (1, 2, 3) turned 90 degrees about y, with a clip turning the
// node about y from 170 to 190 degrees (the second key written as -170).
std::vector<float> TriangleData()
{
    const float s170 = 0.9961947f, c170 = 0.0871557f;  // sin and cos of 85 degrees: half of 170
    return {
        0, 0, 0, 1, 0, 0, 0, 1, 0,  // positions (0..35)
        0, 0, 1, 0, 0, 1, 0, 0, 1,  // normals (36..71)
        0, 1,                       // key times (72..79)
        0, s170, 0, c170,           // keys: 170 about y ...
        0, -s170, 0, c170,          // ... and -170, the same turn 20 degrees on (80..111)
    };
}

std::string TriangleJson(const std::string& attributes, int positionsCount = 3)
{
    return R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],
"nodes":[{"name":"Panel","mesh":0,"translation":[1,2,3],"rotation":[0,0.70710678,0,0.70710678]}],
"meshes":[{"name":"Panel","primitives":[{"attributes":)" +
           attributes + R"(,"mode":4}]}],
"animations":[{"name":"Turn","samplers":[{"input":2,"output":3,"interpolation":"LINEAR"}],
"channels":[{"sampler":0,"target":{"node":0,"path":"rotation"}}],"extras":{"length":1.5,"loop":false}}],
"buffers":[{"byteLength":112}],
"bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":36},
{"buffer":0,"byteOffset":72,"byteLength":8},{"buffer":0,"byteOffset":80,"byteLength":32}],
"accessors":[{"bufferView":0,"componentType":5126,"count":)" +
           std::to_string(positionsCount) + R"(,"type":"VEC3","min":[0,0,0],"max":[1,1,0]},
{"bufferView":1,"componentType":5126,"count":3,"type":"VEC3"},
{"bufferView":2,"componentType":5126,"count":2,"type":"SCALAR","min":[0],"max":[1]},
{"bufferView":3,"componentType":5126,"count":2,"type":"VEC4"}]})";
}

std::shared_ptr<const ModelAsset> Load(const std::string& bytes, std::string* error)
{
    return ModelLoader::FromMemory(bytes, "test.glb", error);
}

}  // namespace

TEST(ModelLoader, MirrorsTheFileIntoTheEnginesAxesAndKeepsFacesOutward)
{
    std::string error;
    auto asset = Load(Glb(TriangleJson(R"({"POSITION":0,"NORMAL":1})"), TriangleData()), &error);
    ASSERT_TRUE(asset) << error;
    ASSERT_EQ(asset->nodes.size(), 1u);
    const ModelNode& node = asset->nodes[0];
    EXPECT_EQ(node.name, "Panel");
    EXPECT_EQ(node.position, Vector3(-1, 2, 3));
    // A quarter turn about y one way in the file is a quarter turn the other way here.
    EXPECT_LT(Quaternion::Angle(node.rotation, Quaternion::Euler(0, -90, 0)), 0.01f);

    const ModelMesh* mesh = asset->MeshOf("Panel");
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->indices.size(), 3u);
    const Vector3 a = mesh->vertices[mesh->indices[0]].position, b = mesh->vertices[mesh->indices[1]].position,
                  c = mesh->vertices[mesh->indices[2]].position;
    EXPECT_EQ(mesh->vertices[1].position, Vector3(-1, 0, 0));
    const Vector3 n = mesh->vertices[0].normal;
    EXPECT_EQ(n, Vector3(0, 0, 1));
    EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), n), 0.0f) << "the winding still agrees with the normal";
    EXPECT_EQ(mesh->boundsMin, Vector3(-1, 0, 0));
    EXPECT_EQ(mesh->boundsMax, Vector3(0, 1, 0));
    EXPECT_EQ(mesh->vertices[0].color, Color::white()) << "no colours: white";
}

TEST(ModelLoader, RotationKeysBecomeContinuousEulerKeysWithTheClipsLengthAndLoop)
{
    std::string error;
    auto asset = Load(Glb(TriangleJson(R"({"POSITION":0,"NORMAL":1})"), TriangleData()), &error);
    ASSERT_TRUE(asset) << error;
    auto clip = asset->Clip("Turn");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 1.5f);
    EXPECT_FALSE(clip->isLooping());
    const ClipCurve* yaw = nullptr;
    for (const ClipCurve& curve : clip->curves())
        if (curve.path == "Panel" && curve.property == ClipProperty::LocalEulerY) yaw = &curve;
    ASSERT_TRUE(yaw);
    const float start = yaw->curve.Evaluate(0.0f), end = yaw->curve.Evaluate(1.0f);
    // Mirrored: 170 then 190 about y read as -170 then -190, never a swing the long way round.
    EXPECT_NEAR(std::fmod(start + 720.0f, 360.0f), 190.0f, 0.05f);
    EXPECT_NEAR(end - start, -20.0f, 0.05f);
    EXPECT_NEAR(yaw->curve.Evaluate(0.5f) - start, -10.0f, 0.05f);
}

TEST(ModelLoader, RefusesFilesItCannotUseWithAReason)
{
    const std::string good = Glb(TriangleJson(R"({"POSITION":0,"NORMAL":1})"), TriangleData());
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"not a model", "hello, this is text and no glTF binary file"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"a mesh without normals", Glb(TriangleJson(R"({"POSITION":0})"), TriangleData())},
        {"positions past the buffer's end", Glb(TriangleJson(R"({"POSITION":0,"NORMAL":1})", 40), TriangleData())},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Load(c.bytes, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}
