#pragma once
// One instanced draw split into the groups of instances the same lamps reach,
// so each group's fragments loop over those lamps alone: on a software
// renderer the loop runs in full for every fragment, reached or not.
#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

#include "platform/render/SceneLighting.h"
#include "platform/render/SceneShading.h"
#include "platform/render/Shader.h"

namespace engine::LampGroups {

// masks[i]: the lamps reaching instances[i] (SceneLighting::LightsReaching);
// nearness[i]: its squared distance from the eye. Within a group the nearest
// go first, so what they hide fails the depth test before it is shaded.
// `draw(instances, count)` makes one draw; returns how many were made.
template <class Instance, class DrawFn>
int Draw(const std::vector<Instance>& instances, const std::vector<unsigned>& masks, const std::vector<float>& nearness,
         Shader& shader, const SceneLighting& lighting, DrawFn draw)
{
    std::vector<std::size_t> order(instances.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return masks[a] != masks[b] ? masks[a] < masks[b] : nearness[a] < nearness[b];
    });
    std::vector<Instance> group;
    int draws = 0;
    for (std::size_t i = 0; i < order.size();) {
        const unsigned mask = masks[order[i]];
        group.clear();
        for (; i < order.size() && masks[order[i]] == mask; ++i) group.push_back(instances[order[i]]);
        SceneShading::SetLamps(shader, lighting, mask);
        draw(group.data(), static_cast<int>(group.size()));
        ++draws;
    }
    return draws;
}

}  // namespace engine::LampGroups
