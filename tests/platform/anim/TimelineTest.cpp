/*
 * Drives a timeline director frame by frame, or by manual evaluation, and checks what its tracks
 * do to objects, signals and a custom caption track. Each test builds a timeline asset, binds
 * tracks to scene objects and plays it; shared probes and a journal record what the playables were
 * told. Play begins by evaluating time 0 on the first frame, so after n frames the director stands
 * at n - 1 steps. Event counters in the fixture show whether playing and stopping are reported
 * exactly once.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/ActivationTrack.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/ScriptPlayable.h"
#include "platform/anim/SignalTrack.h"
#include "platform/anim/TransformTrack.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// ---- a custom track: captions whose mixer shows the last clip with weight ----

struct ClipProbe {
    int plays = 0;
    int pauses = 0;
    // Times are local to the clip, so a clip starting at 1.5 s records 0.35 when the director
    // stands at 1.85.
    std::vector<double> localTimes;  // at every ProcessFrame
    std::vector<float> weights;
};

// Reports into a probe shared with the clip asset, since the test reads the results after the
// director has stopped and dropped its graph.
class CaptionBehaviour : public PlayableBehaviour {
public:
    std::string text;
    std::shared_ptr<ClipProbe> probe;
    void OnBehaviourPlay(Playable, const FrameData&) override { ++probe->plays; }
    void OnBehaviourPause(Playable, const FrameData&) override { ++probe->pauses; }
    void ProcessFrame(Playable playable, const FrameData& info, Object*) override
    {
        probe->localTimes.push_back(playable.GetTime());
        probe->weights.push_back(info.weight);
    }
};

class CaptionClip : public PlayableAsset {
public:
    std::string text;
    // Created with the asset, so one probe collects the calls of every playable made from this
    // clip.
    std::shared_ptr<ClipProbe> probe = std::make_shared<ClipProbe>();
    Playable CreatePlayable(PlayableGraph& graph, GameObject*) override
    {
        auto p = ScriptPlayable<CaptionBehaviour>::Create(graph);
        p.GetBehaviour()->text = text;
        p.GetBehaviour()->probe = probe;
        return p;
    }
};

struct MixerProbe {
    // Holds one entry per input, zeros included, so an index here matches the order in which clips
    // were added.
    std::vector<float> weights;  // of the last evaluation
    std::string text;
    float opacity = 0.0f;
    // The object the director bound to the track, passed to the mixer as player data.
    Object* boundTo = nullptr;
    int evaluations = 0;
};

class CaptionMixer : public PlayableBehaviour {
public:
    std::shared_ptr<MixerProbe> probe;
    void ProcessFrame(Playable playable, const FrameData&, Object* playerData) override
    {
        MixerProbe& p = *probe;
        // Everything but the evaluation count is reset, so the probe describes the latest frame
        // alone and a gap between clips reads as empty text with zero opacity.
        p.weights.clear();
        p.text.clear();
        p.opacity = 0.0f;
        p.boundTo = playerData;
        ++p.evaluations;
        for (int i = 0; i < playable.GetInputCount(); ++i) {
            float w = playable.GetInputWeight(i);
            p.weights.push_back(w);
            // Inputs without weight must not replace the text. With weights 0.7, 0.3 and 0, the
            // second input is the last one to pass, giving its text and opacity 0.3.
            if (w <= 0.0f) continue;
            // The cast relies on each input having been made by CaptionClip, the only clip type
            // AddCaption creates.
            p.text = ScriptPlayable<CaptionBehaviour>(playable.GetInput(i)).GetBehaviour()->text;
            p.opacity = w;
        }
    }
};

class CaptionTrack : public TrackAsset {
public:
    std::shared_ptr<MixerProbe> probe = std::make_shared<MixerProbe>();
    std::shared_ptr<CaptionClip> AddCaption(const std::string& text, double start, double duration,
                                            double easeIn = 0.0)
    {
        auto clip = std::make_shared<CaptionClip>();
        clip->text = text;
        // The ease-in is set through the clip that CreateClip returns. It stays 0 for clips that
        // merely overlap, whose fade comes from the overlap itself.
        CreateClip(clip, start, duration).easeInDuration = easeIn;
        return clip;
    }
    Playable CreateTrackMixer(PlayableGraph& graph, GameObject*, int inputCount) override
    {
        // The local mixer only carries the shared probe into Create; the test later reads the
        // track's pointer to the same probe.
        CaptionMixer mixer;
        mixer.probe = probe;
        return ScriptPlayable<CaptionMixer>::Create(graph, mixer, inputCount);
    }
};

// Writes "<moment>@<director time>" for the object the activation track drives.
class Journal : public Behaviour {
public:
    // Both pointers are filled in after the component is added, so Note has to cope with either
    // being null.
    std::vector<std::string>* lines = nullptr;
    PlayableDirector* director = nullptr;
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }

private:
    void Note(const char* what)
    {
        char buf[64];
        // One decimal hides small floating-point drift in the accumulated time, so the tests can
        // compare whole strings. A missing director shows as -1.0.
        std::snprintf(buf, sizeof buf, "%s@%.1f", what, director ? director->time() : -1.0);
        if (lines) lines->push_back(buf);
    }
};

// Gives every timeline test one director with counters on its played and stopped events, a list of
// engine warnings and the lines written by the journal.
class TimelineFixture : public testing_support::EngineTest {
protected:
    TimelineFixture()
    {
        frameStep = 0.1;
        engine().log().AddListener([this](const std::string& text, LogType type) {
            if (type == LogType::Warning) warnings.push_back(text);
        });
        directorObject = GameObject::Create("Director");
        director = directorObject->AddComponent<PlayableDirector>();
        director->stopped.Add([this](PlayableDirector&) { ++stops; });
        director->played.Add([this](PlayableDirector&) { ++plays; });
    }

    // A cut-scene root driven by an activation clip on [start, end).
    GameObject* MakeCutScene(TimelineAsset& timeline, double start, double end)
    {
        GameObject* root = GameObject::Create("CutScene");
        // Deactivated before the journal is added and connected, so the first line recorded comes
        // from the timeline and not from this setup.
        root->SetActive(false);
        auto* journal = root->AddComponent<Journal>();
        journal->lines = &lines;
        journal->director = director;
        auto track = timeline.CreateTrack<ActivationTrack>();
        // The clip takes a start and a length, hence the subtraction: [1, 3) becomes start 1,
        // duration 2.
        track->CreateActivationClip(start, end - start);
        director->SetGenericBinding(track.get(), root);
        return root;
    }

    GameObject* directorObject = nullptr;
    PlayableDirector* director = nullptr;
    std::vector<std::string> lines;
    std::vector<std::string> warnings;
    int stops = 0;
    int plays = 0;
};

using Timeline = TimelineFixture;

TEST_F(Timeline, ActivationTrackShowsItsObjectWhileTheClipRunsThenTheTimelineEnds)
{
    auto timeline = TimelineAsset::Create("Tour");
    // Set longer than the clip, so the object must go off at 3 s while the timeline runs on to 4
    // s.
    timeline->set_fixedDuration(4.0);
    GameObject* root = MakeCutScene(*timeline, 1.0, 3.0);
    director->Play(timeline);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(director->state(), PlayState::Playing);
    EXPECT_DOUBLE_EQ(director->duration(), 4.0);

    // Waiting 0.95 s and then 0.1 s puts the checks on either side of the clip start without
    // landing on the boundary.
    Seconds(0.95);
    EXPECT_FALSE(root->activeSelf());
    Seconds(0.1);
    EXPECT_TRUE(root->activeSelf());
    Seconds(3.5);
    EXPECT_FALSE(root->activeSelf());
    // The end of a clip is exclusive: the frame at 3.0 is the first one without the object.
    EXPECT_EQ(lines, (std::vector<std::string>{"enable@1.0", "disable@3.0"}));
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(director->state(), PlayState::Paused);
    // A stopped director also reports Paused, so the missing graph and the time reset to 0 are
    // what set it apart from a held pause.
    EXPECT_EQ(director->playableGraph(), nullptr);
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
}

TEST_F(Timeline, SettingTimeToTheDurationEndsTheCutSceneLikeReachingTheEnd)
{
    auto timeline = TimelineAsset::Create("Skippable");
    GameObject* root = MakeCutScene(*timeline, 0.0, 5.0);
    auto signals = timeline->CreateTrack<SignalTrack>();
    std::vector<std::string> fired;
    // Lies between the playhead at about 1 s and the jump target, so the jump must pass over it
    // silently.
    signals->CreateSignal(2.0).signal.AddListener([&] { fired.push_back("middle"); });
    SignalEmitter& retro = signals->CreateSignal(3.0);
    // A retroactive signal is the exception: it fires even when the playhead jumps past it.
    retro.retroactive = true;
    retro.signal.AddListener([&] { fired.push_back("retroactive"); });
    signals->CreateSignal(5.0).signal.AddListener([&] { fired.push_back("end"); });
    director->Play(timeline);
    Seconds(1.0);
    ASSERT_TRUE(root->activeSelf());

    // With no fixed duration set, the length comes from the content, here the 5 s clip and the
    // signal at 5.0. The setter only moves the playhead; objects and signals follow on the next
    // frame.
    director->set_time(director->duration());
    EXPECT_DOUBLE_EQ(director->time(), 5.0);
    Frames(1);
    EXPECT_FALSE(root->activeSelf());
    // The object is switched off while the director still reads 5.0, before stopping resets the
    // time to 0.
    EXPECT_EQ(lines, (std::vector<std::string>{"enable@0.0", "disable@5.0"}));
    EXPECT_EQ(fired, (std::vector<std::string>{"retroactive", "end"}));
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(director->state(), PlayState::Paused);
    // More frames after the end must neither stop the director again nor repeat a signal.
    Seconds(1.0);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(fired.size(), 2u);
}

// Captions A [0, 2) and B [1.5, 3.5) cross-fade over their overlap; C [4, 5) eases in over 0.5 s.
struct WeightCase {
    double time;
    std::vector<float> weights;
    std::string text;
    float opacity;
};

// GoogleTest finds this by argument-dependent lookup and prints the time instead of raw bytes when
// a case fails.
void PrintTo(const WeightCase& c, std::ostream* os) { *os << "t=" << c.time; }

class CaptionWeights : public TimelineFixture, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(CaptionWeights, MixerSeesEachInputWeightAtThatTime)
{
    auto timeline = TimelineAsset::Create("Captions");
    auto track = timeline->CreateTrack<CaptionTrack>();
    track->AddCaption("A", 0.0, 2.0);
    track->AddCaption("B", 1.5, 2.0);
    track->AddCaption("C", 4.0, 1.0, 0.5);
    GameObject* label = GameObject::Create("Label");
    director->SetGenericBinding(track.get(), label);
    director->set_playableAsset(timeline);
    // Manual mode leaves time entirely to the test: set_time followed by Evaluate yields one exact
    // sample, with no Play and no frame stepping.
    director->set_timeUpdateMode(DirectorUpdateMode::Manual);

    director->set_time(GetParam().time);
    director->Evaluate();
    const MixerProbe& p = *track->probe;
    // Must be an assertion that aborts, because the loop below indexes the expected weights by the
    // recorded count.
    ASSERT_EQ(p.weights.size(), GetParam().weights.size());
    for (size_t i = 0; i < p.weights.size(); ++i) EXPECT_NEAR(p.weights[i], GetParam().weights[i], 1e-4f) << i;
    EXPECT_EQ(p.text, GetParam().text);
    EXPECT_NEAR(p.opacity, GetParam().opacity, 1e-4f);
    EXPECT_EQ(p.boundTo, label);
}

// The overlap lasts 0.5 s, so at 1.65 B has (1.65 - 1.5) / 0.5 = 0.3 and A the remaining 0.7. At
// 1.5 B is present but still at 0, and at 2.0 A has ended. 3.75 falls in the gap before C, whose
// own ease-in gives 0.25 / 0.5 = 0.5 at 4.25.
INSTANTIATE_TEST_SUITE_P(TimePoints, CaptionWeights,
                         ::testing::Values(WeightCase{0.5, {1, 0, 0}, "A", 1.0f},
                                           WeightCase{1.5, {1, 0, 0}, "A", 1.0f},
                                           WeightCase{1.65, {0.7f, 0.3f, 0}, "B", 0.3f},
                                           WeightCase{1.85, {0.3f, 0.7f, 0}, "B", 0.7f},
                                           WeightCase{2.0, {0, 1, 0}, "B", 1.0f},
                                           WeightCase{3.75, {0, 0, 0}, "", 0.0f},
                                           WeightCase{4.25, {0, 0, 0.5f}, "C", 0.5f},
                                           WeightCase{4.9, {0, 0, 1}, "C", 1.0f}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // time is written in hundredths. Adding 0.5 before the cast rounds,
                             // so 1.65 gives t165 even if the product lands just below 165.
                             std::string name = "t" + std::to_string(static_cast<int>(info.param.time * 100 + 0.5));
                             return name;
                         });

TEST_F(Timeline, CrossFadingClipsReachTheMixerFrameByFrameAndEachClipPlaysOnce)
{
    frameStep = 0.05;
    auto timeline = TimelineAsset::Create("Captions");
    auto track = timeline->CreateTrack<CaptionTrack>();
    auto a = track->AddCaption("first", 0.0, 2.0);
    auto b = track->AddCaption("second", 1.5, 2.0);
    director->Play(timeline);
    // 37 steps of 0.05 s after the frame at time 0 make 1.85, where B stands at 0.35 / 0.5 = 0.7.
    Frames(38);  // the first frame evaluates time 0
    ASSERT_NEAR(director->time(), 1.85, 1e-4);
    EXPECT_NEAR(track->probe->weights[0], 0.3f, 1e-3f);
    EXPECT_NEAR(track->probe->weights[1], 0.7f, 1e-3f);
    EXPECT_EQ(track->probe->text, "second");

    // Enough to run past the end at 3.5 s, so both clips have finished and their probes are
    // complete.
    Seconds(3.0);
    EXPECT_EQ(stops, 1);
    for (const auto& clip : {a, b}) {
        // Weight changes during the fade must not count as new plays; a clip starts once and
        // pauses once.
        EXPECT_EQ(clip->probe->plays, 1);
        EXPECT_EQ(clip->probe->pauses, 1);
        for (double t : clip->probe->localTimes) {
            EXPECT_GE(t, 0.0);
            EXPECT_LT(t, 2.0);
        }
    }
    // The samples run from 0 to 1.95; the one at 2.0 belongs to the clip no longer.
    EXPECT_EQ(a->probe->localTimes.size(), 40u);  // [0, 2) at 0.05 s steps
    // The timeline's end, unlike a clip's, is evaluated too: 3.5 / 0.05 = 70 steps plus the frame
    // at 0.
    EXPECT_EQ(track->probe->evaluations, 71);     // 0 to 3.5 inclusive
}

struct SignalCase {
    const char* name;
    DirectorWrapMode wrap;
    double at;
    bool emitOnce;
    double seconds;
    int expected;
};

class SignalPasses : public TimelineFixture, public ::testing::WithParamInterface<SignalCase> {};

// Runs a 1 s timeline for longer than its length, so the wrap mode decides how often the playhead
// crosses the signal.
TEST_P(SignalPasses, SignalFiresOncePerPassOfThePlayhead)
{
    const SignalCase& c = GetParam();
    auto timeline = TimelineAsset::Create("Signals");
    timeline->set_fixedDuration(1.0);
    auto track = timeline->CreateTrack<SignalTrack>();
    int count = 0;
    SignalEmitter& e = track->CreateSignal(c.at);
    e.emitOnce = c.emitOnce;
    e.signal.AddListener([&] { ++count; });
    director->Play(timeline, c.wrap);
    Seconds(c.seconds);
    EXPECT_EQ(count, c.expected);
}

// Looping for 2.75 s crosses 0.5 at 0.5, 1.5 and 2.5 s, hence 3; emitOnce reduces that to 1 for
// the whole playback. Signals exactly at the start or the end still fire once, and holding at the
// end does not repeat one.
INSTANTIATE_TEST_SUITE_P(Wraps, SignalPasses,
                         ::testing::Values(SignalCase{"none", DirectorWrapMode::None, 0.5, false, 3.0, 1},
                                           SignalCase{"at_start", DirectorWrapMode::None, 0.0, false, 3.0, 1},
                                           SignalCase{"at_end", DirectorWrapMode::None, 1.0, false, 3.0, 1},
                                           SignalCase{"hold", DirectorWrapMode::Hold, 0.5, false, 3.0, 1},
                                           SignalCase{"loop", DirectorWrapMode::Loop, 0.5, false, 2.75, 3},
                                           SignalCase{"loop_emit_once", DirectorWrapMode::Loop, 0.5, true, 2.75, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Timeline, JumpsSkipSignalsAndJumpingBackRearmsThem)
{
    auto timeline = TimelineAsset::Create("Jumps");
    timeline->set_fixedDuration(10.0);
    auto track = timeline->CreateTrack<SignalTrack>();
    int count = 0;
    track->CreateSignal(2.0).signal.AddListener([&] { ++count; });
    director->Play(timeline);
    // The jump from 0 to 3 passes the signal at 2 without firing it, as it is not retroactive.
    director->set_time(3.0);
    Frames(2);
    EXPECT_EQ(count, 0);
    // Moving back in front of the signal arms it again; 1.5 s of normal play then crosses it once.
    director->set_time(1.0);
    Seconds(1.5);
    EXPECT_EQ(count, 1);
    Seconds(1.0);
    EXPECT_EQ(count, 1);
}

TEST_F(Timeline, TransformTrackMovesTheCameraAlongItsKeys)
{
    auto timeline = TimelineAsset::Create("Camera");
    auto track = timeline->CreateTrack<TransformTrack>();
    auto keys = track->CreateKeysClip(0.0, 2.0);
    keys->AddKey(0.0, Vector3(0, 1, 0), Vector3(0, 0, 0));
    keys->AddKey(2.0, Vector3(10, 1, 0), Vector3(0, 90, 0));
    GameObject* camera = GameObject::Create("TimelineCam");
    director->SetGenericBinding(track.get(), camera->transform());
    director->set_playableAsset(timeline);
    director->set_timeUpdateMode(DirectorUpdateMode::Manual);

    // Halfway between the keys, both position and rotation should be halfway: x = 5 and a yaw of
    // 45 degrees.
    director->set_time(1.0);
    director->Evaluate();
    EXPECT_EQ(camera->transform()->position(), Vector3(5, 1, 0));
    EXPECT_NEAR(camera->transform()->eulerAngles().y, 45.0f, 1e-2f);
    // Just inside the 2 s clip: 10 * 1.99 / 2 = 9.95.
    director->set_time(1.99);
    director->Evaluate();
    EXPECT_NEAR(camera->transform()->position().x, 9.95f, 1e-3f);
}

TEST_F(Timeline, PauseHoldsTimeAndResumeGoesOn)
{
    auto timeline = TimelineAsset::Create("Long");
    timeline->set_fixedDuration(10.0);
    int pauses = 0;
    director->paused.Add([&](PlayableDirector&) { ++pauses; });
    director->Play(timeline);
    Frames(5);
    // Five frames give four steps, as the first one evaluates time 0.
    EXPECT_NEAR(director->time(), 0.4, 1e-5);
    director->Pause();
    EXPECT_EQ(director->state(), PlayState::Paused);
    EXPECT_EQ(pauses, 1);
    Frames(5);
    EXPECT_NEAR(director->time(), 0.4, 1e-5);
    director->Resume();
    // Resuming has no such opening frame: the very next one moves on by a full step, from 0.4 to
    // 0.5.
    Frames(1);
    EXPECT_NEAR(director->time(), 0.5, 1e-5);
    // Resuming continues the same playback, so it does not raise the played event again.
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(stops, 0);
}

struct ClockCase {
    const char* name;
    DirectorUpdateMode mode;
    float timeScale;
    double expectedTime;  // after 11 frames of 0.1 s
};

class DirectorClock : public TimelineFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(DirectorClock, TimeFollowsTheUpdateMode)
{
    auto timeline = TimelineAsset::Create("Clock");
    timeline->set_fixedDuration(10.0);
    director->set_timeUpdateMode(GetParam().mode);
    Time::set_timeScale(GetParam().timeScale);
    director->Play(timeline);
    // Eleven frames make ten steps, or 1.0 s at full speed.
    Frames(11);
    EXPECT_NEAR(director->time(), GetParam().expectedTime, 1e-5);
}

// Game time scales with the time scale, so 0.5 gives 0.5 s and 0 gives none, while unscaled time
// still covers the full 1.0 s. In manual mode frames never move the playhead.
INSTANTIATE_TEST_SUITE_P(Modes, DirectorClock,
                         ::testing::Values(ClockCase{"game_time", DirectorUpdateMode::GameTime, 1.0f, 1.0},
                                           ClockCase{"game_time_slowed", DirectorUpdateMode::GameTime, 0.5f, 0.5},
                                           ClockCase{"game_time_paused", DirectorUpdateMode::GameTime, 0.0f, 0.0},
                                           ClockCase{"unscaled_paused", DirectorUpdateMode::UnscaledGameTime, 0.0f,
                                                     1.0},
                                           ClockCase{"manual", DirectorUpdateMode::Manual, 1.0f, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Timeline, HoldStaysAtTheEndWithoutStopping)
{
    auto timeline = TimelineAsset::Create("Held");
    GameObject* root = MakeCutScene(*timeline, 0.0, 1.0);
    director->Play(timeline, DirectorWrapMode::Hold);
    // Runs well past the 1 s end. Hold keeps the director playing with its time pinned to the
    // duration, yet the object goes off because its clip excludes that instant.
    Seconds(2.0);
    EXPECT_EQ(director->state(), PlayState::Playing);
    EXPECT_DOUBLE_EQ(director->time(), 1.0);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(stops, 0);
    director->Stop();
    EXPECT_EQ(stops, 1);
    // Stopping a director that is already stopped must not raise the event again.
    director->Stop();
    EXPECT_EQ(stops, 1);
}

TEST_F(Timeline, PostPlaybackStateAppliesWhenTheDirectorStops)
{
    struct Case {
        ActivationTrack::PostPlaybackState post;
        bool expectedActive;
    };
    // Each case stops before the clip has begun, when the track has switched the target off.
    // Revert therefore gives true, the state before playing, while LeaveAsIs keeps the false set
    // by the track.
    for (Case c : {Case{ActivationTrack::PostPlaybackState::Active, true},
                   Case{ActivationTrack::PostPlaybackState::Inactive, false},
                   Case{ActivationTrack::PostPlaybackState::Revert, true},
                   Case{ActivationTrack::PostPlaybackState::LeaveAsIs, false}}) {
        auto timeline = TimelineAsset::Create("Post");
        GameObject* target = GameObject::Create("Target");  // active before playing
        auto track = timeline->CreateTrack<ActivationTrack>();
        track->CreateActivationClip(1.0, 1.0);
        track->set_postPlaybackState(c.post);
        director->SetGenericBinding(track.get(), target);
        director->Play(timeline);
        // Two frames reach only 0.1 s, well ahead of the clip at 1.0.
        Frames(2);
        ASSERT_FALSE(target->activeSelf());
        director->Stop();
        EXPECT_EQ(target->activeSelf(), c.expectedActive) << static_cast<int>(c.post);
    }
}

TEST_F(Timeline, PlayingAnotherAssetStopsTheCurrentOne)
{
    auto first = TimelineAsset::Create("First");
    first->set_fixedDuration(5.0);
    auto second = TimelineAsset::Create("Second");
    second->set_fixedDuration(5.0);
    director->Play(first);
    Frames(3);
    director->Play(first);  // already playing: carries on
    EXPECT_EQ(plays, 1);
    EXPECT_NEAR(director->time(), 0.2, 1e-5);
    // A different asset ends the current playback first, so this one call raises both stopped and
    // played and starts again from time 0.
    director->Play(second);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(plays, 2);
    EXPECT_EQ(director->playableAsset(), second);
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
}

TEST_F(Timeline, StoppedHandlerMayStartTheNextCutScene)
{
    auto first = TimelineAsset::Create("First");
    first->set_fixedDuration(1.0);
    auto second = TimelineAsset::Create("Second");
    second->set_fixedDuration(1.0);
    GameObject* root = MakeCutScene(*second, 0.0, 1.0);
    // Calls Play from inside the stopped event. The director still holds the finished asset at
    // that point, and comparing with it keeps the end of the second timeline from starting another
    // round.
    director->stopped.Add([&](PlayableDirector& d) {
        if (d.playableAsset() == first) d.Play(second);
    });
    director->Play(first);
    Seconds(1.5);
    EXPECT_EQ(director->playableAsset(), second);
    EXPECT_EQ(director->state(), PlayState::Playing);
    EXPECT_TRUE(root->activeSelf());
    Seconds(1.0);
    // One stop for each timeline; the nested Play must neither swallow nor repeat either of them.
    EXPECT_EQ(stops, 2);
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(Timeline, DirectorThatDeactivatesItsOwnObjectStopsOnceAfterTheEvaluation)
{
    auto timeline = TimelineAsset::Create("SelfHiding");
    timeline->set_fixedDuration(3.0);
    auto track = timeline->CreateTrack<ActivationTrack>();
    // When this clip ends at 1 s, the track switches off the object that carries the director, in
    // the middle of the director's own evaluation.
    track->CreateActivationClip(0.0, 1.0);
    director->SetGenericBinding(track.get(), directorObject);
    auto signals = timeline->CreateTrack<SignalTrack>();
    int late = 0;
    signals->CreateSignal(2.0).signal.AddListener([&] { ++late; });
    director->Play(timeline);
    Seconds(1.5);
    EXPECT_FALSE(directorObject->activeSelf());
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(director->playableGraph(), nullptr);
    // Would carry the playhead past the signal at 2.0 if the director were still running.
    Seconds(2.0);
    EXPECT_EQ(late, 0);
}

TEST_F(Timeline, PlayWithoutATimelineWarnsAndDoesNothing)
{
    director->Play();
    EXPECT_EQ(director->state(), PlayState::Paused);
    EXPECT_EQ(plays, 0);
    // Aborts unless there is exactly one warning, because the next line reads the first entry.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no timeline"), std::string::npos);
}

TEST_F(Timeline, DisablingTheDirectorStopsItAndPlayOnAwakeStartsItAgain)
{
    auto timeline = TimelineAsset::Create("Loop");
    timeline->set_fixedDuration(2.0);
    director->set_playableAsset(timeline);
    director->set_playOnAwake(true);
    director->Play();
    Frames(3);
    // Disabling stops playback outright instead of pausing it, so enabling below counts as a
    // second play.
    director->set_enabled(false);
    EXPECT_EQ(stops, 1);
    director->set_enabled(true);
    // Checked without running a frame: playback starts as part of enabling the component.
    EXPECT_EQ(director->state(), PlayState::Playing);
    EXPECT_EQ(plays, 2);
}

}  // namespace
