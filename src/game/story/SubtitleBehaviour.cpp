/*
 * Uses the clip's weight as alpha: at weight 0.25 the text is a quarter opaque. A missing or
 * non-text target is skipped.
 */
#include "game/story/SubtitleBehaviour.h"

#include "platform/ui/Text.h"

using namespace engine;

void SubtitleBehaviour::ProcessFrame(Playable, const FrameData& info, Object* playerData)
{
    auto* label = dynamic_cast<Text*>(playerData);
    if (!label || label->richText()) return;
    label->set_text(subtitleText);
    label->set_color({1.0f, 1.0f, 1.0f, info.weight});
}
