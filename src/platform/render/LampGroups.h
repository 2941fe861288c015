#pragma once
// One instanced draw split into the groups of instances the same lamps reach,
// so each group's fragments loop over those lamps alone: on a software
// renderer the loop runs in full for every fragment, reached or not.
#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

namespace engine::LampGroups {

// masks[i]: the lamps reaching instances[i] (a SceneLighting's LightsReaching);
// nearness[i]: its squared distance from the eye. Within a group the nearest
// go first, so what they hide fails the depth test before it is shaded.
// `prepare(mask)` readies the program for a group's lamps, `draw(instances,
// count)` makes its draw; returns how many draws were made.
template <class Instance, class PrepareFn, class DrawFn>
int Draw(const std::vector<Instance>& instances, const std::vector<unsigned>& masks, const std::vector<float>& nearness,
         PrepareFn prepare, DrawFn draw)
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
        prepare(mask);
        draw(group.data(), static_cast<int>(group.size()));
        ++draws;
    }
    return draws;
}

}  // namespace engine::LampGroups
