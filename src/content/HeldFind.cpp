/*
 * Checks the finds each frame for one that was active and no longer is, then shows the held model;
 * from then on Update returns early until OnDisable hides it.
 */
#include "content/HeldFind.h"

#include "content/ModelKit.h"
#include "platform/core/Quaternion.h"

namespace content {

using namespace engine;

HeldFind* HeldFind::Add(GameObject* vehicle, const std::vector<GameObject*>& finds, Camera* eye)
{
    auto* watch = vehicle->AddComponent<HeldFind>();
    for (GameObject* find : finds) watch->finds.push_back(find);
    // Without an eye, held stays empty and Update does nothing.
    if (!eye) return watch;
    // Side on, the barrel to the right and a little away: the shape of the find shows.
    GameObject* held = ModelKit::Model("HeldFind", eye->transform(), "contents.glb", "Weapon", kInHand);
    held->transform()->set_localRotation(Quaternion::Euler(0, -25, 8));
    held->SetActive(false);
    watch->held = held;
    return watch;
}

void HeldFind::Update()
{
    if (!held || held->activeSelf()) return;
    // Resizing keeps the flags already set and gives finds added later a false one.
    shown_.resize(finds.size(), false);
    for (size_t i = 0; i < finds.size(); ++i) {
        GameObject* find = finds[i].get();
        if (!find) continue;
        if (find->activeSelf()) {
            shown_[i] = true;
        } else if (shown_[i]) {
            held->SetActive(true);
            return;
        }
    }
}

void HeldFind::OnDisable()
{
    if (held) held->SetActive(false);
}

}  // namespace content
