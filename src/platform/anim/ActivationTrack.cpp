/*
 * Switches a bound object on and off from the weights of a track's clips. The track builds a mixer
 * with one input per clip; each processed frame the mixer sets the object's active state, and when
 * the graph stops it applies the post-playback choice.
 */
#include "platform/anim/ActivationTrack.h"

#include "platform/anim/ScriptPlayable.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {

namespace {

class ActivationClipAsset : public PlayableAsset {
public:
    Playable CreatePlayable(PlayableGraph& graph, GameObject* /*owner*/) override
    {
        return graph.CreatePlayable(nullptr);
    }
};

// The binding may be the object itself or one of its components; anything else gives null and the
// frame is skipped.
GameObject* BoundObject(Object* playerData)
{
    if (auto* go = dynamic_cast<GameObject*>(playerData)) return go;
    if (auto* c = dynamic_cast<Component*>(playerData)) return c->gameObject();
    return nullptr;
}

class ActivationMixer : public PlayableBehaviour {
public:
    ActivationTrack::PostPlaybackState post = ActivationTrack::PostPlaybackState::LeaveAsIs;

    void ProcessFrame(Playable playable, const FrameData& /*info*/, Object* playerData) override
    {
        GameObject* go = BoundObject(playerData);
        if (!go) return;
        // The state is remembered before the first change, because Revert needs what the object
        // was before playback.
        if (!bound_) {
            bound_ = go;
            activeBefore_ = go->activeSelf();
        }
        // One input with weight above zero is enough, so overlapping clips keep the object active
        // without a gap.
        bool active = false;
        for (int i = 0; i < playable.GetInputCount(); ++i)
            if (playable.GetInputWeight(i) > 0.0f) active = true;
        if (go->activeSelf() != active) go->SetActive(active);
    }

    void OnGraphStop(Playable /*playable*/) override
    {
        // Still empty if no frame was processed, in which case nothing is changed.
        GameObject* go = bound_.get();
        if (!go) return;
        switch (post) {
        case ActivationTrack::PostPlaybackState::Active: go->SetActive(true); break;
        case ActivationTrack::PostPlaybackState::Inactive: go->SetActive(false); break;
        case ActivationTrack::PostPlaybackState::Revert: go->SetActive(activeBefore_); break;
        case ActivationTrack::PostPlaybackState::LeaveAsIs: break;
        }
    }

private:
    Ref<GameObject> bound_;
    bool activeBefore_ = false;
};

}  // namespace

TimelineClip& ActivationTrack::CreateActivationClip(double start, double duration)
{
    TimelineClip& clip = CreateClip(std::make_shared<ActivationClipAsset>(), start, duration);
    clip.displayName = "Active";
    return clip;
}

Playable ActivationTrack::CreateTrackMixer(PlayableGraph& graph, GameObject* /*go*/, int inputCount)
{
    ActivationMixer mixer;
    // Copied by value, so a later change on the track does not reach a mixer already made.
    mixer.post = postPlaybackState_;
    return ScriptPlayable<ActivationMixer>::Create(graph, mixer, inputCount);
}

}  // namespace engine
