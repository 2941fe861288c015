#include "platform/render/ShadowCasters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using engine::ShadowCasters;

constexpr int kSettle = ShadowCasters::kSettleFrames;

struct Caster {
    std::uintptr_t kind;
    float place;
    bool settled;  // expected: in the still layer
};

struct Frame {
    const char* what;
    int times;  // the frame is listed this often in a row; the expectations are the last one's
    float fit;
    std::vector<Caster> casters;
    bool still, moving;  // expected work
};

// Two casters settle, one of them then moves for a while and stops, the map is
// moved and one caster leaves it: which layer each caster goes into, and what
// each frame must draw again.
const std::vector<Frame> kFrames = {
    {"first frame: nothing drawn yet", 1, 0, {{1, 0, false}, {1, 5, false}}, true, true},
    {"held, short of settling", kSettle - 2, 0, {{1, 0, false}, {1, 5, false}}, false, false},
    {"both settle", 1, 0, {{1, 0, true}, {1, 5, true}}, true, false},
    {"nothing changes", 3, 0, {{1, 0, true}, {1, 5, true}}, false, false},
    {"one leaves its place: gone from the still layer", 1, 0, {{1, 0, true}, {1, 6, false}}, true, true},
    {"it keeps moving", 1, 0, {{1, 0, true}, {1, 7, false}}, false, true},
    {"it pauses for a frame", 1, 0, {{1, 0, true}, {1, 7, false}}, false, false},
    {"it stands until one frame short of settling", kSettle - 3, 0, {{1, 0, true}, {1, 7, false}}, false, false},
    {"it settles", 1, 0, {{1, 0, true}, {1, 7, true}}, true, false},
    {"the map moves", 1, 1, {{1, 0, true}, {1, 7, true}}, true, false},
    {"the same bytes of another mesh are a new caster", 1, 1, {{1, 0, true}, {1, 7, true}, {2, 0, false}}, false, true},
    {"a caster leaves the map", 1, 1, {{1, 7, true}, {2, 0, false}}, true, true},
    {"the rest holds", 1, 1, {{1, 7, true}, {2, 0, false}}, false, false},
};

TEST(ShadowCasters, SettledCastersAreDrawnOnceAndMovingOnesWhenTheyChange)
{
    ShadowCasters casters;
    for (const Frame& frame : kFrames) {
        ShadowCasters::Work work;
        std::vector<bool> settled;
        for (int t = 0; t < frame.times; ++t) {
            casters.Begin(&frame.fit, sizeof frame.fit);
            settled.clear();
            for (const Caster& c : frame.casters) settled.push_back(casters.List(c.kind, &c.place, sizeof c.place));
            work = casters.End();
        }
        bool anyMoving = false;
        for (std::size_t i = 0; i < frame.casters.size(); ++i) {
            EXPECT_EQ(settled[i], frame.casters[i].settled) << frame.what << ", caster " << i;
            anyMoving = anyMoving || !frame.casters[i].settled;
        }
        EXPECT_EQ(work.still, frame.still) << frame.what;
        EXPECT_EQ(work.moving, frame.moving) << frame.what;
        EXPECT_EQ(casters.moving(), anyMoving) << frame.what;
    }
}

}  // namespace
