#pragma once
// Base of everything the engine owns: game objects and components. Carries the
// liveness token that Ref<T> reads, so a reference outlives its target safely.
#include <memory>
#include <string>

namespace engine {

struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    // False once the engine has destroyed the object (not merely scheduled it).
    bool alive() const { return life_->alive; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }

    // Destroys at the end of the frame, or after `delay` seconds of game time.
    static void Destroy(Object* obj, float delay = 0.0f);
    static void DestroyImmediate(Object* obj);
    static void DontDestroyOnLoad(Object* obj);

protected:
    void MarkDead() { life_->alive = false; }
    friend class Engine;

private:
    std::shared_ptr<LifeToken> life_;
    int instanceId_;
};

}  // namespace engine
