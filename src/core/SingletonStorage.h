#pragma once
// The class-wide instance slot of one single-instance component type, cleared
// with the rest of the game's class-wide state between runs. A component type
// reaches its slot as `T::instance` by deriving from SingletonStorage<T>; who
// may take the slot (the first, the last created) is the type's own rule.
#include "platform/core/ClassWide.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeName.h"

template <class T>
class SingletonStorage {
public:
    // The instance; empty while there is none.
    static inline engine::ClassWide<engine::Ref<T>> instance;

    // Makes `self` the instance unless another live T already is; false tells
    // `self` that it is a duplicate.
    static bool Claim(T* self)
    {
        if (instance && instance.get() != self) return false;
        instance = self;
        return true;
    }

    // Finds the first active T in the loaded scenes, else creates an object named after T.
    static T* FindOrCreate()
    {
        if (!instance) instance = engine::FindObjectOfType<T>();
        if (!instance) {
            engine::GameObject* go = engine::GameObject::Create(engine::TypeName<T>());
            T* added = go->AddComponent<T>();
            if (!instance) instance = added;
        }
        return instance.get();
    }
};
