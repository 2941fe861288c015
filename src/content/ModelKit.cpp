#include "content/ModelKit.h"

#include "platform/core/Engine.h"
#include "platform/model/ModelLibrary.h"
#include "platform/model/ModelRig.h"

namespace content {

using namespace engine;

namespace {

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

ModelRenderer* ModelKit::Body(GameObject* go, const std::string& file)
{
    ModelRenderer* renderer = Attach(go, file, "Body");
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
    return node < 0 ? nullptr : body->transform()->Find(asset->PathOf(node));
}

std::shared_ptr<const AnimationClip> ModelKit::Clip(const std::string& file, const std::string& clip, float length,
                                                    bool loop)
{
    if (auto asset = Library().Get(file))
        if (auto found = asset->Clip(clip)) return found;
    return AnimationClip::Create(clip, length, loop);
}

std::string ModelKit::Civilian(int pick)
{
    const int i = ((pick % kCivilians) + kCivilians) % kCivilians;
    return "person_civilian" + std::to_string(i) + ".glb";
}

std::string ModelKit::CarBody(int pick)
{
    static const char* const kBodies[kCarBodies] = {"car_sedan.glb", "car_hatch.glb", "car_suv.glb"};
    return kBodies[((pick % kCarBodies) + kCarBodies) % kCarBodies];
}

}  // namespace content
