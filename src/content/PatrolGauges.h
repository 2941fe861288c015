#pragma once
// What the patrol HUD shows while a course is driven, kept up each frame:
// the countdown clock (scaled game time, so a pause stops it), the car's
// speed in miles per hour as the motor measures it, and an arrow from the
// car's heading to the next target, naming the gate or the runner (the
// course's marker over the target gives its distance). The on-screen car
// keys light up while they are held.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchKey.h"

class CarMotor;

namespace content {

class PatrolGauges final : public engine::Behaviour {
public:
    // The clock turns to the warning colour below this many seconds.
    static constexpr float kWarningSeconds = 10.0f;

    engine::Ref<engine::Text> clock, speed, targetLabel;
    engine::Ref<engine::Image> arrow;
    // The arrow's pictures, evenly round the circle from straight ahead, clockwise.
    std::vector<engine::SpriteRef> arrowFrames;
    // The car keys and their colours at rest.
    std::vector<engine::Ref<engine::TouchKey>> keys;
    std::vector<engine::Color> keyColors;

    // A course starts: the targets in driving order, the last one the runner when `runner`.
    void Begin(engine::GameObject* car, std::vector<engine::Ref<engine::GameObject>> targets, bool runner,
               float seconds);

    float secondsLeft() const { return secondsLeft_; }
    // "1:05"; whole seconds, rounded up so that 0:00 means the time is out.
    static std::string ClockText(float seconds);
    // Which of `frames` arrow pictures points `degrees` clockwise from straight ahead.
    static int ArrowFrame(float degrees, int frames);

    void Update() override;

private:
    // The first target still to pass, or -1 when the course is over.
    int NextTarget() const;
    void ShowTarget();

    engine::Ref<engine::GameObject> car_;
    engine::Ref<CarMotor> motor_;
    std::vector<engine::Ref<engine::GameObject>> targets_;
    bool runner_ = false;
    float secondsLeft_ = 0.0f;
    bool running_ = false;
};

}  // namespace content
