#pragma once
// The levels of both modes, in level order: for each, what builds its
// objects under its level object, and its walkthrough.
#include <string>
#include <vector>

#include "content/LevelGuide.h"

namespace engine {
class GameObject;
}

namespace content {

struct GameplayContext;

struct LevelEntry {
    void (*build)(GameplayContext& context, engine::GameObject* level);
    LevelGuide (*guide)();
};

class LevelCatalog {
public:
    static constexpr int kModes = 2;

    // The levels of mode 0 (the checkpoint career) or 1 (the highway patrol).
    static const std::vector<LevelEntry>& Levels(int mode);
    static int Count(int mode) { return static_cast<int>(Levels(mode).size()); }
    // The walkthrough of one level, with its mode, index and title filled in.
    static LevelGuide Guide(int mode, int level);
    // The name of the level's object under its parent.
    static std::string ObjectName(int mode, int level);
};

}  // namespace content
