#pragma once
// A template for a hierarchy: a factory that builds it. Instantiate runs the
// factory with lifecycle deferred, places the result, then wakes it up.
#include <functional>
#include <string>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace engine {

class GameObject;
class Transform;

struct Prefab {
    std::string name;
    std::function<GameObject*()> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

template <class T>
T* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

}  // namespace engine
