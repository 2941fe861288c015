#pragma once
// The box tool of the truck levels: the inspector picks a box off the truck,
// carries it at a hold point in front of the camera, puts it down on a
// marked spot, where it opens, and then takes the illegal item from it.
#include <string>
#include <vector>

#include "core/SingletonStorage.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

class AgnetPoliceManMove;
class SoundManager;

class SmoothPickAndDrop : public engine::Behaviour, public SingletonStorage<SmoothPickAndDrop> {
public:
    // The box tool created last.
    using SingletonStorage<SmoothPickAndDrop>::instance;

    // The button this tool takes over: enabling the tool makes its click the only listener.
    engine::Ref<engine::GameObject> HandButton;
    // The scene narrows it to the boxes and drop spots; by default it sees what the look ray sees.
    engine::LayerMask interactableLayer = engine::Physics::DefaultRaycastLayers;
    float distanceray = 0.0f;
    engine::Ref<engine::Transform> targetPosition;
    engine::Ref<engine::Transform> DropPosition;
    engine::Ref<engine::Transform> currentlyHeldObject;
    // The last usable thing looked at: "Pickable" or "DropPos"; never cleared.
    std::string tag;
    // Look mode: true looks for a box to pick, false for a spot to drop it on.
    bool state = true;
    // Motion: 1 carrying, 2 dropping, 3 none.
    int checker = 3;
    bool ispick = false;
    bool isDrop = false;
    // Seconds into the drop motion.
    float t = 0.0f;
    float smoothSpeed = 5.0f;
    float stoppingDistance = 0.01f;
    std::vector<engine::Ref<engine::GameObject>> droptrigger;
    std::vector<engine::Ref<engine::GameObject>> boxhighlighter;
    // One pointer per place a weapon may lie, chosen by the driver.
    std::vector<engine::Ref<engine::GameObject>> ArrowSignOnWeapon;
    // Officers that set off on their beat when a box is picked.
    std::vector<engine::Ref<AgnetPoliceManMove>> APM;
    engine::Ref<SoundManager> SM;

    SmoothPickAndDrop();

    void OnEnable() override;
    // The look ray and the carry and drop motions.
    void Update() override;

    void ClickFunction();
    // The item has been taken: the level's check is done.
    void checkillegalBox();

private:
    void Look();
    void Drop();
    void Carry();
    void Approach(engine::Vector3 target);
    void Pick();
    void PutDown();
    void SetHandButton(bool on) const;
};
