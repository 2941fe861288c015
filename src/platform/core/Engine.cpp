/*
 * Owns the game objects and drives them through creation, waking, frames and destruction. New
 * objects wake at once, or together when the outermost build ends; Start comes later, from a queue
 * that Frame works through. Destroyed objects and components leave null slots in the lists and
 * move to a graveyard, so pointers and indices held by running callbacks stay usable until the
 * frame's end, when the graveyard is emptied and the lists are closed up. The stored indices must
 * match the list positions throughout, because removal goes straight to the slot.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <unordered_set>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"

namespace engine {

namespace {
// Marks roots that UnloadSceneObjects passes over.
constexpr int kDontDestroyOnLoadScene = -1;

// The list of the behaviours defining `moment`.
constexpr size_t Phase(Behaviour::Moment moment) { return static_cast<size_t>(std::countr_zero(static_cast<unsigned>(moment))); }
}  // namespace

Engine* Engine::current_ = nullptr;

bool Engine::exists() { return current_ != nullptr; }

Engine::Engine(EngineOptions options)
    : clock_(options.clock ? std::move(options.clock) : std::make_unique<SimulatedClock>()),
      dataDir_(std::move(options.dataDir)),
      headless_(options.headless),
      random_(options.seed)
{
    assert(!current_ && "only one engine runs at a time");
    current_ = this;
    // Class-wide state starts fresh for each engine, so nothing carries over from a previous one
    // in the same process.
    ClassWideState::ResetAll();
    // The first frame measures its delta from here, not from the clock's zero.
    lastClock_ = clock_->Now();
}

Engine::~Engine()
{
    // Roots go first, while the systems and current_ still exist, because OnDestroy handlers may
    // use them. The size is read anew each round, so objects created by those handlers are reached
    // too.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* go = objects_[i].get();
        if (go && !go->destroying_ && !go->transform()->parent()) DestroyObjectTree(go);
    }
    routines_.Clear();
    typeIndex_.Clear();
    graveyard_.clear();
    objects_.clear();
    // The raw pointers are dropped before owned_ is cleared, so no slot is left pointing at a
    // system that is gone.
    slots_ = {};
    owned_.clear();
    ClassWideState::ResetAll();
    current_ = nullptr;
}

// ---- objects ---------------------------------------------------------------

GameObject* Engine::CreateGameObject(std::string name, Transform* parent)
{
    // The object is adopted before its Transform is added, and during a build it is marked
    // pending, so components added from then on do not wake until EndBuild.
    auto go = std::make_unique<GameObject>(GameObject::Key{}, std::move(name));
    GameObject* raw = go.get();
    Adopt(std::move(go));
    raw->AddComponent<Transform>();
    raw->sceneHandle_ = buildingScene_ ? buildingScene_ : scenes_.GetActiveScene().handle;
    if (building()) {
        raw->pending_ = true;
        pendingActivation_.push_back(raw);
    }
    if (parent) raw->transform()->SetParent(parent, false);
    return raw;
}

void Engine::Adopt(std::unique_ptr<GameObject> go)
{
    // index_ is the object's slot in objects_; DestroyObjectTree uses it to move the object out,
    // and CompactLists rewrites it.
    ++objectsVersion_;
    go->index_ = objects_.size();
    objects_.push_back(std::move(go));
}

bool Engine::IsEffectivelyEnabled(const Component* c)
{
    if (auto* b = ComponentAs<Behaviour>(c)) return b->enabled();
    return true;
}

void Engine::OnComponentAdded(GameObject* go, Component* c)
{
    // A behaviour enters the full list, the list of each moment it defines, and the start queue,
    // whether or not its object is active. With moments_ at 5, bits 0 and 2, it joins phases_[0]
    // and phases_[2].
    auto* b = ComponentAs<Behaviour>(c);
    if (b) {
        b->index_ = behaviours_.size();
        behaviours_.push_back(b);
        for (size_t k = 0; k < phases_.size(); ++k) {
            if (!(b->moments_ & (1u << k))) continue;
            b->phaseIndex_[k] = phases_[k].size();
            phases_[k].push_back(b);
        }
        startQueue_.push_back({b, b->lifeToken()});
    }
    if (go->pending_ || !go->activeInHierarchy()) return;
    c->awoken_ = true;
    if (b) b->Awake();
    // Everything is checked again because Awake may have disabled or destroyed the component, or
    // deactivated its object.
    if (b && b->enabled_ && !c->enabledNotified_ && go->activeInHierarchy() && !c->destroying_) NoteEnabled(c);
}

// Wakes an object and then its children, parents first. Repeating it is harmless: awoken_ lets
// Awake run once per component, and enabledNotified_ keeps an enabled notice from being sent
// twice.
void Engine::Activate(GameObject* go)
{
    if (go->destroying_ || !go->activeInHierarchy()) return;
    go->pending_ = false;
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (c->destroying_) continue;
        auto* b = ComponentAs<Behaviour>(c);
        if (!c->awoken_) {
            c->awoken_ = true;
            if (b) b->Awake();
        }
        if (b && b->enabled_ && !c->enabledNotified_ && go->activeInHierarchy() && !c->destroying_) NoteEnabled(c);
    }
    // Children may be added or removed by the callbacks; walk a snapshot.
    auto children = go->transform()->children();
    for (Transform* child : children)
        if (child->parent() == go->transform()) Activate(child->gameObject());
}

void Engine::Deactivate(GameObject* go)
{
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        // Routines stop here even for behaviours that are disabled; OnEnabledChanged makes no such
        // call.
        if (auto* b = ComponentAs<Behaviour>(c)) routines_.StopAll(b);
        if (c->enabledNotified_) {
            c->enabledNotified_ = false;
            c->OnComponentDisabled();
        }
    }
    auto children = go->transform()->children();
    for (Transform* child : children)
        if (child->parent() == go->transform()) Deactivate(child->gameObject());
}

// `wasActive` is the effective state before the change. Switching an object on under an inactive
// parent leaves that state false, so nothing is notified.
void Engine::OnActiveChanged(GameObject* go, bool wasActive)
{
    ++objectsVersion_;
    if (go->pending_ || go->destroying_) return;
    bool now = go->activeInHierarchy();
    if (now == wasActive) return;
    if (now)
        Activate(go);
    else
        Deactivate(go);
}

void Engine::OnReparented(GameObject* go, bool wasActive) { OnActiveChanged(go, wasActive); }

void Engine::NoteEnabled(Component* c)
{
    // Set before the callback, so a nested activation does not notify a second time.
    c->enabledNotified_ = true;
    startsDue_ = true;
    c->OnComponentEnabled();
}

void Engine::OnEnabledChanged(Behaviour* b)
{
    ++objectsVersion_;
    // A component that has not woken needs nothing yet: Activate reads enabled_ when its time
    // comes.
    if (!b->awoken_ || b->destroying_) return;
    if (b->enabled_ && !b->enabledNotified_ && b->gameObject()->activeInHierarchy()) {
        NoteEnabled(b);
    } else if (!b->enabled_ && b->enabledNotified_) {
        b->enabledNotified_ = false;
        b->OnComponentDisabled();
    }
}

void Engine::BeginBuild() { ++buildDepth_; }

void Engine::EndBuild()
{
    // Builds nest. When a prefab's build instantiates another prefab, the inner call brings the
    // depth from 2 to 1 and returns, and the outer one wakes everything.
    if (--buildDepth_ > 0) return;
    // Taken out first, so a build begun by an Awake below collects its own batch.
    auto pending = std::move(pendingActivation_);
    pendingActivation_.clear();
    std::unordered_set<GameObject*> set(pending.begin(), pending.end());
    std::vector<GameObject*> tops;
    for (GameObject* go : pending) {
        Transform* parent = go->transform()->parent();
        // Only objects whose parent is outside the batch are activated directly; the rest are
        // reached through their parents, which therefore wake first.
        if (!parent || !set.count(parent->gameObject())) tops.push_back(go);
    }
    // The flag is cleared on the whole batch before any Awake runs, since an Awake may switch or
    // extend another object of the batch, and pending objects ignore that.
    for (GameObject* go : pending) go->pending_ = false;
    for (GameObject* go : tops)
        if (go->alive() && !go->destroying_) Activate(go);
}

// ---- destruction -----------------------------------------------------------

void Engine::Destroy(Object* obj, float delay)
{
    // Only queues the object; FlushDestroys acts on it at the end of a frame. A negative delay
    // counts as zero.
    if (!obj || !obj->alive()) return;
    pendingDestroys_.push_back({obj->lifeToken(), obj, time_.time + std::max(0.0f, delay)});
}

void Engine::DestroyImmediate(Object* obj)
{
    if (obj && obj->alive()) DestroyNow(obj);
}

void Engine::DontDestroyOnLoad(Object* obj)
{
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    if (!go) return;
    // The mark goes on the root, because unloading looks at roots alone and takes whole trees.
    go->transform()->root()->gameObject()->sceneHandle_ = kDontDestroyOnLoadScene;
}

void Engine::DestroyNow(Object* obj)
{
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        // Transform is tested before Component, as destroying a transform means destroying its
        // whole object.
        DestroyObjectTree(go);
    } else if (auto* t = dynamic_cast<Transform*>(obj)) {
        DestroyObjectTree(t->gameObject());
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        DestroyComponent(c);
    }
}

// Works in passes over the whole tree: mark, disable, OnDestroy, then bury. Handlers in the first
// passes thus find every object of the tree still alive, and a repeated call from one of them
// returns at once.
void Engine::DestroyObjectTree(GameObject* root)
{
    if (root->destroying_) return;
    ++objectsVersion_;
    std::vector<GameObject*> nodes;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        if (go->destroying_) continue;
        go->destroying_ = true;
        nodes.push_back(go);
        auto& ch = go->transform()->children();
        // Pushed in reverse so they pop in order: for children A and B, B is pushed first and A is
        // visited first, with its subtree, before B.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    for (GameObject* go : nodes) {
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            c->destroying_ = true;
            if (c->enabledNotified_) {
                c->enabledNotified_ = false;
                c->OnComponentDisabled();
            }
        }
    }
    for (GameObject* go : nodes) {
        for (size_t i = 0; i < go->components_.size(); ++i) {
            if (auto* b = ComponentAs<Behaviour>(go->components_[i].get())) {
                routines_.StopAll(b);
                // A behaviour that never woke gets no OnDestroy.
                if (b->awoken_) b->OnDestroy();
            }
        }
    }
    root->transform()->Detach();
    for (GameObject* go : nodes) {
        for (auto& c : go->components_) {
            c->MarkDead();
            if (auto* b = ComponentAs<Behaviour>(c.get())) ForgetBehaviour(b);
        }
        go->MarkDead();
        // The move leaves a null slot, so other objects keep their indices until CompactLists. The
        // components stay with their object.
        graveyard_.push_back(std::move(objects_[go->index_]));
    }
}

void Engine::DestroyComponent(Component* c)
{
    if (c->destroying_) return;
    ++objectsVersion_;
    GameObject* go = c->gameObject();
    if (ComponentAs<Transform>(c)) {
        DestroyObjectTree(go);
        return;
    }
    c->destroying_ = true;
    if (c->enabledNotified_) {
        c->enabledNotified_ = false;
        c->OnComponentDisabled();
    }
    if (auto* b = ComponentAs<Behaviour>(c)) {
        routines_.StopAll(b);
        if (b->awoken_) b->OnDestroy();
        ForgetBehaviour(b);
    }
    c->MarkDead();
    auto& comps = go->components_;
    for (auto it = comps.begin(); it != comps.end(); ++it) {
        if (it->get() == c) {
            // Kept until the frame's end, since the component may be destroying itself from its
            // own callback.
            graveyard_.push_back(std::move(*it));
            comps.erase(it);
            break;
        }
    }
}

void Engine::FlushDestroys()
{
    std::vector<PendingDestroy> later;
    // Moved out so that Destroy calls made by handlers go to a fresh list. Those wait for the next
    // flush, even with no delay.
    auto due = std::move(pendingDestroys_);
    pendingDestroys_.clear();
    for (auto& p : due) {
        // An object queued twice, or destroyed in the meantime, is recognised by its life token
        // without touching the object pointer.
        if (!p.life->alive) continue;
        if (p.at > time_.time)
            later.push_back(p);
        else
            DestroyNow(p.obj);
    }
    for (auto& p : pendingDestroys_) later.push_back(p);  // queued by OnDestroy handlers
    pendingDestroys_ = std::move(later);
}

void Engine::UnloadSceneObjects()
{
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* go = objects_[i].get();
        if (go && !go->destroying_ && !go->transform()->parent() && go->sceneHandle_ != kDontDestroyOnLoadScene)
            DestroyObjectTree(go);
    }
}

void Engine::NotifySceneUnloading()
{
    for (EngineSystem* system : slots_)
        if (system) system->SceneUnloading();
}

// Closes the null slots and keeps the order: [A, null, C] becomes [A, C], and C's index changes
// from 2 to 1. Frame calls it after the callbacks, because it shifts positions that a running walk
// depends on.
void Engine::CompactLists()
{
    size_t n = 0;
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (!objects_[i]) continue;
        objects_[i]->index_ = n;
        if (i != n) objects_[n] = std::move(objects_[i]);
        ++n;
    }
    objects_.resize(n);
    n = 0;
    for (Behaviour* b : behaviours_) {
        if (!b) continue;
        b->index_ = n;
        behaviours_[n++] = b;
    }
    behaviours_.resize(n);
    for (size_t k = 0; k < phases_.size(); ++k) {
        auto& list = phases_[k];
        n = 0;
        for (Behaviour* b : list) {
            if (!b) continue;
            b->phaseIndex_[k] = n;
            list[n++] = b;
        }
        list.resize(n);
    }
}

// ---- the frame -------------------------------------------------------------

void Engine::ForgetBehaviour(Behaviour* b)
{
    // Nulled, not erased, so a walk over these lists neither skips nor repeats a neighbour.
    behaviours_[b->index_] = nullptr;
    for (size_t k = 0; k < phases_.size(); ++k)
        if (b->moments_ & (1u << k)) phases_[k][b->phaseIndex_[k]] = nullptr;
}

template <class Fn>
void Engine::ForEachLiveBehaviour(const std::vector<Behaviour*>& list, Fn&& fn)
{
    // By index: a callback may add behaviours and so grow the list.
    for (size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i];
        // enabledNotified_ stands for both conditions at once, the behaviour enabled and its
        // object active, since Deactivate clears it too. A behaviour added during the walk has not
        // started and is passed over.
        if (!b || !b->started_ || !b->enabledNotified_ || b->destroying_) continue;
        fn(*b);
    }
}

void Engine::RunStarts()
{
    // Only behaviours that have not started yet are looked at, in creation
    // order, and only when one of them got enabled since the last pass; a
    // Start may add more, which start in the same pass.
    if (!startsDue_) return;
    // Cleared before the pass, so an enable during it sets the flag again and the next call takes
    // another look.
    startsDue_ = false;
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        if (!startQueue_[i].life->alive) continue;
        Behaviour* b = startQueue_[i].behaviour;
        if (b->started_ || !b->enabledNotified_ || b->destroying_) continue;
        b->started_ = true;
        b->Start();
    }
    // Disabled behaviours stay queued until they are enabled and started.
    std::erase_if(startQueue_, [](const PendingStart& p) { return !p.life->alive || p.behaviour->started_; });
}

void Engine::RunFixedStep()
{
    time_.inFixedStep = true;
    // Time moves forward first, so FixedUpdate and the systems see the time of the step they are
    // computing.
    time_.fixedTime += time_.fixedDeltaTime;
    ForEachLiveBehaviour(phases_[Phase(Behaviour::FixedUpdateMoment)], [](Behaviour& b) { b.FixedUpdate(); });
    for (EngineSystem* system : slots_)
        if (system) system->FixedStep(time_.fixedDeltaTime);
    time_.inFixedStep = false;
}

void Engine::Frame(double realDelta)
{
    // Only a simulated clock moves by realDelta; with any other clock the argument has no effect.
    if (auto* sim = dynamic_cast<SimulatedClock*>(clock_.get())) sim->Advance(realDelta);
    double now = clock_->Now();
    // A clock that went backwards gives a delta of zero.
    double delta = std::max(0.0, now - lastClock_);
    lastClock_ = now;
    inFrame_ = true;

    time_.frameCount++;
    time_.realtimeSinceStartup = now;
    time_.unscaledDeltaTime = static_cast<float>(delta);
    time_.unscaledTime += delta;
    // The cap applies before the scale: with a maximum of 0.25 and a scale of 2, a delta of 1.0
    // gives 0.5, while the unscaled values keep 1.0. It also limits how many fixed steps one slow
    // frame can cause.
    time_.deltaTime = static_cast<float>(std::min(delta, static_cast<double>(time_.maximumDeltaTime))) * time_.timeScale;
    time_.time += time_.deltaTime;

    for (EngineSystem* system : slots_)
        if (system) system->FrameBegin();
    // Starts run before the fixed steps and again after them, for behaviours enabled in between.
    // The steps catch up with scaled time: at 0.02 per step, 0.05 of elapsed time runs two and
    // leaves 0.01 for later.
    RunStarts();
    while (time_.time - time_.fixedTime >= time_.fixedDeltaTime - 1e-9) RunFixedStep();
    RunStarts();
    ForEachLiveBehaviour(phases_[Phase(Behaviour::UpdateMoment)], [](Behaviour& b) { b.Update(); });
    routines_.RunInvokes(time_);
    routines_.ResumeReady(time_);
    for (EngineSystem* system : slots_)
        if (system) system->AfterUpdate();
    ForEachLiveBehaviour(phases_[Phase(Behaviour::LateUpdateMoment)], [](Behaviour& b) { b.LateUpdate(); });
    for (EngineSystem* system : slots_)
        if (system) system->AfterLateUpdate();
    for (EngineSystem* system : slots_)
        if (system) system->Render();
    ForEachLiveBehaviour(phases_[Phase(Behaviour::OnGUIMoment)], [](Behaviour& b) { b.OnGUI(); });

    FlushDestroys();
    for (EngineSystem* system : slots_)
        if (system) system->FrameEnd();
    scenes_.FrameEnd(time_.frameCount);
    trace_.Flush();
    bool destroyedAny = !graveyard_.empty();
    // The type index is purged while the dead objects still exist; only then is the graveyard
    // emptied.
    if (destroyedAny) typeIndex_.Purge();
    graveyard_.clear();
    if (destroyedAny) CompactLists();
    inFrame_ = false;
}

void Engine::AdvanceFrames(int frames, double realDelta)
{
    for (int i = 0; i < frames; ++i) Frame(realDelta);
}

void Engine::AdvanceSeconds(double seconds, double realDelta)
{
    // The small slack absorbs rounding: 0.1 added ten times falls just short of 1.0 and would
    // otherwise cost an extra frame. A simulated clock needs a positive realDelta here, or the end
    // is never reached.
    double end = time_.realtimeSinceStartup + seconds - 1e-9;
    while (time_.realtimeSinceStartup < end) Frame(realDelta);
}

void Engine::SetFocus(bool focused)
{
    focused_ = focused;
    ForEachLiveBehaviour(behaviours_, [focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void Engine::SetPaused(bool paused)
{
    ForEachLiveBehaviour(behaviours_, [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Engine::Quit()
{
    if (quitRequested_) return;
    // Set before the handlers run, so a Quit from one of them does not notify everyone again. The
    // loop that calls Frame is not stopped here.
    quitRequested_ = true;
    ForEachLiveBehaviour(behaviours_, [](Behaviour& b) { b.OnApplicationQuit(); });
}

// ---- instantiation ---------------------------------------------------------

namespace {
// Builds the prefab as one batch; `place` puts the root where it belongs
// before any of the new objects wakes.
template <class Place>
GameObject* BuildPrefab(const Prefab& prefab, Place&& place)
{
    if (!prefab) {
        Debug::LogError("Instantiate: the prefab is empty");
        return nullptr;
    }
    Engine& e = Engine::current();
    e.BeginBuild();
    GameObject* go = prefab.build();
    // A build that returns null skips placing, but EndBuild still runs to keep the depth balanced.
    if (go) place(*go->transform());
    e.EndBuild();
    return go;
}
}  // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent)
{
    return BuildPrefab(prefab, [parent](Transform& t) {
        if (parent) t.SetParent(parent, false);
    });
}

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent)
{
    return BuildPrefab(prefab, [&](Transform& t) {
        // The parent comes first, so position and rotation are applied to the object where it will
        // stay.
        if (parent) t.SetParent(parent, false);
        t.set_position(position);
        t.set_rotation(rotation);
    });
}

}  // namespace engine
