/*
 * Blends keyed clips onto a transform. For each frame the mixer samples its weighted inputs at
 * their own times, accumulates a weighted average and writes it as the local pose. Inputs that are
 * not keyed poses, or have no keys, are skipped and add nothing to the total weight.
 */
#include "platform/anim/TransformTrack.h"

#include "platform/anim/ScriptPlayable.h"
#include "platform/core/GameObject.h"

namespace engine {

namespace {

Transform* BoundTransform(Object* playerData)
{
    if (auto* t = dynamic_cast<Transform*>(playerData)) return t;
    if (auto* c = dynamic_cast<Component*>(playerData)) return c->transform();
    if (auto* go = dynamic_cast<GameObject*>(playerData)) return go->transform();
    return nullptr;
}

class TransformMixer : public PlayableBehaviour {
public:
    void ProcessFrame(Playable playable, const FrameData& /*info*/, Object* playerData) override
    {
        Transform* target = BoundTransform(playerData);
        if (!target) return;
        float total = 0.0f;
        Vector3 position;
        Quaternion rotation;
        for (int i = 0; i < playable.GetInputCount(); ++i) {
            float w = playable.GetInputWeight(i);
            if (w <= 0.0f) continue;
            Playable input = playable.GetInput(i);
            auto* keys = ScriptPlayable<TransformKeysBehaviour>(input).GetBehaviour();
            Vector3 p;
            Quaternion q;
            if (!keys || !keys->Sample(input.GetTime(), p, q)) continue;
            position += p * w;
            // Each rotation is folded in by its share of the weight so far. With weights 0.25 and
            // 0.75 the first is taken whole, then the second pulls by 0.75 / 1.0.
            rotation = total <= 0.0f ? q : Quaternion::Slerp(rotation, q, w / (total + w));
            total += w;
        }
        // Without a usable input the transform is left alone, and the division below never sees
        // zero.
        if (total <= 0.0f) return;
        // Removes the weight from the sum, so a lone clip at x = 4 with weight 0.5 gives 2 / 0.5 =
        // 4 and not a point nearer the origin.
        position /= total;
        // Clips easing in or out blend with the pose the object already has.
        float amount = total < 1.0f ? total : 1.0f;
        // A total of 0.25 moves the object a quarter of the way from its current pose, and 1 or
        // more replaces that pose.
        target->set_localPosition(Vector3::Lerp(target->localPosition(), position, amount));
        target->set_localRotation(Quaternion::Slerp(target->localRotation(), rotation, amount));
    }
};

}  // namespace

std::shared_ptr<TransformKeysClip> TransformTrack::CreateKeysClip(double start, double duration)
{
    auto asset = std::make_shared<TransformKeysClip>();
    CreateClip(asset, start, duration).displayName = "Keys";
    return asset;
}

Playable TransformTrack::CreateTrackMixer(PlayableGraph& graph, GameObject* /*go*/, int inputCount)
{
    return ScriptPlayable<TransformMixer>::Create(graph, inputCount);
}

}  // namespace engine
