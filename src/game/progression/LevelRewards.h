#pragma once
// What a won level pays and how many stars it earns. Cash grows with the
// level so later levels are worth more; stars reward speed and a clean run.
class LevelRewards {
public:
    static constexpr int kFirstLevelCash = 100;
    static constexpr int kCashStep = 25;
    static constexpr int kMaxStars = 3;

    // The cash of winning level `level` (from 0) of either mode.
    static constexpr int Cash(int level) { return kFirstLevelCash + kCashStep * (level < 0 ? 0 : level); }
    // One star for the win, one for finishing within `parSeconds`, one for
    // winning without a failed attempt since the level was last won.
    static int Stars(double seconds, double parSeconds, int earlierFailures);
};
