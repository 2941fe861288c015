#pragma once
// The engine object: owns every game object, runs the frame in its fixed
// order, and holds the per-run modules (time, routines, scenes, log, trace,
// resources, settings, systems). The only global is the current engine.
#include <array>
#include <cassert>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectTypeIndex.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneSystem.h"
#include "platform/core/SystemTable.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"

namespace engine {

class Behaviour;

struct EngineOptions {
    std::unique_ptr<Clock> clock;    // default: a simulated clock
    std::filesystem::path dataDir;   // saved preferences, analytics logs
    std::uint64_t seed = 1;
    bool headless = true;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current()
    {
        assert(current_ && "no engine is running");
        return *current_;
    }
    static bool exists();

    // Runs one frame. With the simulated clock, real time advances by `realDelta`;
    // with a real clock the delta is read from it and the argument is ignored.
    void Frame(double realDelta = 1.0 / 60.0);
    void AdvanceFrames(int frames, double realDelta = 1.0 / 60.0);
    // Runs frames of `realDelta` until `seconds` of real time have passed.
    void AdvanceSeconds(double seconds, double realDelta = 1.0 / 60.0);

    TimeState& time() { return time_; }
    RoutineScheduler& routines() { return routines_; }
    SceneSystem& scenes() { return scenes_; }
    Log& log() { return log_; }
    Trace& trace() { return trace_; }
    RandomSource& random() { return random_; }
    Settings& settings() { return settings_; }
    ResourceRegistry& resources() { return resources_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    bool headless() const { return headless_; }
    Clock& clock() { return *clock_; }

    // The module of type T, in the row of the system table its type names.
    // The table is fixed when the engine is built; a module is made the first
    // time it is asked for and from then on runs at its row's place.
    template <class T>
    T& GetSystem()
    {
        EngineSystem*& slot = slots_[SlotIndex(T::kSystemSlot)];
        if (!slot) {
            std::unique_ptr<T> made;
            if constexpr (std::is_constructible_v<T, Engine&>)
                made = std::make_unique<T>(*this);
            else
                made = std::make_unique<T>();
            slot = made.get();
            owned_.push_back(std::move(made));
        }
        assert(typeid(*slot) == typeid(T) && "two module types name one row of the system table");
        return static_cast<T&>(*slot);
    }
    template <class T>
    T* FindSystem()
    {
        return static_cast<T*>(slots_[SlotIndex(T::kSystemSlot)]);
    }

    // Objects.
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    void Destroy(Object* obj, float delay = 0.0f);
    void DestroyImmediate(Object* obj);
    void DontDestroyOnLoad(Object* obj);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // While a scene or prefab is built, Awake/OnEnable wait until the whole
    // hierarchy exists; they then run in tree order.
    void BeginBuild();
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }
    int buildingSceneHandle() const { return buildingScene_; }

    // The window gained or lost focus (headless: a script says so).
    void SetFocus(bool focused);
    bool focused() const { return focused_; }
    void SetPaused(bool paused);
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    // Changes whenever what the searches below find may change: an object or
    // component came or went, an object was activated, deactivated or moved
    // under another parent, a behaviour switched on or off. A caller that
    // keeps what a search found may keep it while this stays the same.
    std::uint64_t objectsVersion() const { return objectsVersion_; }

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const
    {
        T* found = nullptr;
        VisitObjectsOfType<T>(includeInactive, [&found](T* t) {
            found = t;
            return false;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const
    {
        std::vector<T*> out;
        VisitObjectsOfType<T>(includeInactive, [&out](T* t) {
            out.push_back(t);
            return true;
        });
        return out;
    }

    // Hooks the object model calls.
    void OnComponentAdded(GameObject* go, Component* c);
    void OnComponentAttached(GameObject* go, const Component* c)
    {
        ++objectsVersion_;
        typeIndex_.Added(go, c);
    }
    void OnActiveChanged(GameObject* go, bool wasActiveInHierarchy);
    void OnReparented(GameObject* go, bool wasActiveInHierarchy);
    void OnEnabledChanged(Behaviour* b);
    void UnloadSceneObjects();
    void NotifySceneUnloading();
    void SetBuildingScene(int handle) { buildingScene_ = handle; }

private:
    friend class Behaviour;
    static bool IsEffectivelyEnabled(const Component* c);
    // Hands each live component of type T, in object order, to `visit` until it
    // returns false; inactive objects and disabled behaviours only when asked.
    template <class T, class Visit>
    void VisitObjectsOfType(bool includeInactive, Visit&& visit) const
    {
        for (GameObject* go : typeIndex_.ObjectsWith<T>(objects_)) {
            if (go->destroying_ || (!includeInactive && !go->activeInHierarchy())) continue;
            for (const auto& c : go->components_) {
                if (c->destroying_) continue;
                auto* t = ComponentAs<T>(c.get());
                if (!t || (!includeInactive && !IsEffectivelyEnabled(c.get()))) continue;
                if (!visit(t)) return;
            }
        }
    }
    void Adopt(std::unique_ptr<GameObject> go);
    void Activate(GameObject* go);    // Awake/OnEnable walk over a subtree
    void Deactivate(GameObject* go);  // OnDisable walk over a subtree
    void RunStarts();
    void RunFixedStep();
    // Calls `fn` on the started, enabled behaviours of `list`, in its order.
    template <class Fn>
    void ForEachLiveBehaviour(const std::vector<Behaviour*>& list, Fn&& fn);
    void DestroyNow(Object* obj);
    void DestroyObjectTree(GameObject* go);
    void DestroyComponent(Component* c);
    void FlushDestroys();
    void CompactLists();

    std::unique_ptr<Clock> clock_;
    std::filesystem::path dataDir_;
    bool headless_;
    TimeState time_;
    RoutineScheduler routines_;
    SceneSystem scenes_;
    Log log_;
    Trace trace_;
    RandomSource random_;
    Settings settings_;
    ResourceRegistry resources_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    mutable ObjectTypeIndex typeIndex_;
    // Every behaviour in creation order, and per frame moment the ones whose
    // class defines it, so each pass walks only its own callers. Destroyed
    // entries are null until the end of the frame.
    std::vector<Behaviour*> behaviours_;
    std::array<std::vector<Behaviour*>, 4> phases_;  // one per Behaviour::Moment bit
    void ForgetBehaviour(Behaviour* b);
    void NoteEnabled(Component* c);
    std::uint64_t objectsVersion_ = 0;
    bool startsDue_ = false;  // a behaviour not started yet got enabled since the last start pass
    struct PendingStart {
        Behaviour* behaviour;
        std::shared_ptr<LifeToken> life;
    };
    std::vector<PendingStart> startQueue_;  // behaviours not started yet, in creation order
    std::vector<std::unique_ptr<Object>> graveyard_;  // freed at the end of the frame
    struct PendingDestroy {
        std::shared_ptr<LifeToken> life;
        Object* obj;
        double at;  // game time
    };
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<GameObject*> pendingActivation_;
    int buildDepth_ = 0;
    int buildingScene_ = 0;
    bool focused_ = true;
    bool quitRequested_ = false;
    bool inFrame_ = false;
    double lastClock_ = 0.0;

    // The modules in the system table's order (empty rows are modules not
    // asked for yet), and their ownership in the order they were made.
    std::array<EngineSystem*, kSystemSlots> slots_{};
    std::vector<std::unique_ptr<EngineSystem>> owned_;

    static Engine* current_;
};

template <class T>
T* FindObjectOfType(bool includeInactive = false)
{
    return Engine::current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false)
{
    return Engine::current().FindObjectsOfType<T>(includeInactive);
}

template <class T>
T* Instantiate(const Prefab& prefab, Transform* parent)
{
    GameObject* go = Instantiate(prefab, parent);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace engine
