#pragma once
// The loudness the player chose for effects: the saved effects volume (full
// when never set), or 0 while effects are muted. The effect loops and cues
// of a scene play at it, so the settings screen acts on them too.
class EffectsVolume {
public:
    static float Gain();
};
