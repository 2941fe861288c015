/*
 * Gives objects a program-wide id, counted up from 1, and a shared liveness token. Destroy and
 * keep-on-load requests go to the current engine; null is ignored.
 */
#include "platform/core/Object.h"

#include "platform/core/Engine.h"

namespace engine {

namespace {
int nextInstanceId = 1;
}

Object::Object() : life_(std::make_shared<LifeToken>()), instanceId_(nextInstanceId++) {}

// Holders of the token may outlive this object.
Object::~Object() { life_->alive = false; }

void Object::Destroy(Object* obj, float delay)
{
    if (obj) Engine::current().Destroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj)
{
    if (obj) Engine::current().DestroyImmediate(obj);
}

void Object::DontDestroyOnLoad(Object* obj)
{
    if (obj) Engine::current().DontDestroyOnLoad(obj);
}

}  // namespace engine
