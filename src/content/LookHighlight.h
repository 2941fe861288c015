#pragma once
// Shows what the inspector's look would act on: a crosshair at the centre of
// the view while on foot (lit while something usable is in sight), an outline round that
// thing, and one word over the hand button saying what the hand will do.
// The inspector's look ray (with its aim assist) decides the thing; this
// only shows it.
#include <string>
#include <vector>

#include "platform/anim/Outline.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content {

class LookHighlight : public engine::Behaviour {
public:
    static constexpr const char* kCrosshair = "Crosshair";
    static constexpr const char* kHint = "HandHint";
    static constexpr engine::Color kIdle{1.0f, 1.0f, 1.0f, 0.7f};
    static constexpr float kOutlineWidth = 3.0f;

    engine::Ref<engine::Image> crosshair;
    engine::Ref<engine::Text> hint;

    // The crosshair at the centre of `canvas` (the whole screen), the hint over
    // `handButton`, and the highlight on `hud`'s object (which fades the HUD).
    static LookHighlight* Build(engine::GameObject* canvas, engine::GameObject* hud, engine::GameObject* handButton);
    // The hand's word for a thing of this tag; empty for a thing it does not use.
    static std::string Word(const std::string& tag);
    // The object that carries the shapes of a looked-at thing (its collider may sit on an empty child).
    static engine::GameObject* Drawn(engine::GameObject* target);

    void LateUpdate() override;
    void OnDisable() override;

private:
    void Mark(engine::GameObject* drawn);

    engine::Ref<engine::GameObject> marked_;
    // The outlines this highlight added, so it never switches off an outline of the game's own.
    std::vector<engine::Ref<engine::Outline>> owned_;
};

}  // namespace content
