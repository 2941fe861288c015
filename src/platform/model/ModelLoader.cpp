/*
 * Turns the bytes of a glTF binary into nodes, meshes, skins and clips, mirrored in x on the way.
 * FromMemory parses into a temporary tinygltf model, then converts nodes first and animations
 * last, because clips name their targets by paths taken from the asset. Read unpacks an accessor
 * into floats and answers with an empty vector when it can't, so callers compare sizes to tell
 * what is present. The mirroring must reach positions, normals, rotations, triangle order and bind
 * matrices alike, or the parts would no longer fit together.
 */
#include "platform/model/ModelLoader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#include <tiny_gltf.h>
#pragma clang diagnostic pop

namespace engine {

namespace {

// Reads `components` numbers per element of an accessor as floats (normalised integers become 0..1).
std::vector<float> Read(const tinygltf::Model& model, int accessorIndex, int components)
{
    std::vector<float> out;
    if (accessorIndex < 0 || accessorIndex >= static_cast<int>(model.accessors.size())) return out;
    const tinygltf::Accessor& a = model.accessors[static_cast<size_t>(accessorIndex)];
    if (a.bufferView < 0) return out;
    const tinygltf::BufferView& view = model.bufferViews[static_cast<size_t>(a.bufferView)];
    const tinygltf::Buffer& buffer = model.buffers[static_cast<size_t>(view.buffer)];
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
    if (size <= 0) return out;
    // A stride of 0 means the elements are packed back to back: three floats give 12 bytes. An
    // interleaved buffer states its own, larger stride.
    const size_t stride = view.byteStride ? view.byteStride : static_cast<size_t>(size * components);
    const size_t start = view.byteOffset + a.byteOffset;
    // The last element needs its own bytes but not a whole stride after it. With a stride of 32,
    // three elements of three floats need 32 * 2 + 12 = 76 bytes past the start. The count is
    // tested first because count - 1 would wrap around at 0.
    if (a.count == 0 || start + stride * (a.count - 1) + static_cast<size_t>(size * components) > buffer.data.size())
        return out;
    out.reserve(a.count * static_cast<size_t>(components));
    for (size_t i = 0; i < a.count; ++i) {
        const unsigned char* p = buffer.data.data() + start + stride * i;
        for (int c = 0; c < components; ++c) {
            const unsigned char* q = p + c * size;
            float v = 0.0f;
            switch (a.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: std::memcpy(&v, q, 4); break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: v = a.normalized ? *q / 255.0f : *q; break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                std::uint16_t s;
                std::memcpy(&s, q, 2);
                v = a.normalized ? s / 65535.0f : s;
                break;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                std::uint32_t s;
                std::memcpy(&s, q, 4);
                v = static_cast<float>(s);
                break;
            }
            // A component type without a case, such as the signed ones, gives up the whole
            // accessor rather than returning part of it.
            default: return {};
            }
            out.push_back(v);
        }
    }
    return out;
}

// A mirror in x keeps the part of the rotation axis along x and reverses the turn about y and z. A
// quarter turn about y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707), the same turn the
// other way.
Quaternion Mirrored(double x, double y, double z, double w)
{
    return Quaternion{static_cast<float>(x), static_cast<float>(-y), static_cast<float>(-z), static_cast<float>(w)};
}

// Adds whole turns to bring the angle within 180 degrees of the previous one: -170 after 175 gives
// round(345 / 360) = 1 turn, so 190, and a blend moves 15 degrees instead of 345.
float Nearest(float value, float previous)
{
    return value + 360.0f * std::round((previous - value) / 360.0f);
}

// Of the two Euler triples of a rotation, the one closest to the previous key's, unwrapped towards it.
Vector3 ContinuousEuler(Quaternion q, const Vector3* previous)
{
    const Vector3 a = q.eulerAngles();
    const Vector3 b{180.0f - a.x, a.y + 180.0f, a.z + 180.0f};
    const Vector3 reference = previous ? *previous : Vector3{};
    auto unwrap = [&](Vector3 e) {
        return Vector3{Nearest(e.x, reference.x), Nearest(e.y, reference.y), Nearest(e.z, reference.z)};
    };
    const Vector3 ua = unwrap(a), ub = unwrap(b);
    auto distance = [&](Vector3 e) {
        return std::fabs(e.x - reference.x) + std::fabs(e.y - reference.y) + std::fabs(e.z - reference.z);
    };
    // After (89, 0, 0), a rotation read as (80, 180, 180) is 369 degrees away in sum, while its
    // other triple (100, 360, 360) unwraps to (100, 0, 0), 11 away, and is taken. A tie keeps the
    // triple from eulerAngles.
    return distance(ua) <= distance(ub) ? ua : ub;
}

ModelSurface SurfaceOf(const tinygltf::Model& model, int material)
{
    if (material < 0 || material >= static_cast<int>(model.materials.size())) return ModelSurface::Flat;
    const std::string& name = model.materials[static_cast<size_t>(material)].name;
    if (name == "Paint") return ModelSurface::Paint;
    if (name == "Glow") return ModelSurface::Glow;
    return ModelSurface::Flat;
}

// Joins the triangle primitives of one glTF mesh into a single vertex and index list, then
// measures its box. A false result, with the reason in error if the caller gave one, makes
// FromMemory refuse the whole file.
bool ReadMesh(const tinygltf::Model& model, const tinygltf::Mesh& source, ModelMesh& mesh, std::string* error)
{
    for (const tinygltf::Primitive& p : source.primitives) {
        if (p.mode != TINYGLTF_MODE_TRIANGLES) continue;
        auto attribute = [&](const char* name) {
            auto it = p.attributes.find(name);
            return it == p.attributes.end() ? -1 : it->second;
        };
        const std::vector<float> positions = Read(model, attribute("POSITION"), 3);
        const std::vector<float> normals = Read(model, attribute("NORMAL"), 3);
        const std::vector<float> colors = Read(model, attribute("COLOR_0"), 4);
        const std::vector<float> joints = Read(model, attribute("JOINTS_0"), 4);
        const size_t count = positions.size() / 3;
        if (count == 0 || normals.size() != positions.size()) {
            if (error) *error = "mesh " + source.name + " has no positions and normals";
            return false;
        }
        const float surface = static_cast<float>(SurfaceOf(model, p.material));
        // The primitive's indices count from its own first vertex, so they are shifted by what is
        // already in the mesh: after 24 vertices, index 0 becomes 24.
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        for (size_t i = 0; i < count; ++i) {
            ModelVertex v;
            v.position = {-positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2]};
            v.normal = {-normals[i * 3], normals[i * 3 + 1], normals[i * 3 + 2]};
            // Colours and joints are optional: when their count doesn't match the positions, the
            // vertex turns white or gets joint 0.
            v.color = colors.size() == count * 4
                          ? Color(colors[i * 4], colors[i * 4 + 1], colors[i * 4 + 2], colors[i * 4 + 3])
                          : Color::white();
            v.surface = surface;
            // The first of the four joint numbers is kept and the weights are not read, so a
            // vertex is tied to a single joint.
            v.joint = joints.size() == count * 4 ? joints[i * 4] : 0.0f;
            mesh.vertices.push_back(v);
        }
        std::vector<float> indices = p.indices >= 0 ? Read(model, p.indices, 1) : std::vector<float>();
        if (p.indices < 0)
            for (size_t i = 0; i < count; ++i) indices.push_back(static_cast<float>(i));
        // Mirroring turned every triangle over: its order is swapped back.
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            for (size_t k : {0u, 2u, 1u}) mesh.indices.push_back(base + static_cast<std::uint32_t>(indices[i + k]));
    }
    if (mesh.vertices.empty()) return true;
    mesh.boundsMin = mesh.boundsMax = mesh.vertices.front().position;
    for (const ModelVertex& v : mesh.vertices) {
        mesh.boundsMin = Vector3::Min(mesh.boundsMin, v.position);
        mesh.boundsMax = Vector3::Max(mesh.boundsMax, v.position);
    }
    return true;
}

// Collects the usable tracks first, because the clip is created with its final length and that
// depends on the last key of each track.
void ReadClip(const tinygltf::Model& model, const tinygltf::Animation& source, ModelAsset& asset)
{
    float length = 0.0f;
    bool loop = true;
    // The extras can lengthen a clip beyond its last key but not cut it shorter, because the key
    // times below raise the length with max.
    if (source.extras.Has("length")) length = static_cast<float>(source.extras.Get("length").GetNumberAsDouble());
    if (source.extras.Has("loop")) loop = source.extras.Get("loop").Get<bool>();
    struct Track {
        std::string path;
        bool rotation;
        std::vector<float> times, values;
    };
    std::vector<Track> tracks;
    for (const tinygltf::AnimationChannel& channel : source.channels) {
        const bool rotation = channel.target_path == "rotation";
        if (!rotation && channel.target_path != "translation") continue;
        if (channel.sampler < 0 || channel.sampler >= static_cast<int>(source.samplers.size())) continue;
        const tinygltf::AnimationSampler& sampler = source.samplers[static_cast<size_t>(channel.sampler)];
        Track track{asset.PathOf(channel.target_node), rotation, Read(model, sampler.input, 1),
                    Read(model, sampler.output, rotation ? 4 : 3)};
        // Needs one value per key time. Cubic spline samplers store three per key, so their
        // channels are dropped here.
        if (track.times.empty() || track.values.size() != track.times.size() * (rotation ? 4 : 3)) continue;
        length = std::max(length, track.times.back());
        tracks.push_back(std::move(track));
    }
    auto clip = AnimationClip::Create(source.name, length, loop);
    for (const Track& t : tracks) {
        std::vector<std::pair<float, Vector3>> keys;
        for (size_t i = 0; i < t.times.size(); ++i) {
            const float* v = &t.values[i * (t.rotation ? 4 : 3)];
            if (t.rotation) {
                // The pointer goes into keys itself; ContinuousEuler is done with it before
                // emplace_back can move the elements.
                const Vector3* previous = keys.empty() ? nullptr : &keys.back().second;
                keys.emplace_back(t.times[i], ContinuousEuler(Mirrored(v[0], v[1], v[2], v[3]), previous));
            } else {
                keys.emplace_back(t.times[i], Vector3{-v[0], v[1], v[2]});
            }
        }
        if (t.rotation)
            clip->SetLocalEulerKeys(t.path, keys);
        else
            clip->SetLocalPositionKeys(t.path, keys);
    }
    asset.clips.push_back(std::move(clip));
}

}  // namespace

std::shared_ptr<const ModelAsset> ModelLoader::FromMemory(std::string_view bytes, const std::string& name,
                                                          std::string* error)
{
    tinygltf::TinyGLTF reader;
    tinygltf::Model model;
    std::string err, warn;
    const bool ok = reader.LoadBinaryFromMemory(&model, &err, &warn, reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<unsigned>(bytes.size()));
    if (!ok) {
        if (error) *error = err.empty() ? "not a glTF binary file" : err;
        return nullptr;
    }
    auto asset = std::make_shared<ModelAsset>();
    asset->name = name;
    for (const tinygltf::Node& n : model.nodes) {
        ModelNode node;
        node.name = n.name;
        node.mesh = n.mesh;
        node.skin = n.skin;
        if (n.translation.size() == 3)
            node.position = {static_cast<float>(-n.translation[0]), static_cast<float>(n.translation[1]),
                             static_cast<float>(n.translation[2])};
        if (n.rotation.size() == 4) node.rotation = Mirrored(n.rotation[0], n.rotation[1], n.rotation[2], n.rotation[3]);
        if (n.scale.size() == 3)
            node.scale = {static_cast<float>(n.scale[0]), static_cast<float>(n.scale[1]), static_cast<float>(n.scale[2])};
        asset->nodes.push_back(std::move(node));
    }
    // A second pass, because a child may come later in the list than its parent and glTF stores
    // the link from the parent's side.
    for (size_t i = 0; i < model.nodes.size(); ++i)
        for (int child : model.nodes[i].children)
            if (child >= 0 && child < static_cast<int>(asset->nodes.size()))
                asset->nodes[static_cast<size_t>(child)].parent = static_cast<int>(i);
    for (const tinygltf::Mesh& m : model.meshes) {
        ModelMesh mesh;
        if (!ReadMesh(model, m, mesh, error)) return nullptr;
        asset->meshes.push_back(std::move(mesh));
    }
    for (const tinygltf::Skin& s : model.skins) {
        ModelSkin skin;
        skin.joints = s.joints;
        const std::vector<float> matrices = Read(model, s.inverseBindMatrices, 16);
        for (size_t j = 0; j < s.joints.size(); ++j) {
            // Starts as the identity, which stays when the matrices are missing or their number
            // doesn't match the joints. Entries are stored column by column, so the mirroring
            // below changes the sign of entry 12 (column 3, row 0), the shift along x, while entry
            // 0, in both the row and the column of x, would change twice and stays.
            std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
            if (matrices.size() == s.joints.size() * 16)
                for (int k = 0; k < 16; ++k) m[static_cast<size_t>(k)] = matrices[j * 16 + static_cast<size_t>(k)];
            // Mirrored on both sides: the entries that mix x with another axis change sign.
            for (int column = 0; column < 4; ++column)
                for (int row = 0; row < 4; ++row)
                    if ((row == 0) != (column == 0)) m[static_cast<size_t>(column * 4 + row)] *= -1.0f;
            skin.inverseBind.push_back(m);
        }
        asset->skins.push_back(std::move(skin));
    }
    for (const tinygltf::Animation& a : model.animations) ReadClip(model, a, *asset);
    return asset;
}

}  // namespace engine
