#pragma once
// Sorts a frame's shadow casters into the sun's map's two layers. A caster is
// known by its bytes (what it is and where it stands, as it is drawn): one
// listed with the same bytes kSettleFrames frames in a row has settled and
// belongs to the still layer, drawn once and kept; the rest are moving and
// go over a copy of that layer each frame. The still layer is drawn again
// only when the map's fit changes, a caster in it is gone (moved, hidden or
// out of the map) or a caster has newly settled; the moving casters only
// when they or the still layer changed. A moving car, a swinging barrier or
// a walking person costs the drawing of itself alone, not of the whole scene.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class ShadowCasters {
public:
    // Frames a caster's bytes stay the same before it counts as still: more
    // than the frames a moving one can pause between two physics steps.
    static constexpr int kSettleFrames = 10;

    struct Work {
        bool still = false;   // draw the settled casters into the still layer
        bool moving = false;  // draw the moving casters over a copy of it
    };

    // Starts a frame's list for a map placed by these bytes.
    void Begin(const void* fit, std::size_t size);
    // Lists a caster; `kind` tells apart meshes whose copies could share their
    // bytes. True when it has settled (the still layer's), false when moving.
    bool List(std::uintptr_t kind, const void* data, std::size_t size);
    // Ends the frame's list: what to draw, the map then holding what was listed.
    Work End();
    // Whether the frame that ended last has moving casters: without them the still layer is the map.
    bool moving() const { return !movingDrawn_.empty(); }

private:
    long long frame_ = 0;
    bool drawn_ = false;
    std::vector<unsigned char> fit_, stillFit_;
    // How many frames in a row each caster of the last frame, and of this one, has been listed the same.
    std::unordered_map<std::string, int> ages_, nextAges_;
    // The still layer's casters, each with the last frame it was listed in.
    std::unordered_map<std::string, long long> still_;
    std::size_t stillSeen_ = 0;
    bool stillGrows_ = false;
    std::vector<std::string> settled_;
    // The moving casters' bytes one after another: this frame's, and those the map holds.
    std::vector<unsigned char> moving_, movingDrawn_;
};

}  // namespace engine
