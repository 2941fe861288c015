/*
 * Runs a timeline as a temporary graph with one mixer per unmuted track and one input per clip.
 * Play or Evaluate builds the run, Tick advances the time and picks the end behaviour, EvaluateAt
 * drives clips, then mixers, then signals, and Stop tears the run down. Behaviours and signal
 * handlers may call back into the director, so a busy flag makes calls that would replace the run
 * wait in a queue until the callbacks are over. A generation counter lets Tick notice that such a
 * call has ended or replaced its run.
 */
#include "platform/anim/PlayableDirector.h"

#include <cmath>

#include "platform/anim/TimelineSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

PlayableDirector::PlayableDirector() { Engine::current().GetSystem<TimelineSystem>().Register(this); }

// ---- bindings --------------------------------------------------------------

void PlayableDirector::SetGenericBinding(const TrackAsset* track, Object* value)
{
    if (track) bindings_[track] = Ref<Object>(value);
}

Object* PlayableDirector::GetGenericBinding(const TrackAsset* track) const { return BindingFor(track); }

void PlayableDirector::ClearGenericBinding(const TrackAsset* track) { bindings_.erase(track); }

Object* PlayableDirector::BindingFor(const TrackAsset* track) const
{
    auto it = bindings_.find(track);
    return it == bindings_.end() ? nullptr : it->second.get();
}

// ---- control ---------------------------------------------------------------

bool PlayableDirector::Defer(std::function<void()> op)
{
    // True means the call was queued and the caller must return at once; the queued copy runs the
    // whole method again later.
    if (!busy_) return false;
    deferred_.push_back(std::move(op));
    return true;
}

void PlayableDirector::RunDeferred()
{
    while (!busy_ && !deferred_.empty()) {
        // The batch is moved out first because an operation can queue more work or reach this loop
        // again through Play or Stop; neither may run an entry twice.
        auto ops = std::move(deferred_);
        deferred_.clear();
        for (auto& op : ops) op();
    }
}

void PlayableDirector::set_playableAsset(std::shared_ptr<TimelineAsset> asset)
{
    if (Defer([this, asset] { set_playableAsset(asset); })) return;
    if (asset == asset_) return;
    Stop();
    asset_ = std::move(asset);
    // Stop resets the time only when there was a run, so it is set here for the idle case too.
    time_ = initialTime_;
}

void PlayableDirector::Play()
{
    if (Defer([this] { Play(); })) return;
    if (!asset_) {
        Debug::LogWarning("PlayableDirector.Play: no timeline to play on '" + gameObject()->name + "'");
        return;
    }
    if (state_ == PlayState::Playing) return;
    // A paused run is kept and simply continues. A new one holds its time for one tick, so the
    // first evaluation lands on the start time and not one frame after it.
    if (!run_) {
        Build();
        ArmSignalsFrom(time_);
        holdTime_ = true;
    }
    state_ = PlayState::Playing;
    played.Invoke(*this);
    RunDeferred();
}

void PlayableDirector::Play(std::shared_ptr<TimelineAsset> asset)
{
    if (Defer([this, asset] { Play(asset); })) return;
    set_playableAsset(std::move(asset));
    Play();
}

void PlayableDirector::Play(std::shared_ptr<TimelineAsset> asset, DirectorWrapMode mode)
{
    wrapMode_ = mode;
    Play(std::move(asset));
}

void PlayableDirector::Stop()
{
    if (Defer([this] { Stop(); })) return;
    if (!run_) return;
    Teardown();
    state_ = PlayState::Paused;
    time_ = initialTime_;
    holdTime_ = false;
    // Raised last, so handlers see the director stopped, at its initial time and free to play
    // again.
    stopped.Invoke(*this);
    RunDeferred();
}

void PlayableDirector::Pause()
{
    // Not deferred, since the run stays in place: a pause from inside a callback counts at once,
    // though the current evaluation still completes.
    if (state_ != PlayState::Playing) return;
    state_ = PlayState::Paused;
    paused.Invoke(*this);
}

void PlayableDirector::Resume()
{
    if (run_ && state_ == PlayState::Paused) state_ = PlayState::Playing;
}

void PlayableDirector::Evaluate()
{
    if (Defer([this] { Evaluate(); })) return;
    if (!asset_) return;
    if (!run_) {
        Build();
        ArmSignalsFrom(time_);
    }
    EvaluateAt(std::min(time_, duration()), 0.0);
}

void PlayableDirector::set_time(double t)
{
    time_ = std::max(0.0, t);
    if (!run_) return;
    // Without the hold, a jump to 2 would be evaluated at 2 plus the next frame's delta.
    holdTime_ = true;
    ArmSignalsFrom(time_);
}

void PlayableDirector::OnEnable()
{
    if (playOnAwake_ && asset_) Play();
}

void PlayableDirector::OnDisable() { Stop(); }

// ---- the run ---------------------------------------------------------------

void PlayableDirector::Build()
{
    busy_ = true;
    run_ = std::make_unique<Run>();
    PlayableGraph& graph = run_->graph;
    GameObject* owner = gameObject();
    for (const auto& track : asset_->GetOutputTracks()) {
        if (!track || track->muted()) continue;
        TrackRun tr;
        tr.track = track;
        const auto& clips = track->GetClips();
        int count = static_cast<int>(clips.size());
        tr.mixer = track->CreateTrackMixer(graph, owner, count);
        // An empty node stands in when the track makes no mixer, so the clips still have ports to
        // connect to and weights to set.
        if (!tr.mixer.IsValid()) tr.mixer = graph.CreatePlayable(nullptr, count);
        for (int i = 0; i < count; ++i) {
            const TimelineClip& clip = *clips[static_cast<size_t>(i)];
            Playable input = clip.asset ? clip.asset->CreatePlayable(graph, owner) : Playable{};
            if (!input.IsValid()) input = graph.CreatePlayable(nullptr);
            input.SetDuration(clip.duration);
            graph.Connect(input, tr.mixer, i);
            // Position i means the same clip in all three lists and in the mixer's ports. The clip
            // pointers, like the emitter pointers below, do not own anything, so the track's clips
            // and signals must stay put while the run exists.
            tr.clips.push_back(&clip);
            tr.inputs.push_back(input);
            tr.active.push_back(false);
        }
        if (auto* signals = dynamic_cast<const SignalTrack*>(track.get()))
            for (const SignalEmitter& e : signals->signals()) run_->signals.push_back({&e});
        run_->tracks.push_back(std::move(tr));
    }
    ++generation_;
    // Start callbacks wait until every track is connected, so a behaviour can already look around
    // the finished graph.
    for (int i = 0; i < graph.GetPlayableCount(); ++i) {
        Playable p = graph.GetPlayable(i);
        if (auto* b = p.GetBehaviour()) b->OnGraphStart(p);
    }
    busy_ = false;
}

void PlayableDirector::Teardown()
{
    busy_ = true;
    // Taking the run out first makes the director read as having no graph during the callbacks.
    // The nodes themselves live until this method returns, so the handles passed out still work.
    std::unique_ptr<Run> run = std::move(run_);
    ++generation_;
    FrameData info{0.0, 0.0f};
    for (TrackRun& tr : run->tracks) {
        for (size_t i = 0; i < tr.inputs.size(); ++i) {
            if (!tr.active[i]) continue;
            tr.active[i] = false;
            if (auto* b = tr.inputs[i].GetBehaviour()) b->OnBehaviourPause(tr.inputs[i], info);
        }
    }
    for (int i = 0; i < run->graph.GetPlayableCount(); ++i) {
        Playable p = run->graph.GetPlayable(i);
        if (auto* b = p.GetBehaviour()) b->OnGraphStop(p);
    }
    busy_ = false;
}

void PlayableDirector::Tick(double deltaTime)
{
    if (!run_ || state_ != PlayState::Playing) return;
    if (holdTime_)
        holdTime_ = false;
    else
        time_ += deltaTime;
    double d = duration();
    if (time_ < d) {
        EvaluateAt(time_, deltaTime);
        return;
    }
    // Callbacks below can stop or restart playback; a changed generation means the run this tick
    // began with is gone.
    unsigned generation = generation_;
    switch (wrapMode_) {
    case DirectorWrapMode::Loop:
        if (d > 0.0) {
            busy_ = true;
            FireSignals(d);  // the rest of the pass that just ended
            busy_ = false;
            RunDeferred();
            if (generation != generation_ || !run_) return;
            // With a duration of 4, a step of 0.5 from 3.75 reaches 4.25 and wraps to 0.25. A step
            // spanning several passes still finishes just one of them.
            time_ = std::fmod(time_, d);
            RearmSignals();
        } else {
            time_ = 0.0;
        }
        EvaluateAt(time_, deltaTime);
        break;
    case DirectorWrapMode::Hold:
        // The state stays Playing, so later ticks keep evaluating at the end.
        time_ = d;
        EvaluateAt(d, deltaTime);
        break;
    case DirectorWrapMode::None:
        time_ = d;
        EvaluateAt(d, deltaTime);
        // A callback may already have stopped this run and started another, which must not be
        // stopped here.
        if (generation == generation_ && run_) Stop();
        break;
    }
}

void PlayableDirector::EvaluateAt(double t, double deltaTime)
{
    busy_ = true;
    for (TrackRun& tr : run_->tracks) {
        Object* binding = BindingFor(tr.track.get());
        for (size_t i = 0; i < tr.clips.size(); ++i) {
            const TimelineClip& clip = *tr.clips[i];
            bool active = clip.IsActiveAt(t);
            FrameData info{deltaTime, clip.EvaluateWeight(t)};
            Playable& input = tr.inputs[i];
            // Inactive clips get their weight as well, so the mixer does not blend with a stale
            // one. Their local time, however, stays where it last was.
            tr.mixer.SetInputWeight(static_cast<int>(i), info.weight);
            if (active) input.SetTime(clip.ToLocalTime(t));
            if (active != tr.active[i]) {
                tr.active[i] = active;
                if (auto* b = input.GetBehaviour()) {
                    if (active)
                        b->OnBehaviourPlay(input, info);
                    else
                        b->OnBehaviourPause(input, info);
                }
            }
            if (!active) continue;
            if (auto* b = input.GetBehaviour()) {
                b->PrepareFrame(input, info);
                b->ProcessFrame(input, info, binding);
            }
        }
        if (auto* b = tr.mixer.GetBehaviour()) {
            FrameData info{deltaTime, 1.0f};
            b->PrepareFrame(tr.mixer, info);
            b->ProcessFrame(tr.mixer, info, binding);
        }
    }
    FireSignals(t);
    busy_ = false;
    // Must come last: a queued Stop destroys the run that the loops above refer to.
    RunDeferred();
}

// ---- signals ---------------------------------------------------------------

void PlayableDirector::FireSignals(double t)
{
    for (SignalState& s : run_->signals) {
        if (s.done || s.emitter->time > t) continue;
        // Marked before the handler runs, so a handler that jumps in time can arm the signal
        // again. Signals passed in the same step fire in list order, not by time.
        s.done = true;
        if (s.emitter->emitOnce && s.fired) continue;
        s.fired = true;
        s.emitter->signal.Invoke();
    }
}

void PlayableDirector::ArmSignalsFrom(double t)
{
    // Jumping to 2 with signals at 1 and 3 arms the one at 3, even if it fired before. The one at
    // 1 is skipped, unless it is retroactive and still pending, in which case the next evaluation
    // fires it.
    for (SignalState& s : run_->signals) {
        if (s.emitter->time >= t)
            s.done = false;
        else if (!s.done && !s.emitter->retroactive)
            s.done = true;
    }
}

void PlayableDirector::RearmSignals()
{
    // Arms everything, whatever the wrapped time: after wrapping to 0.25, a signal at 0.1 still
    // has to fire. The fired flag is kept, so once-only signals stay silent.
    for (SignalState& s : run_->signals) s.done = false;
}

}  // namespace engine
