/*
 * Carries out one command line, from parsing to exit code. Run answers the short commands itself
 * and sends the others to PrintPrefs or RunGame. RunGame gathers settings, data directory and
 * runner first, builds the engine around the runner's clock, wires up log, trace and saves, then
 * loads a scene and lets the runner drive it. The order matters: each step uses what the ones
 * before it set up, and a failed step returns through Fail before the scene is loaded.
 */
#include "app/Program.h"

#include <system_error>

#include "app/HeadlessRunner.h"
#include "app/LogFile.h"
#include "app/autoplay/AutoPlayer.h"
#include "app/SettingsLoader.h"
#include "app/StopCondition.h"
#include "content/Content.h"
#include "content/GameplayScene.h"
#include "core/ProgressKeys.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsStore.h"
#ifdef __EMSCRIPTEN__
#include "app/web/WebRunner.h"
#else
#include "app/WindowRunner.h"
#include "platform/render/Window.h"
#endif

namespace app {

namespace {

const char* const kNoDataDir = "no data directory: give --data-dir, or set XDG_DATA_HOME or HOME";

std::string SceneList(const engine::SceneSystem& scenes)
{
    std::string list;
    for (int i = 0; i < scenes.sceneCountInBuildSettings(); ++i) list += (i ? ", " : "") + scenes.NameOf(i);
    return list;
}

}  // namespace

Program::Program(std::ostream& out, std::ostream& err, DataDirectory::Environment environment)
    : out_(out), err_(err), environment_(std::move(environment))
{
}

// Parse errors end here, before any command is looked at; the Run command leaves the switch and
// goes on to the game.
int Program::Run(const std::vector<std::string>& args)
{
    ParseResult parsed = CommandLine::Parse(args);
    if (!parsed.ok()) return Fail(parsed.error);
    const Options& options = parsed.options;
    switch (options.command) {
    case Command::Help: out_ << CommandLine::Usage(); return kExitOk;
    case Command::Version: out_ << "checkpoint " << CHECKPOINT_VERSION << "\n"; return kExitOk;
    case Command::Prefs: return PrintPrefs(options);
    case Command::Run: break;
    }
    return RunGame(options);
}

int Program::RunGame(const Options& options)
{
    std::string error;
    auto settings = SettingsLoader::Load(options.configFile, &error);
    if (!settings) return Fail(error);
    auto dataDir = ResolveDataDir(options);
    if (!dataDir) return Fail(kNoDataDir);
    // The runner comes before the engine because it supplies the engine's clock and says whether
    // the run is headless.
    std::unique_ptr<Runner> runner = MakeRunner(options, &error);
    if (!runner) return Fail(error);

    engine::EngineOptions engineOptions;
    engineOptions.clock = runner->CreateClock();
    engineOptions.dataDir = *dataDir;
    // Read here because the settings are moved into the engine a few lines below.
    engineOptions.seed = static_cast<std::uint64_t>(settings->Get("seed").AsInt());
    engineOptions.headless = runner->headless();
    // Declared before the engine: objects destroyed with the engine may still
    // log and write trace records.
    std::unique_ptr<LogFile> logFile;
    // Also declared before the engine, as the trace observer below holds a reference to it.
    StopCondition stop(options.seconds, options.until, 1.0 / options.fps);
    engine::Engine engine(std::move(engineOptions));
    engine.settings() = std::move(*settings);
    if (stop.watchesTrace())
        engine.trace().SetObserver(
            [&stop](const std::string& type, const engine::JsonValue& line) { stop.Observe(type, line); });

    content::RegisterScenes(engine.scenes());
    const engine::SceneSystem& scenes = engine.scenes();
    // Must precede NameOf(0), which needs a first scene to name.
    if (scenes.sceneCountInBuildSettings() == 0) return Fail("the game has no scenes");
    // A saved mode and level are played where the levels are.
    const std::string defaultScene = options.mode ? content::GameplayScene::kName : scenes.NameOf(0);
    // A scene given on the command line wins even when a mode is given too.
    const std::string firstScene = options.scene.empty() ? defaultScene : options.scene;
    if (scenes.IndexOf(firstScene) < 0)
        return Fail("unknown scene '" + firstScene + "' (scenes: " + SceneList(scenes) + ")");

    // The directory is made only now, so an unknown scene name fails without leaving one behind.
    // The log file needs it to exist.
    if (!DataDirectory::Prepare(*dataDir, &error)) return Fail(error);
    logFile = LogFile::Open(*dataDir, &error);
    if (!logFile) return Fail(error);
    // Added once the log is open, since the listener uses logFile without a null test.
    engine.log().AddListener([&logFile, &engine](const std::string& text, engine::LogType type) {
        logFile->Write(type, text, engine.time().time);
    });
    // Opened before the listener below is added, so that log messages reach a trace that is ready
    // for them.
    if (options.tracePath && !engine.trace().Open(*options.tracePath, &error)) return Fail(error);
    engine.log().AddListener([&engine](const std::string& text, engine::LogType type) {
        engine.trace().Record("log", engine::JsonValue(engine::JsonValue::Object{
                                         {"level", engine::LogTypeName(type)}, {"text", text}}));
    });

    engine::PrefsStore& prefs = engine.GetSystem<engine::PrefsStore>();
    // What the player must know about the save (set aside, not being written) is also said here.
    prefs.SetNoticeSink([this](const std::string& text) {
        err_ << "checkpoint: " << text << "\n";
        err_.flush();
    });
    // An unusable save store stops the run here, before SaveStartLevel writes to it.
    if (!prefs.ok()) return Fail(prefs.error());
    content::RegisterAssets(engine);
    // The level is read without a test of its own: this relies on mode and level being given
    // together. The save comes before LoadScene so that the scene starts with it in place.
    if (options.mode) SaveStartLevel(*options.mode, *options.level);

    // Without a display and without --headless asked for, the game plays itself.
    const bool autoplay = options.autoplay || (runner->headless() && !options.headless);
    // Stays null when nobody asked for autoplay, and the summary step after the run tests for
    // that.
    autoplay::AutoPlayer* player = nullptr;
    if (autoplay) {
        player = &engine.GetSystem<autoplay::AutoPlayer>();
        player->Start({options.mode, options.level, options.verdict});
    }

    engine.scenes().LoadScene(firstScene);
    // The runner's code takes precedence: the checks below print their problems but change the
    // code only while it is still kExitOk.
    int code = runner->Run(engine, stop);
    if (player) {
        player->WriteSummary();
        if (player->failed()) {
            err_ << "checkpoint: autoplay: " << player->problem() << "\n";
            if (code == kExitOk) code = kExitAutoplayStuck;
        }
    }
    // Flushed before the test, so a write that fails at the very end is still noticed.
    engine.trace().Flush();
    if (engine.trace().failed()) {
        // Called for its message alone; the exit code is settled on the next line.
        Fail(engine.trace().error());
        if (code == kExitOk) code = kExitBadInput;
    }
    return code;
}

// Stores the chosen mode, the level within that mode, and an unlock mark for that level. The
// unlock key counts modes from one higher: mode 0 with level 2 sets UnlockLevel(1, 2) to 1.
void Program::SaveStartLevel(int mode, int level)
{
    engine::PlayerPrefs::SetInt(ProgressKeys::ModeNumber, mode);
    engine::PlayerPrefs::SetInt(ProgressKeys::LevelOfMode(mode), level);
    engine::PlayerPrefs::SetInt(ProgressKeys::UnlockLevel(mode + 1, level), 1);
}

// Reads the saves straight from the directory, without an engine and without creating anything.
// The dump goes to out_ and errors go to err_, so the output can be piped.
int Program::PrintPrefs(const Options& options)
{
    auto dataDir = ResolveDataDir(options);
    if (!dataDir) return Fail(kNoDataDir);
    // A directory that does not exist yet simply holds no saves.
    std::error_code ec;
    if (std::filesystem::exists(*dataDir, ec) && !std::filesystem::is_directory(*dataDir, ec))
        return Fail("data directory '" + dataDir->string() + "' is not a directory");
    std::string error;
    auto all = engine::PrefsStore::ReadAll(*dataDir, &error);
    if (!all) return Fail(error);
    out_ << all->Dump() << "\n";
    return kExitOk;
}

// A directory from the options is returned as it stands, even a relative one; the environment is
// asked only when there is none.
std::optional<std::filesystem::path> Program::ResolveDataDir(const Options& options) const
{
    if (!options.dataDir.empty()) return options.dataDir;
    return DataDirectory::Default(environment_);
}

// Tells only that a display is named, not that it answers; MakeRunner asks the display itself. An
// empty variable counts as unset.
bool Program::DisplayNamed() const
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = environment_(name);
        if (value && *value) return true;
    }
    return false;
}

// Chooses how the game is driven, or returns null with `error` when the options cannot be met.
// Outside a browser, a display that answers gives a window and otherwise the run is headless,
// except that a screenshot without a window is an error.
std::unique_ptr<Runner> Program::MakeRunner(const Options& options, std::string* error) const
{
#ifdef __EMSCRIPTEN__
    // In a browser the page is the window, and there is no other.
    if (options.headless || options.screenshot) {
        *error = "a page runs in its browser window: no --headless, no --screenshot";
        return nullptr;
    }
    // The built-in player steps the game as a headless run does, so a page plays it the same way however fast it draws.
    const double fixedStep = options.autoplay ? 1.0 / options.fps : 0.0;
    return std::make_unique<WebRunner>(ResolveDataDir(options).value_or("/"), fixedStep, err_);
#else
    if (options.screenshot) {
        std::error_code ec;
        std::filesystem::path dir = options.screenshot->parent_path();
        // Checked up front, so a bad path fails before the game runs and not at the moment of the
        // picture. A bare name such as 'shot.png' has an empty parent and skips the test.
        if (!dir.empty() && !std::filesystem::is_directory(dir, ec)) {
            *error = "cannot write the screenshot '" + options.screenshot->string() + "': no directory '" +
                     dir.string() + "'";
            return nullptr;
        }
    }
    // With --headless the display is not looked at, even if one is named.
    if (!options.headless && DisplayNamed()) {
        std::string why;
        if (engine::Window::DisplayAvailable(&why)) {
            WindowRunnerOptions window;
            window.screenshot = options.screenshot;
            window.screenshotAt = options.screenshotAt.value_or(0.0);
            // The built-in player and a screenshot see the same game at the same game time however fast the machine draws.
            if (options.autoplay || options.screenshot) window.fixedStep = 1.0 / options.fps;
            return std::make_unique<WindowRunner>(std::move(window), err_);
        }
        if (options.screenshot) {
            *error = "option --screenshot needs a window, and the display does not answer: " + why;
            return nullptr;
        }
        // Falls through to the headless runner below; RunGame sees a headless runner that was not
        // asked for and turns autoplay on.
        err_ << "checkpoint: the display does not answer (" << why << "); running headless\n";
    } else if (options.screenshot) {
        *error = options.headless ? "option --screenshot needs a window, not --headless"
                                  : "option --screenshot needs a window, and no display is set (DISPLAY)";
        return nullptr;
    }
    return std::make_unique<HeadlessRunner>(options.fps);
#endif
}

// Returns the exit code so that a caller can print and leave in one statement.
int Program::Fail(const std::string& message)
{
    err_ << "checkpoint: " << message << "\n";
    err_.flush();
    return kExitBadInput;
}

}  // namespace app
