/*
 * Plays a controller's states on an object: holds parameter values, moves playback on, blends two
 * states during a transition and writes the pose to transforms. Advance steps the clocks, looks
 * for a new transition only when none is running, then poses, and calls clip events last. State
 * and parameter numbers index the controller's own lists, and values_ runs parallel to its
 * parameters. Routes, bindings, channels and plans are caches built on first use, which the
 * controller setter empties.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/anim/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

namespace {

const char* TypeName(AnimatorControllerParameterType t)
{
    switch (t) {
    case AnimatorControllerParameterType::Float: return "float";
    case AnimatorControllerParameterType::Int: return "int";
    case AnimatorControllerParameterType::Bool: return "bool";
    case AnimatorControllerParameterType::Trigger: return "trigger";
    }
    return "?";
}

// Both helpers rely on ClipProperty listing X, Y, Z for each group in turn: LocalEulerY is 4, so
// group 1 and axis 1.
int Group(ClipProperty p) { return static_cast<int>(p) / 3; }  // 0 position, 1 euler, 2 scale
int Axis(ClipProperty p) { return static_cast<int>(p) % 3; }

float& AxisOf(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// The same bits: a zero of the other sign or a NaN counts as a change.
bool Same(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool Same(Vector3 a, Vector3 b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z); }
bool Same(Quaternion a, Quaternion b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z) && Same(a.w, b.w); }

}  // namespace

// Registration is what gets Advance called each frame, so an engine must be current when an
// animator is built.
Animator::Animator() { Engine::current().GetSystem<AnimationSystem>().Register(this); }

int Animator::StringToHash(const std::string& name)
{
    // 32-bit FNV-1a. Unsigned arithmetic wraps on overflow, and the unsigned char keeps bytes
    // above 127 from being sign-extended; the final cast may give a negative number.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::set_runtimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller)
{
    controller_ = std::move(controller);
    // These caches hold indices that belong to the old controller. Dropping the bindings also
    // means rest poses are read afresh, from the transforms as they stand when next keyed.
    routes_.clear();
    bindings_.clear();
    channels_.clear();
    plans_.clear();
    Rebind();
}

void Animator::set_speed(float s) { speed_ = std::max(0.0f, s); }

void Animator::Rebind()
{
    values_.clear();
    current_ = {};
    next_ = {};
    inTransition_ = false;
    if (!controller_) return;
    // One entry per parameter in the controller's order, so an index from ParameterIndex or a
    // Route fits values_ too. Bindings and their rest poses survive a Rebind.
    for (const auto& p : controller_->parameters()) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    current_.state = controller_->StateIndex(controller_->defaultState());
}

void Animator::OnEnable()
{
    // The first enable resets nothing, so a Play made before it still counts. Later ones go back
    // to the default state unless told to keep it; parameter values stay either way.
    if (everEnabled_ && !keepStateOnDisable_) {
        current_ = {controller_ ? controller_->StateIndex(controller_->defaultState()) : -1, 0.0};
        inTransition_ = false;
    }
    everEnabled_ = true;
}

// ---- parameters ------------------------------------------------------------

int Animator::ParameterIndex(const std::string& name, AnimatorControllerParameterType type, const char* op) const
{
    if (controller_) {
        const auto& params = controller_->parameters();
        // The first parameter with the name decides: if its type differs, the search ends with a
        // warning. On -1 the setters do nothing and the getters return false or zero.
        for (size_t i = 0; i < params.size(); ++i) {
            if (params[i].name != name) continue;
            if (params[i].type == type) return static_cast<int>(i);
            Debug::LogWarning(std::string("Animator.") + op + ": parameter '" + name + "' is a " +
                              TypeName(params[i].type) + ", not a " + TypeName(type));
            return -1;
        }
    }
    Debug::LogWarning(std::string("Animator.") + op + ": parameter '" + name + "' does not exist");
    return -1;
}

void Animator::SetBool(const std::string& name, bool value)
{
    int i = ParameterIndex(name, AnimatorControllerParameterType::Bool, "SetBool");
    if (i >= 0) values_[static_cast<size_t>(i)].b = value;
}

bool Animator::GetBool(const std::string& name) const
{
    // A trigger reads as a bool: set until a transition consumes it.
    const auto* p = controller_ ? controller_->FindParameter(name) : nullptr;
    // Asking with the trigger's own type gets it past the type check. A float or int is still
    // asked for as a bool, so it warns and reads false.
    auto type = p && p->type == AnimatorControllerParameterType::Trigger ? AnimatorControllerParameterType::Trigger
                                                                          : AnimatorControllerParameterType::Bool;
    int i = ParameterIndex(name, type, "GetBool");
    return i >= 0 && values_[static_cast<size_t>(i)].b;
}

void Animator::SetInteger(const std::string& name, int value)
{
    int i = ParameterIndex(name, AnimatorControllerParameterType::Int, "SetInteger");
    if (i >= 0) values_[static_cast<size_t>(i)].i = value;
}

int Animator::GetInteger(const std::string& name) const
{
    int i = ParameterIndex(name, AnimatorControllerParameterType::Int, "GetInteger");
    return i >= 0 ? values_[static_cast<size_t>(i)].i : 0;
}

void Animator::SetFloat(const std::string& name, float value)
{
    int i = ParameterIndex(name, AnimatorControllerParameterType::Float, "SetFloat");
    if (i >= 0) values_[static_cast<size_t>(i)].f = value;
}

float Animator::GetFloat(const std::string& name) const
{
    int i = ParameterIndex(name, AnimatorControllerParameterType::Float, "GetFloat");
    return i >= 0 ? values_[static_cast<size_t>(i)].f : 0.0f;
}

// Triggers share the b field with bools. Setting one twice before it is consumed counts once, and
// it stays set until a transition that names it is taken, ResetTrigger clears it or Rebind
// restores the defaults.
void Animator::SetTrigger(const std::string& name)
{
    int i = ParameterIndex(name, AnimatorControllerParameterType::Trigger, "SetTrigger");
    if (i >= 0) values_[static_cast<size_t>(i)].b = true;
}

void Animator::ResetTrigger(const std::string& name)
{
    int i = ParameterIndex(name, AnimatorControllerParameterType::Trigger, "ResetTrigger");
    if (i >= 0) values_[static_cast<size_t>(i)].b = false;
}

bool Animator::HasParameter(const std::string& name) const
{
    return controller_ && controller_->FindParameter(name) != nullptr;
}

// ---- states ----------------------------------------------------------------

const AnimatorState* Animator::State(int index) const
{
    // Null covers both a missing controller and an index out of range, so callers can pass -1 and
    // test the result.
    if (!controller_ || index < 0 || index >= static_cast<int>(controller_->states().size())) return nullptr;
    return &controller_->states()[static_cast<size_t>(index)];
}

float Animator::Normalized(const Playback& p) const
{
    const AnimatorState* s = State(p.state);
    if (!s) return 0.0f;
    float len = s->length();
    // A state without length reads 0 until time has passed and 1 afterwards, which avoids the
    // division and still lets an exit time of up to 1 be reached.
    if (len <= 0.0f) return p.time > 0.0 ? 1.0f : 0.0f;
    // Not wrapped: 3 seconds into a 2 second state gives 1.5, the whole part being the loops
    // completed. TryTransitions needs those whole loops.
    return static_cast<float>(p.time / len);
}

AnimatorStateInfo Animator::Info(const Playback& p) const
{
    AnimatorStateInfo info;
    const AnimatorState* s = State(p.state);
    if (!s) return info;
    info.name = s->name;
    info.shortNameHash = StringToHash(s->name);
    info.normalizedTime = Normalized(p);
    info.length = s->length();
    info.speed = s->speed;
    info.loop = s->loop();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const
{
    (void)layer;
    return Info(current_);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const
{
    (void)layer;
    // Once a transition ends, next_ keeps its old contents, so it means something only while
    // inTransition_ is set.
    return inTransition_ ? Info(next_) : AnimatorStateInfo{};
}

bool Animator::LayerOk(int layer, const char* op) const
{
    // There is a single layer, 0; -1 is accepted as well and means the same here.
    if (layer == -1 || layer == 0) return true;
    Debug::LogWarning(std::string("Animator.") + op + ": layer " + std::to_string(layer) + " does not exist");
    return false;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime)
{
    if (!LayerOk(layer, "Play")) return;
    int target = controller_ ? controller_->StateIndex(stateName) : -1;
    if (target < 0) {
        Debug::LogWarning("Animator.Play: state '" + stateName + "' could not be found");
        return;
    }
    // A running blend is dropped, not finished. An unknown state name has returned above with
    // playback untouched.
    inTransition_ = false;
    // Playback is kept in seconds: 0.5 in a state 4 seconds long starts at 2. The transforms
    // follow at the next Advance.
    current_ = {target, static_cast<double>(normalizedTime) * State(target)->length()};
}

void Animator::CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset)
{
    if (!LayerOk(layer, "CrossFade")) return;
    int target = controller_ ? controller_->StateIndex(stateName) : -1;
    if (target < 0) {
        Debug::LogWarning("Animator.CrossFade: state '" + stateName + "' could not be found");
        return;
    }
    float len = State(target)->length();
    // Duration and offset are both fractions of the target's length: 0.25 into a 2 second state
    // blends for 0.5 seconds. A target without length gives a duration of 0 and so an immediate
    // switch.
    StartTransition(target, normalizedTransitionDuration * len, static_cast<double>(normalizedTimeOffset) * len);
}

void Animator::CrossFadeInFixedTime(const std::string& stateName, float transitionSeconds, int layer,
                                    float fixedTimeOffset)
{
    if (!LayerOk(layer, "CrossFadeInFixedTime")) return;
    int target = controller_ ? controller_->StateIndex(stateName) : -1;
    if (target < 0) {
        Debug::LogWarning("Animator.CrossFadeInFixedTime: state '" + stateName + "' could not be found");
        return;
    }
    // Both values are already seconds, so the target's length plays no part.
    StartTransition(target, transitionSeconds, fixedTimeOffset);
}

void Animator::StartTransition(int target, float seconds, double offsetSeconds)
{
    if (inTransition_) current_ = next_;  // a new blend starts from where the old one was heading
    // Without a blend time, or without a state to blend from, the target takes over at once. This
    // also keeps transitionDuration_ above zero during a transition, where Advance and ApplyPose
    // divide by it.
    if (seconds <= 0.0f || current_.state < 0) {
        inTransition_ = false;
        current_ = {target, offsetSeconds};
        return;
    }
    next_ = {target, offsetSeconds};
    inTransition_ = true;
    transitionDuration_ = seconds;
    transitionElapsed_ = 0.0f;
}

// ---- transitions -----------------------------------------------------------

const std::vector<Animator::Route>& Animator::Routes()
{
    const auto& transitions = controller_->transitions();
    const auto& parameters = controller_->parameters();
    // Names are resolved to indices once and reused while all three counts match, so a state,
    // parameter or transition added to the controller leads to a rebuild.
    if (routes_.size() == transitions.size() && routedStates_ == controller_->states().size() &&
        routedParameters_ == parameters.size())
        return routes_;
    routes_.clear();
    for (const AnimatorStateTransition& t : transitions) {
        Route route;
        if (!t.from.empty()) {
            const int from = controller_->StateIndex(t.from);
            // An empty source name skips this and leaves the route's default; a name that matches
            // no state is stored as kNoState, not as the raw negative index.
            route.from = from < 0 ? Route::kNoState : from;
        }
        route.to = controller_->StateIndex(t.to);
        for (const AnimatorCondition& c : t.conditions) {
            auto it = std::find_if(parameters.begin(), parameters.end(),
                                   [&](const AnimatorControllerParameter& p) { return p.name == c.parameter; });
            // A missing parameter still gets an entry, -1, because ConditionsHold pairs conditions
            // with route.parameters by position.
            route.parameters.push_back(it == parameters.end() ? -1 : static_cast<int>(it - parameters.begin()));
        }
        routes_.push_back(std::move(route));
    }
    routedStates_ = controller_->states().size();
    routedParameters_ = parameters.size();
    return routes_;
}

bool Animator::ConditionsHold(const AnimatorStateTransition& t, const Route& route) const
{
    const auto& params = controller_->parameters();
    // All conditions must hold. A transition without any passes, leaving the decision to its exit
    // time; one that names a missing parameter can't be taken.
    for (std::size_t k = 0; k < t.conditions.size(); ++k) {
        const AnimatorCondition& c = t.conditions[k];
        const int index = route.parameters[k];
        if (index < 0) return false;
        const ParameterValue& v = values_[static_cast<size_t>(index)];
        bool isFloat = params[static_cast<size_t>(index)].type == AnimatorControllerParameterType::Float;
        // Any parameter that isn't a Float is compared through its int field, converted to float;
        // If and IfNot read the bool field instead.
        float number = isFloat ? v.f : static_cast<float>(v.i);
        bool ok = false;
        switch (c.mode) {
        case AnimatorConditionMode::If: ok = v.b; break;
        case AnimatorConditionMode::IfNot: ok = !v.b; break;
        case AnimatorConditionMode::Greater: ok = number > c.threshold; break;
        case AnimatorConditionMode::Less: ok = number < c.threshold; break;
        case AnimatorConditionMode::Equals: ok = number == c.threshold; break;
        case AnimatorConditionMode::NotEqual: ok = number != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Clears each trigger the transition's conditions name. It runs only once the transition is
// certain, so a trigger waiting for an exit time stays set until then.
void Animator::ConsumeTriggers(const Route& route)
{
    const auto& params = controller_->parameters();
    for (int index : route.parameters)
        if (index >= 0 && params[static_cast<size_t>(index)].type == AnimatorControllerParameterType::Trigger)
            values_[static_cast<size_t>(index)].b = false;
}

bool Animator::TryTransitions(double previousNormalized)
{
    const AnimatorState* cur = State(current_.state);
    if (!cur) return false;
    double now = Normalized(current_);
    auto exitReached = [&](const AnimatorStateTransition& t) {
        if (!t.hasExitTime) return true;
        // A looping state can leave only in the step that crosses the exit time, once per loop.
        // With exit time 0.75, going from 1.7 to 1.8 compares floor(1.05) = 1 with floor(0.95) = 0
        // and passes; from 1.8 to 1.9 both are 1, so it waits for the next loop.
        if (cur->loop()) return std::floor(now - t.exitTime) > std::floor(previousNormalized - t.exitTime);
        // Without looping the test stays true once reached, so a condition met later can still
        // start the transition.
        return now >= t.exitTime;
    };
    const auto& transitions = controller_->transitions();
    const std::vector<Route>& routes = Routes();
    // Transitions from any state are tried first, then the current state's own, in the order added.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < transitions.size(); ++i) {
            const AnimatorStateTransition& t = transitions[i];
            const Route& route = routes[i];
            bool anyState = route.from == Route::kAnyState;
            if (anyState != (pass == 0)) continue;
            if (!anyState && route.from != current_.state) continue;
            int target = route.to;
            if (target < 0) continue;
            // Without this, an any-state transition whose conditions stay true would restart its
            // own target again and again.
            if (anyState && target == current_.state && !t.canTransitionToSelf) continue;
            if (!ConditionsHold(t, route) || !exitReached(t)) continue;
            ConsumeTriggers(route);
            const AnimatorState* to = State(target);
            // The duration is in seconds but the offset is a fraction of the target's length: 0.25
            // of a 2 second state starts it at 0.5. The first match ends the search, so one call
            // starts at most one transition.
            StartTransition(target, t.duration, static_cast<double>(t.offset) * to->length());
            return true;
        }
    }
    return false;
}

// ---- advancing -------------------------------------------------------------

void Animator::CollectEvents(const Playback& p, double from, double to, std::vector<PendingEvent>& out) const
{
    const AnimatorState* s = State(p.state);
    // The window takes in its start and leaves out its end, so an event on the border of two steps
    // belongs to the later one and isn't called twice. A step of zero length collects nothing.
    if (!s || !s->motion || to <= from) return;
    const auto& events = s->motion->events();
    double len = s->motion->length();
    if (s->motion->isLooping() && len > 0.0) {
        // Visits each loop the window touches. For a 1 second clip with an event at 0.2, a step
        // from 0.9 to 1.3 tries 0.2 and 1.2 and keeps the second; a step over several loops
        // collects the event once for each.
        for (double k = std::floor(from / len); k <= std::floor(to / len); k += 1.0)
            for (size_t i = 0; i < events.size(); ++i) {
                double at = k * len + events[i].time;
                if (from <= at && at < to) out.push_back({s->motion, i});
            }
    } else {
        // Playback time runs on past the clip's end, so an event placed exactly at the end is
        // still passed.
        for (size_t i = 0; i < events.size(); ++i)
            if (from <= events[i].time && events[i].time < to) out.push_back({s->motion, i});
    }
}

void Animator::Advance(float deltaTime)
{
    if (!controller_ || current_.state < 0) return;
    std::vector<PendingEvent> events;
    // Negative time counts as zero: playback doesn't run backwards through here.
    double dt = std::max(0.0f, deltaTime);

    double currentStep = dt * State(current_.state)->speed;
    // Taken before the clock moves, since the exit time test needs both ends of the step.
    double previousNormalized = Normalized(current_);
    CollectEvents(current_, current_.time, current_.time + currentStep, events);
    current_.time += currentStep;
    // Root motion uses the blend as it was at the start of the step; the pose below uses the blend
    // at its end.
    float blend = inTransition_ ? transitionElapsed_ / transitionDuration_ : 0.0f;
    if (applyRootMotion_) ApplyRootMotion(current_, currentStep, 1.0f - blend);

    if (inTransition_) {
        double nextStep = dt * State(next_.state)->speed;
        if (applyRootMotion_) ApplyRootMotion(next_, nextStep, blend);
        CollectEvents(next_, next_.time, next_.time + nextStep, events);
        next_.time += nextStep;
        // The blend runs on the animator's time, while each state's clock is also scaled by that
        // state's speed.
        transitionElapsed_ += static_cast<float>(dt);
        if (transitionElapsed_ >= transitionDuration_) {
            // The new state carries on from the time it reached while blending in. Its own
            // transitions are first tried at the next Advance.
            current_ = next_;
            inTransition_ = false;
        }
    } else {
        TryTransitions(previousNormalized);
    }

    // Posing after the transition step lets a switch made in this call show at once.
    ApplyPose();

    // Callbacks receive this animator and may call Play or change parameters, so they run when the
    // step has finished with its playback state. What they change reaches the pose at the next
    // Advance.
    for (const PendingEvent& e : events) {
        const AnimationEvent& ev = e.clip->events()[e.index];
        if (ev.function) ev.function(*this);
    }
}

void Animator::ApplyRootMotion(const Playback& p, double stateDelta, float weight)
{
    const AnimatorState* s = State(p.state);
    if (!s || weight <= 0.0f) return;
    // In a blend the two states' weights add up to 1, so their steps mix: a velocity of 2 over 0.5
    // seconds at weight 0.25 moves 0.25.
    Vector3 step = s->rootVelocity * static_cast<float>(stateDelta * weight);
    if (step.sqrMagnitude() > 0.0f) transform()->Translate(step, true);
}

void Animator::Resolve(Binding& b)
{
    if (b.resolved) return;
    // Set before the lookup, so a path that isn't found is not searched for again while the
    // binding lives. The child must exist by the time a pose first keys it.
    b.resolved = true;
    Transform* t = b.path.empty() ? transform() : transform()->Find(b.path);
    b.transform = t;
    if (!t) return;
    // Read before the first write through this binding; these values later fill the axes that no
    // curve keys.
    b.restPosition = t->localPosition();
    b.restEuler = t->localEulerAngles();
    b.restScale = t->localScale();
}

// Finds or adds the slot for one property of one path. Clips that key the same property share it,
// which is how SumPose blends them. Indices are handed out because the vectors may move their
// elements as they grow.
std::size_t Animator::ChannelFor(const std::string& path, ClipProperty property)
{
    auto binding = std::find_if(bindings_.begin(), bindings_.end(), [&](const Binding& b) { return b.path == path; });
    if (binding == bindings_.end()) {
        bindings_.push_back({});
        bindings_.back().path = path;
        binding = bindings_.end() - 1;
    }
    const auto b = static_cast<std::size_t>(binding - bindings_.begin());
    for (std::size_t c = 0; c < channels_.size(); ++c)
        if (channels_[c].binding == b && channels_[c].property == property) return c;
    channels_.push_back({b, property});
    return channels_.size() - 1;
}

const Animator::ClipPlan& Animator::PlanFor(const std::shared_ptr<const AnimationClip>& clip)
{
    auto plan = std::find_if(plans_.begin(), plans_.end(), [&](const ClipPlan& p) { return p.clip == clip; });
    if (plan == plans_.end()) plan = plans_.insert(plans_.end(), ClipPlan{clip, {}, {}});
    const auto& curves = clip->curves();
    // Curves added to a clip after its plan was made show up as a difference in count; only those
    // get new channels, while the path lists are rebuilt whole. Use the returned reference before
    // the next call, which may insert into plans_.
    if (plan->channels.size() == curves.size()) return *plan;
    for (std::size_t i = plan->channels.size(); i < curves.size(); ++i)
        plan->channels.push_back(ChannelFor(curves[i].path, curves[i].property));
    plan->paths.clear();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const std::size_t binding = channels_[plan->channels[i]].binding;
        auto path = std::find_if(plan->paths.begin(), plan->paths.end(),
                                 [&](const ClipPlan::Path& p) { return p.binding == binding; });
        if (path == plan->paths.end()) path = plan->paths.insert(plan->paths.end(), ClipPlan::Path{binding, {}});
        // Groups curve numbers by object, so each transform is placed once per pose: curves on a,
        // b, a become a with 0 and 2, and b with 1.
        path->curves.push_back(i);
    }
    return *plan;
}

bool Animator::Poses(const Playback& p, float weight) const
{
    const AnimatorState* s = State(p.state);
    return s && s->motion && weight > 0.0f;
}

// The sums of a blend, for one state: each value is (0 + v * w) / (0 + w),
// which keeps the sign of a zero as the sum would.
void Animator::PoseAlone(const Playback& p, float weight)
{
    const std::shared_ptr<const AnimationClip>& clip = State(p.state)->motion;
    const ClipPlan& plan = PlanFor(clip);
    const auto& curves = clip->curves();
    const std::vector<float>& sampled = clip->ValuesAt(clip->ClipTime(p.time));
    const float total = 0.0f + weight;
    // At full weight the product and the quotient are the value itself.
    const bool whole = weight == 1.0f;
    for (const ClipPlan::Path& path : plan.paths) {
        Binding& b = bindings_[path.binding];
        Resolve(b);
        Transform* t = b.transform.get();
        if (!t) continue;
        // Starting from the rest pose gives unkeyed axes a value: with rest position (1, 2, 3) and
        // only Y keyed to 5, the result is (1, 5, 3). A group with no keys at all isn't written.
        Vector3 values[3] = {b.restPosition, b.restEuler, b.restScale};
        bool keyed[3] = {false, false, false};
        for (std::size_t i : path.curves) {
            const ClipProperty property = curves[i].property;
            const float v = sampled[i];
            // Dividing by the weight cancels it, so a state blending with one that has no motion
            // shows in full: 4 at weight 0.25 is 1 / 0.25 = 4. Adding 0.0f turns -0 into 0, a
            // difference that Same would take for a change.
            AxisOf(values[Group(property)], Axis(property)) = whole ? 0.0f + v : (0.0f + v * weight) / total;
            keyed[Group(property)] = true;
        }
        Place(b, values, keyed);
    }
}

void Animator::SumPose(const Playback& p, float weight)
{
    const AnimatorState* s = State(p.state);
    if (!s || !s->motion || weight <= 0.0f) return;
    const ClipPlan& plan = PlanFor(s->motion);
    // The reference is into values the clip keeps for its latest time. They are summed before the
    // other state is sampled, so both may play the same clip at different times.
    const std::vector<float>& sampled = s->motion->ValuesAt(s->motion->ClipTime(p.time));
    for (std::size_t i = 0; i < sampled.size(); ++i) {
        Channel& channel = channels_[plan.channels[i]];
        // The stamp shows whether this pose has used the channel yet. The first use resets it, so
        // the channels left out need no clearing.
        if (channel.summedAt != poseCount_) {
            channel.summedAt = poseCount_;
            channel.value = 0.0f;
            channel.weight = 0.0f;
            summed_.push_back(plan.channels[i]);
        }
        channel.value += sampled[i] * weight;
        channel.weight += weight;
    }
}

void Animator::ApplyPose()
{
    const float blend = inTransition_ ? std::clamp(transitionElapsed_ / transitionDuration_, 0.0f, 1.0f) : 0.0f;
    const bool currentPoses = Poses(current_, 1.0f - blend);
    const bool nextPoses = inTransition_ && Poses(next_, blend);
    // True when exactly one state has something to show, which needs no summing. When neither has,
    // the code below finds no channels and writes nothing.
    if (currentPoses != nextPoses) {
        if (currentPoses)
            PoseAlone(current_, 1.0f - blend);
        else
            PoseAlone(next_, blend);
        return;
    }
    // Must come before the sums: channels and bindings compare their stamps with this number to
    // tell this pose from the last.
    ++poseCount_;
    summed_.clear();
    SumPose(current_, 1.0f - blend);
    if (inTransition_) SumPose(next_, blend);

    posed_.clear();
    // Gathers the summed channels under their bindings, in the order first keyed, so each object
    // is placed once with all its values.
    for (std::size_t c : summed_) {
        Binding& b = bindings_[channels_[c].binding];
        if (b.posedAt != poseCount_) {
            b.posedAt = poseCount_;
            b.channels.clear();
            posed_.push_back(channels_[c].binding);
        }
        b.channels.push_back(c);
    }
    // A path is looked up, and its rest pose taken, the first time a pose
    // keys it: the paths keyed before it in that pose are set by then.
    for (std::size_t index : posed_) {
        Binding& b = bindings_[index];
        Resolve(b);
        Transform* t = b.transform.get();
        if (!t) continue;
        Vector3 values[3] = {b.restPosition, b.restEuler, b.restScale};
        bool keyed[3] = {false, false, false};
        for (std::size_t c : b.channels) {
            const Channel& channel = channels_[c];
            // Values 2 at weight 0.75 and 6 at 0.25 give 3 / 1 = 3. A channel only one state keys
            // is divided by that state's weight alone, so it shows in full and isn't drawn towards
            // rest. SumPose turns away weights of zero, so the divisor is above zero.
            AxisOf(values[Group(channel.property)], Axis(channel.property)) = channel.value / channel.weight;
            keyed[Group(channel.property)] = true;
        }
        Place(b, values, keyed);
    }
}

// A pose that holds still writes nothing, so the transform, and all below
// it, stays unmoved for whatever watches for motion.
void Animator::Place(Binding& b, const Vector3 (&values)[3], const bool (&keyed)[3])
{
    Transform* t = b.transform.get();
    if (keyed[0] && !Same(t->localPosition(), values[0])) t->set_localPosition(values[0]);
    if (keyed[1]) {
        // The rotation is compared, not the angles it was made from: the
        // angles read back from it need not be the ones asked for.
        const bool unchanged = b.rotated && Same(b.posedEuler, values[1]) && Same(t->localRotation(), b.posedRotation);
        if (!unchanged) {
            t->set_localEulerAngles(values[1]);  // a rotation of the same bits moves nothing
            b.rotated = true;
            b.posedEuler = values[1];
            // Read back from the transform, not computed, so the next comparison is with what it
            // really holds. If something else turns the object meanwhile, the comparison fails and
            // the pose is written again.
            b.posedRotation = t->localRotation();
        }
    }
    if (keyed[2] && !Same(t->localScale(), values[2])) t->set_localScale(values[2]);
}

}  // namespace engine
