#pragma once
// An authoring aid run by hand on a prepared object: gives every drawn model
// below it a collider, or takes every collider away. Either operation then
// removes this component, so none is left in the scene.
#include "platform/core/Behaviour.h"

class GenerateColliders : public engine::Behaviour {
public:
    // A mesh collider, fitted to the model, for every active renderer whose
    // object has no collider yet.
    void GenerateChildColliders();
    void RemoveChildColliders();
};
