#pragma once
// Scene-wide physics of the running engine: gravity and ray queries.
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/Ray.h"
#include "platform/core/Vector3.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace engine::Physics {

inline constexpr int IgnoreRaycastLayer = 1 << 2;
inline constexpr int AllLayers = ~0;
inline constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

Vector3 gravity();
void set_gravity(Vector3 value);

// The closest collider on the ray within maxDistance whose object's layer is in
// layerMask; triggers count unless queryTriggers is false. A collider the ray
// starts inside is not hit. A ray without a limit reaches 100 km.
bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
             LayerMask layerMask = DefaultRaycastLayers, bool queryTriggers = true);
bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
             LayerMask layerMask = DefaultRaycastLayers, bool queryTriggers = true);
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
             LayerMask layerMask = DefaultRaycastLayers, bool queryTriggers = true);
// Every such collider, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                   LayerMask layerMask = DefaultRaycastLayers, bool queryTriggers = true);

// Stays the same while every query would answer as it did: a caller that
// asks the same questions again may keep its answers until this changes.
std::uint64_t version();
// Whether a ray query along `ray` within `maxDistance` may answer differently
// at version `until` than at `since`: false only when every change between
// the two lies off the ray.
bool ChangedAlong(std::uint64_t since, std::uint64_t until, const Ray& ray, float maxDistance);

}  // namespace engine::Physics
