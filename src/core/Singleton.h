#pragma once
// One reachable instance of T, found in the scene or created on first use; it
// goes away with its scene.
#include "core/SingletonStorage.h"
#include "platform/core/Behaviour.h"

template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() { return SingletonStorage<T>::FindOrCreate(); }
};
