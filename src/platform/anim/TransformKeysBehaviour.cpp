/*
 * Finds the two keys around a time by binary search and interpolates between them, which relies on
 * the keys being in time order.
 */
#include "platform/anim/TransformKeysBehaviour.h"

#include <algorithm>

namespace engine {

bool TransformKeysBehaviour::Sample(double time, Vector3& position, Quaternion& rotation) const
{
    if (keys.empty()) return false;
    if (time <= keys.front().time) {
        position = keys.front().position;
        rotation = keys.front().rotation;
        return true;
    }
    if (time >= keys.back().time) {
        position = keys.back().position;
        rotation = keys.back().rotation;
        return true;
    }
    // The returns above ensure that a key exists on both sides. The next key is strictly later
    // than the time, so the division below is never by zero: keys at 1 and 3 with time 1.5 give
    // 0.25.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](double t, const TransformKey& k) { return t < k.time; });
    const TransformKey& b = *next;
    const TransformKey& a = *(next - 1);
    float s = static_cast<float>((time - a.time) / (b.time - a.time));
    position = Vector3::LerpUnclamped(a.position, b.position, s);
    rotation = Quaternion::Slerp(a.rotation, b.rotation, s);
    return true;
}

}  // namespace engine
