/*
 * Picks one clip's text per frame rather than joining the texts of overlapping clips.
 */
#include "game/story/SubtitleTrackMixer.h"

#include <string>

#include "game/story/SubtitleBehaviour.h"
#include "platform/anim/ScriptPlayable.h"
#include "platform/ui/Text.h"

using namespace engine;

void SubtitleTrackMixer::ProcessFrame(Playable playable, const FrameData&, Object* playerData)
{
    auto* label = dynamic_cast<Text*>(playerData);
    if (!label || !label->richText()) return;
    std::string text;
    float opacity = 0.0f;
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        float weight = playable.GetInputWeight(i);
        if (weight <= 0.0f) continue;
        SubtitleBehaviour* clip = ScriptPlayable<SubtitleBehaviour>(playable.GetInput(i)).GetBehaviour();
        if (!clip) continue;
        // Later inputs overwrite earlier ones: with weights 0.7 and 0.3 in that order, the second
        // text shows at opacity 0.3.
        text = clip->subtitleText;
        opacity = weight;
    }
    // Written even when no clip matched, which clears the text of a clip that has ended.
    label->set_text(text);
    label->set_color({1.0f, 1.0f, 1.0f, opacity});
}
