#pragma once
// Plays a timeline on the scene: builds the playables of its tracks, moves
// its time on after LateUpdate and evaluates every track against the object
// bound to it. Reaching the end (or being set to it) ends the playback the
// same way each time: the last evaluation, then `stopped`.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/anim/PlayableGraph.h"
#include "platform/anim/SignalTrack.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {

enum class PlayState { Paused, Playing };
enum class DirectorWrapMode { Hold, Loop, None };
enum class DirectorUpdateMode { GameTime, UnscaledGameTime, Manual };

class PlayableDirector : public Behaviour {
public:
    PlayableDirector();

    const std::shared_ptr<TimelineAsset>& playableAsset() const { return asset_; }
    // A different asset stops the current playback first.
    void set_playableAsset(std::shared_ptr<TimelineAsset> asset);

    // What a track drives; a track left unbound evaluates with no object.
    void SetGenericBinding(const TrackAsset* track, Object* value);
    Object* GetGenericBinding(const TrackAsset* track) const;
    void ClearGenericBinding(const TrackAsset* track);

    // Starts (or resumes a paused playback) from the current time.
    void Play();
    void Play(std::shared_ptr<TimelineAsset> asset);
    void Play(std::shared_ptr<TimelineAsset> asset, DirectorWrapMode mode);
    // Ends playback: active clips are told, the graph goes, time returns to
    // the initial time, `stopped` is raised. Nothing happens when not playing.
    void Stop();
    void Pause();
    void Resume();
    // Evaluates the tracks at the current time without moving it (manual mode).
    void Evaluate();

    double time() const { return time_; }
    // A jump: the next evaluation happens at `t`; at or past the duration the
    // playback ends there as if it had run to the end.
    void set_time(double t);
    double duration() const { return asset_ ? asset_->duration() : 0.0; }
    PlayState state() const { return state_; }
    bool playing() const { return state_ == PlayState::Playing; }
    const PlayableGraph* playableGraph() const { return run_ ? &run_->graph : nullptr; }

    DirectorWrapMode extrapolationMode() const { return wrapMode_; }
    void set_extrapolationMode(DirectorWrapMode m) { wrapMode_ = m; }
    DirectorUpdateMode timeUpdateMode() const { return updateMode_; }
    void set_timeUpdateMode(DirectorUpdateMode m) { updateMode_ = m; }
    // Off by default: the game starts its cut-scenes itself.
    bool playOnAwake() const { return playOnAwake_; }
    void set_playOnAwake(bool v) { playOnAwake_ = v; }
    double initialTime() const { return initialTime_; }
    void set_initialTime(double t) { initialTime_ = t < 0.0 ? 0.0 : t; }

    DelegateList<PlayableDirector&> played;
    DelegateList<PlayableDirector&> paused;
    DelegateList<PlayableDirector&> stopped;

    // One frame of playback, called by TimelineSystem.
    void Tick(double deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct TrackRun {
        std::shared_ptr<TrackAsset> track;
        Playable mixer;
        std::vector<const TimelineClip*> clips;
        std::vector<Playable> inputs;
        std::vector<bool> active;
    };
    struct SignalState {
        const SignalEmitter* emitter;
        bool done = false;   // fired or skipped in this pass
        bool fired = false;  // fired since playback started
    };
    struct Run {
        PlayableGraph graph;
        std::vector<TrackRun> tracks;
        std::vector<SignalState> signals;
    };

    void Build();
    void Teardown();
    void EvaluateAt(double t, double deltaTime);
    void FireSignals(double t);
    void ArmSignalsFrom(double t);
    void RearmSignals();
    // While the director calls out (evaluating, starting or ending a run),
    // operations that would rebuild or end the run wait until it is done.
    bool Defer(std::function<void()> op);
    void RunDeferred();
    Object* BindingFor(const TrackAsset* track) const;

    std::shared_ptr<TimelineAsset> asset_;
    std::map<const TrackAsset*, Ref<Object>> bindings_;
    std::unique_ptr<Run> run_;
    double time_ = 0.0;
    double initialTime_ = 0.0;
    PlayState state_ = PlayState::Paused;
    DirectorWrapMode wrapMode_ = DirectorWrapMode::None;
    DirectorUpdateMode updateMode_ = DirectorUpdateMode::GameTime;
    bool playOnAwake_ = false;
    bool holdTime_ = false;  // the next tick evaluates at the current time (start or jump)
    bool busy_ = false;
    std::vector<std::function<void()>> deferred_;
    unsigned generation_ = 0;  // changes whenever a run starts or ends
};

}  // namespace engine
