/*
 * Collects draw commands, each stamped with the tint in force when it was recorded.
 */
#include "platform/ui/GUISystem.h"

namespace engine {

void GUISystem::Record(GUIDrawCommand command)
{
    command.color = color_;
    commands_.push_back(std::move(command));
}

void GUISystem::Render()
{
    commands_.clear();
    color_ = Color::white();
}

}  // namespace engine
