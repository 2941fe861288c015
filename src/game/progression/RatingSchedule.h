#pragma once
// When a won level offers the rating prompt: at the third win, then at every
// fifth win after it. Whether the player has already rated is the prompt's
// own check, so a player who rated is never asked again and one who chose
// "later" or gave a low rating is asked at the next turn.
class RatingSchedule {
public:
    static constexpr int kFirstPrompt = 3;
    static constexpr int kInterval = 5;

    static bool Due(int levelsWon);
};
