// Frames of the real gameplay scene, played headless by the built-in player
// as `checkpoint --headless --autoplay --mode M --level L` plays them: the
// first checkpoint level and the first patrol level. Each repetition starts a
// fresh engine on a fresh data directory and loads the level outside the
// timing; an iteration is one frame of 1/60 s.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/SettingsLoader.h"
#include "app/autoplay/AutoPlayer.h"
#include "content/Content.h"
#include "content/GameplayScene.h"
#include "core/ProgressKeys.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsStore.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A data directory of its own, removed afterwards.
class ScratchDirectory {
public:
    ScratchDirectory()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "levelbench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~ScratchDirectory()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void PlayLevel(benchmark::State& state, int mode, int level)
{
    ScratchDirectory data;
    std::string error;
    auto settings = app::SettingsLoader::Load(std::nullopt, &error);
    if (!settings) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::EngineOptions options;
    options.dataDir = data.path();
    options.seed = static_cast<std::uint64_t>(settings->Get("seed").AsInt());
    engine::Engine engine(std::move(options));
    engine.settings() = std::move(*settings);
    content::RegisterScenes(engine.scenes());
    engine.GetSystem<engine::PrefsStore>();
    content::RegisterAssets(engine);
    engine::PlayerPrefs::SetInt(ProgressKeys::ModeNumber, mode);
    engine::PlayerPrefs::SetInt(ProgressKeys::LevelOfMode(mode), level);
    engine::PlayerPrefs::SetInt(ProgressKeys::UnlockLevel(mode + 1, level), 1);
    auto& player = engine.GetSystem<app::autoplay::AutoPlayer>();
    player.Start({mode, level, app::autoplay::Verdict::Right});
    engine.scenes().LoadScene(content::GameplayScene::kName);
    engine.Frame(kFrame);

    for (auto _ : state) engine.Frame(kFrame);

    // The timed frames must all have been the level's: the player still at it.
    if (engine.scenes().GetActiveScene().name != content::GameplayScene::kName || !player.levels().empty())
        state.SkipWithError("the level ended within the timed frames");
}

void BM_CheckpointLevel(benchmark::State& state) { PlayLevel(state, 0, static_cast<int>(state.range(0))); }
void BM_PatrolLevel(benchmark::State& state) { PlayLevel(state, 1, 0); }

// The first checkpoint level and the busiest one of the whole run, and the
// first patrol level; each lasts longer than its timed frames when played right.
BENCHMARK(BM_CheckpointLevel)->Arg(0)->Arg(7)->Unit(benchmark::kMicrosecond)->Iterations(1800)->Repetitions(3);
BENCHMARK(BM_PatrolLevel)->Unit(benchmark::kMicrosecond)->Iterations(1000)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
