/*
 * Keeps a list of registered toggles and enforces exclusivity by calling back into their setters.
 * Those calls re-enter Toggle::Set, which reads allowSwitchOff() and ActiveToggles() to decide
 * whether a toggle may go off.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle)
{
    for (const auto& t : toggles_)
        if (t.get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle)
{
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle)
{
    // Listeners run inside set_isOn and may register or unregister toggles, so the loop walks a
    // copy.
    auto snapshot = toggles_;
    for (const auto& t : snapshot)
        if (t && t.get() != toggle && t->isOn()) t->set_isOn(false);
}

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> out;
    for (const auto& t : toggles_)
        if (t && t->isOn()) out.push_back(t.get());
    return out;
}

void ToggleGroup::SetAllTogglesOff()
{
    // Toggle::Set refuses to turn off the last toggle unless switching off is allowed, so it is
    // allowed for the length of the loop.
    bool keep = allowSwitchOff_;
    allowSwitchOff_ = true;
    auto snapshot = toggles_;
    for (const auto& t : snapshot)
        if (t) t->set_isOn(false);
    allowSwitchOff_ = keep;
}

void ToggleGroup::Start()
{
    if (allowSwitchOff_ || AnyTogglesOn()) return;
    for (const auto& t : toggles_) {
        if (t) {
            t->set_isOn(true);
            return;
        }
    }
}

}  // namespace engine
