/*
 * Answers what the player can see and reach, from the live scene. Find turns names into active
 * objects through a cache, Pressable and FreeLookPoint ask the event system what lies on top at a
 * screen point, and LookingAt casts the camera's ray into the physics world. Missing things come
 * back as null, false or nullopt, so callers can simply ask again next frame.
 */
#include "app/autoplay/Sight.h"

#include "platform/camera/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace app::autoplay {

using namespace engine;

namespace {

bool IsOrUnder(GameObject* go, const GameObject* ancestor)
{
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

}  // namespace

namespace {
constexpr long long kLookAgainFrames = 15;
}

GameObject* Sight::Find(const std::string& name)
{
    if (name.empty()) return nullptr;
    Entry& entry = known_[name];
    if (!entry.object) {
        const long long frame = engine_.time().frameCount;
        // Searching all objects is slow, so a name missed at frame 100 is not searched for again
        // until 115.
        if (frame < entry.lookAgainAt) return nullptr;
        for (const auto& go : engine_.objects()) {
            if (go && go->name == name) {
                entry.object = go.get();
                break;
            }
        }
        if (!entry.object) {
            entry.lookAgainAt = frame + kLookAgainFrames;
            return nullptr;
        }
    }
    GameObject* go = entry.object.get();
    // The cache keeps inactive objects too, so one that is switched on later shows at once,
    // without a new search.
    return go->activeInHierarchy() ? go : nullptr;
}

std::optional<Vector2> Sight::Pressable(GameObject* go)
{
    if (!go || !go->activeInHierarchy()) return std::nullopt;
    auto* button = go->GetComponent<Selectable>();
    auto* rect = go->GetComponent<RectTransform>();
    if (!button || !rect || !button->isActiveAndEnabled() || !button->IsInteractable()) return std::nullopt;
    const Rect r = rect->screenRect();
    const Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
    // The topmost hit may be a child, such as a label on the button, and still counts; anything
    // else on top of the centre means the press would not arrive.
    if (!IsOrUnder(EventSystem::current().RaycastTop(centre), go)) return std::nullopt;
    return centre;
}

std::string Sight::WhyNotPressable(const std::string& name)
{
    GameObject* go = Find(name);
    if (!go) return "'" + name + "' is not on screen";
    auto* button = go->GetComponent<Selectable>();
    if (!button) return "'" + name + "' is no button";
    if (!button->IsInteractable()) return "'" + name + "' takes no presses";
    return "'" + name + "' is covered";
}

Vector3 Sight::AimPoint(GameObject* go)
{
    // The look ray meets colliders, so the centre of the first enabled one is a better aim than
    // the pivot, which may lie at the object's edge.
    for (Collider* c : go->GetComponents<Collider>())
        if (c->isActiveAndEnabled()) return c->bounds().center;
    return go->transform()->position();
}

bool Sight::LookingAt(GameObject* target)
{
    Camera* eye = Camera::main();
    if (!eye || !target) return false;
    RaycastHit hit;
    if (!Physics::Raycast(eye->transform()->position(), eye->transform()->forward(), hit, 1000.0f,
                          Physics::DefaultRaycastLayers))
        return false;
    // Only a hit on the target itself counts: a nearer object, or a child with its own collider,
    // makes this false.
    return hit.gameObject() == target;
}

std::optional<Vector2> Sight::FreeLookPoint()
{
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Tried in order, as fractions of the screen: at 1000 by 500 the first is (720, 275). All four
    // lie right of the 0.42 line at which LevelPlayer::Turn lifts its drag.
    for (Vector2 f : {Vector2{0.72f, 0.55f}, Vector2{0.62f, 0.4f}, Vector2{0.8f, 0.7f}, Vector2{0.55f, 0.65f}}) {
        const Vector2 p{f.x * w, f.y * h};
        if (!EventSystem::current().RaycastTop(p)) return p;
    }
    return std::nullopt;
}

std::optional<Vector2> Sight::OnScreen(Vector3 world)
{
    Camera* eye = Camera::main();
    if (!eye) return std::nullopt;
    Vector3 p = eye->WorldToScreenPoint(world);
    // A point behind the camera still projects to some x and y, which would put the finger in a
    // meaningless place.
    if (p.z <= 0.0f) return std::nullopt;
    return Vector2{p.x, p.y};
}

}  // namespace app::autoplay
