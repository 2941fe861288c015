#pragma once
// The game's models in the scene: a node of a model file drawn at an object,
// people and the dog with their joints and clips, and the file names the
// content uses (every model lives in assets/models/).
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vector3.h"
#include "platform/model/ModelRenderer.h"

namespace content {

class ModelKit {
public:
    // Draws `node` of `file` at `go`; painted parts take `paint`.
    static engine::ModelRenderer* Attach(engine::GameObject* go, const std::string& file, const std::string& node,
                                         engine::Color paint = engine::Color::white());
    // A new object at a local position drawing one node.
    static engine::GameObject* Model(const std::string& name, engine::Transform* parent, const std::string& file,
                                     const std::string& node, engine::Vector3 localPosition = {}, float yawDegrees = 0.0f,
                                     engine::Color paint = engine::Color::white());
    // A model lying on the ground (a road piece): it throws no shadow, which
    // saves the shadow map filling the whole road.
    static engine::GameObject* Paving(const std::string& name, engine::Transform* parent, const std::string& file,
                                      const std::string& node, engine::Vector3 localPosition);
    // A skinned body on `go`: the file's joints become its children and the body follows them.
    static engine::ModelRenderer* Body(engine::GameObject* go, const std::string& file);
    // A vehicle's painted body on `go` and a wheel on each of the file's wheel
    // mounts (front left, front right, rear left, rear right), as children of `go`.
    static std::vector<engine::Transform*> Vehicle(engine::GameObject* go, const std::string& file, engine::Color paint);
    static constexpr const char* kWheelMounts[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};

    // A joint of a body made by Body, found by its name in the file (null when there is none).
    static engine::Transform* Joint(engine::GameObject* body, const std::string& joint);
    // Where a joint of the body's rig sits, in the body's space, in the first
    // pose of one of the file's clips (the rest pose where the clip leaves it).
    static engine::Vector3 PosedJoint(engine::GameObject* body, const std::string& clip, const std::string& joint);
    // A still "Head" child of the body where its head is in that clip's pose:
    // what a conversation's camera frames.
    static engine::Transform* SpeakingHead(engine::GameObject* body, const std::string& clip);

    // A clip of a model file; an empty clip of `length` when the file lacks it, so timing holds.
    static std::shared_ptr<const engine::AnimationClip> Clip(const std::string& file, const std::string& clip,
                                                             float length, bool loop);

    // One of the civilians' outfits, chosen by any number (a record, a slot).
    static std::string Civilian(int pick);
    // One of the checkpoint cars' bodies, chosen the same way.
    static std::string CarBody(int pick);

    static constexpr const char* kOfficer = "person_officer.glb";
    static constexpr const char* kChief = "person_chief.glb";
    static constexpr const char* kDog = "dog.glb";
    static constexpr const char* kPatrolCar = "patrol_car.glb";
    static constexpr const char* kSportCar = "car_sport.glb";
    static constexpr const char* kTruck = "truck.glb";
    static constexpr int kCivilians = 6;
    static constexpr int kCarBodies = 3;
};

}  // namespace content
