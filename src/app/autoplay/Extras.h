#pragma once
// What the built-in player does beyond playing the levels, as a person
// would who wants the most of the game: on some won levels it doubles the
// cash with a rewarded ad, on a failed one it buys the retry with an ad,
// once, when the wrong verdict is asked for; before the second mode it buys
// a colour for the patrol car in the garage and drives the free-drive car
// for a while.
#include <string>

#include "app/autoplay/Hands.h"
#include "app/autoplay/Sight.h"
#include "app/autoplay/Verdict.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class Engine;
}

namespace app::autoplay {

class Extras {
public:
    Extras(engine::Engine& engine, Hands& hands, Sight& sight) : engine_(engine), hands_(hands), sight_(sight) {}

    // A result panel has come up.
    void NewResult() { offer_ = {}; }
    // The result panel's offer: true while the player is still busy with it.
    bool TakeOffer(bool won, int level, Verdict verdict);
    // The second-chance retry was granted: the level loads again.
    bool retryGranted() const { return offer_.granted && !offer_.won; }
    // The cash the level-complete panel shows as earned.
    int CashShown();

    // In the level selection before the second mode: true while busy there.
    bool ShopAndDrive();
    // In the free-drive scene.
    void FreeDrive();
    // What the garage took, in all.
    int spent() const { return spent_; }

private:
    struct Offer {
        bool won = false;
        bool asked = false;
        bool done = false;
        bool granted = false;
        double askedAt = 0.0;
    };
    bool Press(const std::string& name);

    engine::Engine& engine_;
    Hands& hands_;
    Sight& sight_;
    Offer offer_;
    bool retried_ = false;
    bool shopped_ = false;
    bool drove_ = false;
    int spent_ = 0;
    // Free drive: when the car was taken, and when the drive ends.
    double driveFrom_ = -1.0;
};

}  // namespace app::autoplay
