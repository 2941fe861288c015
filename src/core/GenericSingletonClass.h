#pragma once
// One reachable instance of T that survives scene loads; later duplicates
// remove their whole object at creation.
#include "core/SingletonStorage.h"
#include "platform/core/Behaviour.h"

template <class T>
class GenericSingletonClass : public engine::Behaviour {
public:
    static T* Instance() { return SingletonStorage<T>::FindOrCreate(); }

    void Awake() override
    {
        engine::Object::DontDestroyOnLoad(gameObject());
        auto& inst = SingletonStorage<T>::slot();
        if (inst && inst.get() != this) {
            engine::Object::Destroy(gameObject());
            return;
        }
        inst = static_cast<T*>(this);
    }
};
