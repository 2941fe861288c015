#pragma once
// Plays one level by its walkthrough: step after step, through the player's
// hands, walking, turning until the look ray meets the thing to act on,
// pressing HUD buttons where they show, grooming with a finger, driving the
// patrol car with the arrow keys. A step that cannot be done within its time
// leaves the player stuck, with a message naming the level and the step.
#include <string>

#include "app/autoplay/Hands.h"
#include "app/autoplay/Sight.h"
#include "app/autoplay/Verdict.h"
#include "content/LevelGuide.h"
#include "platform/camera/FirstPersonController.h"
#include "platform/camera/TouchLookPad.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class Engine;
}

namespace app::autoplay {

class LevelPlayer {
public:
    LevelPlayer(engine::Engine& engine, Hands& hands, Sight& sight, content::LevelGuide guide, Verdict verdict);

    // One frame of play; does nothing once every step is done or the player is stuck.
    void Tick();

    const content::LevelGuide& guide() const { return guide_; }
    bool stuck() const { return !problem_.empty(); }
    const std::string& problem() const { return problem_; }

private:
    enum class Progress { Going, Done };

    Progress Run(const content::GuideStep& step);
    // Walks to `spot`; true once there.
    bool WalkTo(engine::Vector3 spot);
    // Turns the view towards a point; true when the view is within `degrees` of it.
    bool Turn(engine::Vector3 point, float degrees);
    // Turns until the look ray meets `target`; true once it has for two frames.
    bool Aim(engine::GameObject* target);
    Progress Press(const std::string& name);
    Progress Groom(const content::GuideStep& step);
    // The camera is not blending between views.
    bool ViewSettled() const;
    Progress Drive(const content::GuideStep& step);
    void Fail(const std::string& why);
    engine::FirstPersonController* Body();
    engine::TouchLookPad* Pad();
    double Elapsed() const;

    engine::Engine& engine_;
    Hands& hands_;
    Sight& sight_;
    content::LevelGuide guide_;
    Verdict verdict_;
    int step_ = 0;
    double stepStart_ = 0.0;
    int phase_ = 0;          // within the step
    int onTarget_ = 0;       // frames the look ray has met the target
    double phaseStart_ = 0.0;
    bool seen_ = false;      // the step's target has shown
    bool clicked_ = false;   // a press of the step went in
    engine::Vector3 toolStart_{};  // the grooming tool where the finger caught it
    // The inspector's body and the look pad, found once.
    engine::Ref<engine::FirstPersonController> body_;
    engine::Ref<engine::TouchLookPad> pad_;
    std::string waitingFor_;  // what the step waits on now
    std::string problem_;
};

}  // namespace app::autoplay
