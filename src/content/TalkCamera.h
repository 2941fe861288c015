#pragma once
// The camera of a conversation: it looks into the speaker's face from in
// front and a little to the side, close enough for head and shoulders, and
// high in the view so the dialogue panel below sits clear of the face. When
// the conversation ends the player's eye goes back to where it was.
#include "game/story/DialogAction.h"
#include "platform/camera/Camera.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"

namespace content {

class TalkCamera {
public:
    // A face fills about a fifth of the view's height at the distances used.
    static constexpr float kFieldOfView = 32.0f;

    // `fromHead` is where the camera stands, in the head's parent's frame,
    // relative to the head.
    static engine::VirtualCamera* Add(DialogAction& talk, engine::Transform* head, engine::Vector3 fromHead,
                                      engine::Camera* eye);
};

}  // namespace content
