#pragma once
// The built-in player. It plays the game through the same input a person
// uses: from the logo through the splash, the main menu and the level
// selection into the levels, every level of the first mode in order through
// the next button, then (back home) every level of the second mode; or one
// level when a mode and level are given. It closes the full-screen ads and
// dialogs that come up, watches the rewarded ads it asks for, gives the
// rating dialog five stars, reads conversations to their end, takes the
// extras of Extras, and writes a `result` trace record per level and a
// `summary` when it is done.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/Extras.h"
#include "app/autoplay/Hands.h"
#include "app/autoplay/ScriptedHandsOutput.h"
#include "app/autoplay/LevelPlayer.h"
#include "app/autoplay/Sight.h"
#include "app/autoplay/Verdict.h"
#include "platform/core/EngineSystem.h"

class CoversationManager;

namespace engine {
class Engine;
}

namespace app::autoplay {

struct AutoplayPlan {
    // Set: play that one level (the saved mode and level name it); unset: the whole run.
    std::optional<int> mode;
    std::optional<int> level;
    Verdict verdict = Verdict::Right;
    bool wholeRun() const { return !mode.has_value(); }
};

struct LevelRecord {
    int mode = 0;
    int level = 0;
    bool criminal = false;
    std::string verdict;  // "right", "wrong", or "none" where the level asks nothing
    std::string outcome;  // "complete", "failed", or "stuck"
    double seconds = 0.0;
    // What the result panel showed as earned, doubled where the ad paid out.
    int cash = 0;
};

class AutoPlayer final : public engine::EngineSystem {
public:
    static constexpr engine::SystemSlot kSystemSlot = engine::SystemSlot::Player;
    static constexpr int kLevelsPerMode = 10;

    explicit AutoPlayer(engine::Engine& engine);

    // Plays through `output` instead of the scripted input backend (a
    // window's real mouse and keyboard, say); before Start.
    void SendTo(HandsOutput& output) { hands_.set_output(output); }
    void Start(AutoplayPlan plan);

    void FrameEnd() override;

    bool finished() const { return finished_; }
    // A level could not be played to its end.
    bool failed() const { return !problem_.empty(); }
    const std::string& problem() const { return problem_; }
    const std::vector<LevelRecord>& levels() const { return records_; }

    // Writes the summary once: at the end of the plan, or when the run is cut short.
    void WriteSummary();

private:
    enum class Stage { FirstMode, Fallback, SecondMode, Done };

    bool Interrupted();
    void MainMenu();
    void LevelSelection();
    void Gameplay();
    void BeginLevel(int mode, int level);
    void EndLevel(const std::string& outcome);
    void AfterResult();
    void Finish();
    bool PressIfShown(const std::string& name);
    bool PressIfShown(engine::GameObject* button);
    // A dialog of the ad layer standing over the game, looked for every few frames.
    engine::GameObject* OpenDialog();

    engine::Engine& engine_;
    ScriptedHandsOutput output_;
    Hands hands_;
    Sight sight_;
    Extras extras_;
    AutoplayPlan plan_;
    bool started_ = false;
    bool finished_ = false;
    bool summaryWritten_ = false;
    Stage stage_ = Stage::FirstMode;
    std::string scene_;
    int sceneHandle_ = -1;
    double sceneStart_ = 0.0;
    // The level being played in this gameplay scene.
    std::unique_ptr<LevelPlayer> player_;
    int mode_ = -1, level_ = -1;
    double levelStart_ = 0.0;
    bool resultShown_ = false;
    double resultAt_ = 0.0;
    bool movedOn_ = false;
    double adSeenAt_ = -1.0;
    double lineTypedAt_ = -1.0;
    std::optional<int> fallback_;
    // The dialog being closed, and when to look for dialogs again.
    engine::Ref<engine::GameObject> dialogClose_;
    long long dialogCheckAt_ = 0;
    engine::Ref<CoversationManager> talk_;
    std::vector<LevelRecord> records_;
    std::string problem_;
};

}  // namespace app::autoplay
