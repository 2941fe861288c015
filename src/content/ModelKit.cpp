/*
 * Turns nodes of model files into scene objects: single pieces, skinned bodies, vehicles with
 * wheels, and animation clips. Attach is the base: Body and Vehicle call it directly, and Paving
 * reaches it through Model. Joint, PosedJoint and SpeakingHead read the model from the renderer on
 * the body's object, so that renderer must be attached first. A missing model is tolerated:
 * Vehicle gives no wheels, Joint gives null, PosedJoint gives the origin and Clip gives an empty
 * clip.
 */
#include "content/ModelKit.h"

#include <vector>

#include "platform/core/Engine.h"
#include "platform/model/ModelLibrary.h"
#include "platform/model/ModelRig.h"

namespace content {

using namespace engine;

namespace {

// Asked of the current engine on every call rather than stored, so no reference is kept past the
// engine's life.
ModelLibrary& Library() { return Engine::current().GetSystem<ModelLibrary>(); }

}  // namespace

ModelRenderer* ModelKit::Attach(GameObject* go, const std::string& file, const std::string& node, Color paint)
{
    auto* renderer = go->AddComponent<ModelRenderer>();
    renderer->Set(file, node);
    renderer->set_sharedMaterial(MakeMaterial(go->name, paint));
    return renderer;
}

GameObject* ModelKit::Model(const std::string& name, Transform* parent, const std::string& file, const std::string& node,
                            Vector3 localPosition, float yawDegrees, Color paint)
{
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->set_localPosition(localPosition);
    if (yawDegrees != 0.0f) go->transform()->set_localRotation(Quaternion::Euler(0, yawDegrees, 0));
    Attach(go, file, node, paint);
    return go;
}

GameObject* ModelKit::Paving(const std::string& name, Transform* parent, const std::string& file, const std::string& node,
                             Vector3 localPosition)
{
    GameObject* go = Model(name, parent, file, node, localPosition);
    // Model has just attached the renderer, so the lookup cannot come back null here.
    go->GetComponent<ModelRenderer>()->castShadows = false;
    return go;
}

ModelRenderer* ModelKit::Body(GameObject* go, const std::string& file)
{
    ModelRenderer* renderer = Attach(go, file, "Body");
    // The joints are made before the skeleton is set to their root. If the file has no asset there
    // are no joints, but the renderer is still returned.
    if (const ModelAsset* asset = renderer->asset()) ModelRig::Build(*asset, go->transform());
    renderer->skeleton = go->transform();
    return renderer;
}

std::vector<Transform*> ModelKit::Vehicle(GameObject* go, const std::string& file, Color paint)
{
    std::vector<Transform*> wheels;
    const ModelAsset* asset = Attach(go, file, "Body", paint)->asset();
    if (!asset) return wheels;
    for (const char* mount : kWheelMounts) {
        const int node = asset->FindNode(mount);
        // A mount the file lacks is skipped, so the result can hold fewer than four wheels and an
        // index in it need not match kWheelMounts.
        if (node < 0) continue;
        GameObject* wheel = GameObject::Create(mount, go->transform());
        wheel->transform()->set_localPosition(asset->nodes[static_cast<size_t>(node)].position);
        Attach(wheel, file, "Wheel");
        wheels.push_back(wheel->transform());
    }
    return wheels;
}

Transform* ModelKit::Joint(GameObject* body, const std::string& joint)
{
    auto* renderer = body->GetComponent<ModelRenderer>();
    const ModelAsset* asset = renderer ? renderer->asset() : nullptr;
    const int node = asset ? asset->FindNode(joint) : -1;
    // Joints are nested as in the file, so the search uses the node's whole path rather than its
    // bare name.
    return node < 0 ? nullptr : body->transform()->Find(asset->PathOf(node));
}

Vector3 ModelKit::PosedJoint(GameObject* body, const std::string& clip, const std::string& joint)
{
    auto* renderer = body->GetComponent<ModelRenderer>();
    const ModelAsset* asset = renderer ? renderer->asset() : nullptr;
    if (!asset) return {};
    const auto pose = asset->Clip(clip);
    // The keyed value of one property at the clip's start, or `rest`.
    auto keyed = [&pose](const std::string& path, ClipProperty property, float rest) {
        if (pose)
            for (const ClipCurve& curve : pose->curves())
                if (curve.path == path && curve.property == property) return curve.curve.Evaluate(0.0f);
        return rest;
    };
    std::vector<int> chain;
    // Walks from the joint up through its parents, putting each in front, so the chain runs from
    // root to joint. An unknown joint leaves it empty and the result is the origin.
    for (int n = asset->FindNode(joint); n >= 0; n = asset->nodes[static_cast<size_t>(n)].parent) chain.insert(chain.begin(), n);
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    for (int n : chain) {
        const ModelNode& node = asset->nodes[static_cast<size_t>(n)];
        const std::string path = asset->PathOf(n);
        // Each axis falls back to rest by itself: a clip that keys only Y leaves X and Z at the
        // file's values.
        const Vector3 restEuler = node.rotation.eulerAngles();
        const Vector3 local{keyed(path, ClipProperty::LocalPositionX, node.position.x),
                            keyed(path, ClipProperty::LocalPositionY, node.position.y),
                            keyed(path, ClipProperty::LocalPositionZ, node.position.z)};
        const Vector3 euler{keyed(path, ClipProperty::LocalEulerX, restEuler.x), keyed(path, ClipProperty::LocalEulerY, restEuler.y),
                            keyed(path, ClipProperty::LocalEulerZ, restEuler.z)};
        // The offset is in the parent's frame, so it must be turned by the rotation gathered so
        // far, before this node's own rotation is added. With no turns, a parent at height 1 and a
        // child offset of 0.5 give 1.5.
        position = position + rotation * local;
        rotation = rotation * Quaternion::Euler(euler.x, euler.y, euler.z);
    }
    return position;
}

Transform* ModelKit::SpeakingHead(GameObject* body, const std::string& clip)
{
    // A child of the body itself, not of the head joint, so it moves with the body but not with
    // the animation.
    GameObject* head = GameObject::Create("Head", body->transform());
    head->transform()->set_localPosition(PosedJoint(body, clip, "Head"));
    return head->transform();
}

std::shared_ptr<const AnimationClip> ModelKit::Clip(const std::string& file, const std::string& clip, float length,
                                                    bool loop)
{
    // A missing file and a missing clip both fall through to the empty clip.
    if (auto asset = Library().Get(file))
        if (auto found = asset->Clip(clip)) return found;
    return AnimationClip::Create(clip, length, loop);
}

std::string ModelKit::Civilian(int pick)
{
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again: -1 becomes 5, and 6 becomes 0.
    const int i = ((pick % kCivilians) + kCivilians) % kCivilians;
    return "person_civilian" + std::to_string(i) + ".glb";
}

std::string ModelKit::CarBody(int pick)
{
    static const char* const kBodies[kCarBodies] = {"car_sedan.glb", "car_hatch.glb", "car_suv.glb"};
    // The same wrap as in Civilian: 4 picks the hatch and -1 the SUV. kBodies needs as many names
    // as kCarBodies, or the last entries would be null.
    return kBodies[((pick % kCarBodies) + kCarBodies) % kCarBodies];
}

}  // namespace content
