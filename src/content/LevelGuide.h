#pragma once
// How a level is played, step by step, in the terms a player acts in: what
// to walk to, what to look at, which button to press. Each level's content
// writes its own guide; the built-in player follows it through the same
// input a person uses. Objects are named as in the scene.
#include <string>
#include <vector>

#include "platform/core/Vector3.h"

namespace content {

struct GuideStep {
    enum class Kind {
        // Walk to `standAt`, turn until the look ray meets `target`, press the hand button.
        Interact,
        // Walk to `standAt` and turn until the look ray meets `target`; hold the look.
        LookAt,
        // Press the HUD button `target` once it shows and takes presses.
        Press,
        // Wait until object `target` is active.
        WaitActive,
        // Wait until object `target` has come within a metre and a half of `standAt`.
        WaitUntilNear,
        // Wait `seconds` of game time.
        Wait,
        // Press the verdict the player was asked to take: `target` is the right
        // button, `alternative` the wrong one.
        Verdict,
        // The grooming tool: press tool button `target`, then drag the tool
        // over the coat until the tool's stage is done (`alternative` shows).
        Groom,
        // Drive the patrol car through the gate `target`; with the wrong
        // verdict asked for, a decisive gate is never reached.
        DriveThrough,
        // Nothing to do but wait for the level to end by itself.
        WaitForEnd,
    };

    Kind kind = Kind::Wait;
    std::string target;
    std::string alternative;
    engine::Vector3 standAt{};
    float seconds = 0.0f;
    bool decisive = false;
    // What the step is for, for a message when the player gets stuck.
    std::string note;
};

struct LevelGuide {
    int mode = 0;
    int level = 0;
    std::string title;
    // The level asks for a decision that can be right or wrong.
    bool hasVerdict = false;
    // The level's driver is a criminal.
    bool criminal = false;
    std::vector<GuideStep> steps;
};

}  // namespace content
