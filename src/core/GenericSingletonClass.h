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
        if (!SingletonStorage<T>::Claim(static_cast<T*>(this))) engine::Object::Destroy(gameObject());
    }
};
