#pragma once
// Life round the checkpoint, untouched by the inspection: cars passing on the
// far lane, pedestrians on the pavement, talking pedestrians who stop for a
// word with the officer at the meeting point, and two officers on a beat
// (the second sets off when the inspector picks up a box).
class SmoothPickAndDrop;

namespace engine {
class GameObject;
class Transform;
}

namespace content {

class AmbientLife {
public:
    static constexpr int kPassingCars = 3;
    static constexpr int kPedestrians = 3;
    static constexpr int kTalkingTemplates = 2;

    // Returns the object everything lives under.
    static engine::GameObject* Build(engine::Transform* parent, SmoothPickAndDrop* boxTool);
};

}  // namespace content
