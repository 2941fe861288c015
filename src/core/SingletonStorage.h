#pragma once
// The class-wide instance slot of one single-instance component type, cleared
// with the rest of the game's class-wide state between runs.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/TypeName.h"

template <class T>
class SingletonStorage {
public:
    static engine::Ref<T>& slot()
    {
        static const bool registered = engine::ResetRegistry::Add([] { instance_ = {}; });
        (void)registered;
        return instance_;
    }

    // Makes `self` the instance unless another live T already is; false tells
    // `self` that it is a duplicate.
    static bool Claim(T* self)
    {
        auto& inst = slot();
        if (inst && inst.get() != self) return false;
        inst = self;
        return true;
    }

    // Finds the first active T in the loaded scenes, else creates an object named after T.
    static T* FindOrCreate()
    {
        auto& inst = slot();
        if (!inst) inst = engine::FindObjectOfType<T>();
        if (!inst) {
            engine::GameObject* go = engine::GameObject::Create(engine::TypeName<T>());
            T* added = go->AddComponent<T>();
            if (!inst) inst = added;
        }
        return inst.get();
    }

private:
    static inline engine::Ref<T> instance_;
};
