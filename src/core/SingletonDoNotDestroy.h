#pragma once
// The same contract as GenericSingletonClass, with the object marked to
// survive scene loads only once it is known to be the instance.
#include "core/SingletonStorage.h"
#include "platform/core/Behaviour.h"

template <class T>
class SingletonDoNotDestroy : public engine::Behaviour {
public:
    static T* Instance() { return SingletonStorage<T>::FindOrCreate(); }

    void Awake() override
    {
        if (SingletonStorage<T>::Claim(static_cast<T*>(this)))
            engine::Object::DontDestroyOnLoad(gameObject());
        else
            engine::Object::Destroy(gameObject());
    }
};
