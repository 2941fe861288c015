#pragma once
// Scene helpers for the physics tests: primitives, a behaviour that logs the
// contact callbacks it hears, and stepping by whole physics steps.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineTest.h"

namespace physics_test {

// Records "enter:Name", "exit:Name", "hit:Name", "parted:Name" (and stays, counted apart).
class ContactLog final : public engine::Behaviour {
public:
    std::vector<std::string> events;
    int stays = 0;

    void OnTriggerEnter(engine::Collider& other) override { events.push_back("enter:" + other.name()); }
    void OnTriggerExit(engine::Collider& other) override { events.push_back("exit:" + other.name()); }
    void OnTriggerStay(engine::Collider&) override { ++stays; }
    void OnCollisionEnter(const engine::Collision& c) override { events.push_back("hit:" + c.collider->name()); }
    void OnCollisionExit(const engine::Collision& c) override { events.push_back("parted:" + c.collider->name()); }
    int Count(const std::string& event) const
    {
        int n = 0;
        for (const auto& e : events) n += e == event;
        return n;
    }
};

inline engine::GameObject* Box(const std::string& name, engine::Vector3 position, engine::Vector3 size = engine::Vector3::one(),
                               bool trigger = false, engine::Transform* parent = nullptr)
{
    auto* go = engine::GameObject::Create(name, parent);
    go->transform()->set_position(position);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->set_size(size);
    box->set_isTrigger(trigger);
    return go;
}

class PhysicsTest : public testing_support::EngineTest {
protected:
    // Runs frames until exactly one more physics step has happened.
    void Step()
    {
        double start = engine().time().fixedTime;
        while (engine().time().fixedTime == start) engine().Frame(frameStep);
    }
    void Steps(int n)
    {
        for (int i = 0; i < n; ++i) Step();
    }
};

}  // namespace physics_test
