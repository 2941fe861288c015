#pragma once
// A level of the highway patrol: the patrol car takes the inspector's place
// at the course's start, and a route of gates must be driven through in
// order before the clock runs out; some courses have ramps to jump, a
// fleeing car to catch (the last "gate"), rain or the night sky.
#include <string>
#include <vector>

#include "content/LevelGuide.h"
#include "platform/core/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}

namespace content {

struct GameplayContext;

struct PatrolSetup {
    int level = 0;
    // Gate centres on the highway, in driving order.
    std::vector<engine::Vector3> gates;
    // Ramps: where each one's foot is, and its slope in degrees.
    std::vector<std::pair<engine::Vector3, float>> ramps;
    float timeLimit = 60.0f;
    bool rain = false;
    bool night = false;
    // A car that flees along the highway from `runnerStart`; catching it completes the course.
    bool runner = false;
    engine::Vector3 runnerStart{};
    float runnerSpeed = 9.0f;
};

class PatrolCourse {
public:
    // The highway of the patrol runs along +z on x = kHighwayX.
    static constexpr float kHighwayX = 120.0f;
    static constexpr float kStartZ = -40.0f;

    static std::string GateName(int level, int gate);
    static std::string RunnerName(int level);

    // The highway every course runs on, built once for the scene and
    // switched on by the course that is played.
    static engine::GameObject* BuildHighway(engine::Transform* parent);
    static void Build(GameplayContext& context, engine::GameObject* level, const PatrolSetup& setup);
    static LevelGuide Guide(const PatrolSetup& setup);
};

}  // namespace content
