/*
 * Checks the static Application calls against the running engine: names and platform from
 * settings, focus and quit state, and the opening of links. ApplicationTest runs headless and
 * judges OpenURL by the trace lines and warnings it records. WindowEngine builds its own engine
 * with headless off, so that links go on to a launcher, which is either a fake set on DeviceSystem
 * or a real process started from a script. The Application calls take no engine argument, so an
 * engine must exist before they are used.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/DeviceSystem.h"
#include "platform/core/Engine.h"
#include "support/EngineTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Records what OpenURL leaves behind: the address of each "url" trace line and the text of each
// warning. Other trace types and log levels are dropped.
class ApplicationTest : public testing_support::EngineTest {
protected:
    ApplicationTest()
    {
        engine().trace().SetObserver([this](const std::string& type, const JsonValue& line) {
            if (type == "url") urls.push_back(line.Get("url").AsString());
        });
        engine().log().AddListener([this](const std::string& text, LogType type) {
            if (type == LogType::Warning) warnings.push_back(text);
        });
    }
    std::vector<std::string> urls;
    std::vector<std::string> warnings;
};

TEST_F(ApplicationTest, NamesComeFromSettingsWithDefaults)
{
    EXPECT_EQ(Application::productName(), "Checkpoint");
    EXPECT_FALSE(Application::version().empty());
    EXPECT_FALSE(Application::identifier().empty());
    EXPECT_EQ(Application::platform(), "LinuxPlayer");
    EXPECT_FALSE(Application::isMobilePlatform());
    EXPECT_EQ(Application::persistentDataPath(), dataDir().string());
    // The getters are read again with no frame in between, so merged settings have to show at
    // once.
    engine().settings().Merge(
        *JsonValue::Parse(R"({"app": {"version": "2.3.1", "productName": "Border", "identifier": "org.x.y"}})"));
    EXPECT_EQ(Application::version(), "2.3.1");
    EXPECT_EQ(Application::productName(), "Border");
    EXPECT_EQ(Application::identifier(), "org.x.y");
}

TEST_F(ApplicationTest, APhoneProfileIsAMobilePlatform)
{
    // Only the platform name is given, which is enough to turn isMobilePlatform true.
    engine().settings().Merge(*JsonValue::Parse(R"({"device": {"platform": "IPhonePlayer"}})"));
    EXPECT_EQ(Application::platform(), "IPhonePlayer");
    EXPECT_TRUE(Application::isMobilePlatform());
}

TEST_F(ApplicationTest, FocusAndQuitFollowTheEngine)
{
    EXPECT_TRUE(Application::isFocused());
    engine().SetFocus(false);
    EXPECT_FALSE(Application::isFocused());
    EXPECT_FALSE(engine().quitRequested());
    // Quit only raises a request that the engine reports; the engine object lives on and can still
    // be asked.
    Application::Quit();
    EXPECT_TRUE(engine().quitRequested());
}

// The member opened is both the expected return value and the switch between the two sets of
// checks in the test.
struct UrlCase {
    const char* url;
    bool opened;
};

class OpenUrl : public ApplicationTest, public ::testing::WithParamInterface<UrlCase> {};

// An accepted link leaves one trace line with its text unchanged and no warning. A refused one
// leaves no trace and exactly one warning, which must stay on a single line even when the link
// itself contains a line break.
TEST_P(OpenUrl, OnlyWebAndStoreLinksAreOpened)
{
    const std::string url = GetParam().url;
    EXPECT_EQ(Application::OpenURL(url), GetParam().opened);
    if (GetParam().opened) {
        EXPECT_EQ(urls, std::vector<std::string>{url});
        EXPECT_TRUE(warnings.empty());
    } else {
        EXPECT_TRUE(urls.empty());
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("refused"), std::string::npos) << warnings[0];
        EXPECT_EQ(warnings[0].find('\n'), std::string::npos);
    }
}

// Accepted links start with http, https or market in either case, then "://" and something after
// it; spaces and shell characters further on do not matter. The refused ones include near misses:
// no slashes, nothing after the slashes, a leading dash, no scheme, an empty text, and control
// characters such as a newline or 0x7f.
INSTANTIATE_TEST_SUITE_P(Schemes, OpenUrl,
                         ::testing::Values(UrlCase{"https://example.com/privacy", true},
                                           UrlCase{"http://example.com", true},
                                           UrlCase{"market://details?id=com.example.game", true},
                                           UrlCase{"HTTPS://EXAMPLE.COM/", true},
                                           UrlCase{"https://example.com/a b;$(id)`id`|&>'\"", true},
                                           UrlCase{"file:///etc/passwd", false},
                                           UrlCase{"javascript:alert(1)", false},
                                           UrlCase{"JavaScript://%0aalert(1)", false},
                                           UrlCase{"ftp://example.com", false},
                                           UrlCase{"intent://scan/#Intent;end", false},
                                           UrlCase{"-https://example.com", false},
                                           UrlCase{"https:example.com", false},
                                           UrlCase{"https://", false},
                                           UrlCase{"example.com", false},
                                           UrlCase{"", false},
                                           UrlCase{"https://example.com/\n--help", false},
                                           UrlCase{"https://example.com/\x7f", false}));

TEST_F(ApplicationTest, HeadlessRunsNeverLaunchAnything)
{
    int launches = 0;
    // This launcher would report success, so the zero count below shows that it was not reached,
    // while the link still counts as opened and is traced once.
    engine().GetSystem<DeviceSystem>().set_launcher([&](const std::vector<std::string>&) {
        ++launches;
        return true;
    });
    EXPECT_TRUE(Application::OpenURL("https://example.com"));
    EXPECT_EQ(launches, 0);
    EXPECT_EQ(urls.size(), 1u);
}

// ---- a window run: its own engine, not headless ----

class WindowEngine : public ::testing::Test {
protected:
    WindowEngine()
    {
        std::random_device rd;
        // Two random numbers in the name keep test processes running side by side out of each
        // other's directory.
        dir = fs::temp_directory_path() / ("checkpoint-app-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        fs::create_directories(dir);
        EngineOptions options;
        // With headless off, OpenURL goes through the launcher instead of stopping at the trace.
        options.headless = false;
        options.dataDir = dir;
        engine = std::make_unique<Engine>(std::move(options));
    }
    ~WindowEngine() override
    {
        // The engine goes first, while its data directory still exists. The error_code form of
        // remove_all keeps a failed cleanup from throwing out of the destructor.
        engine.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
    std::unique_ptr<Engine> engine;
};

TEST_F(WindowEngine, TheLinkReachesTheOpenerAsOneArgument)
{
    std::vector<std::vector<std::string>> launched;
    engine->GetSystem<DeviceSystem>().set_launcher([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    const std::string url = "https://example.com/a b;rm -rf ~;$(id) `id` | cat & echo > /tmp/x 'q' \"dq\" *";
    EXPECT_TRUE(Application::OpenURL(url));
    // The refused link must not reach the launcher, so the count checked next stays at 1.
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    ASSERT_EQ(launched.size(), 1u);
    // The argument list holds two entries, the program and the whole link. Spaces, quotes and
    // semicolons neither split it nor get escaped.
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", url}));
}

TEST_F(WindowEngine, ALauncherThatFailsMakesOpenUrlFail)
{
    // The link itself is acceptable here, so the false result can only come from the launcher.
    engine->GetSystem<DeviceSystem>().set_launcher([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
}

TEST_F(WindowEngine, TheRealOpenerIsStartedWithoutAShell)
{
    fs::path out = dir / "args.txt";
    fs::path opener = dir / "opener.sh";
    // The script writes its argument count and first argument to args.tmp, then renames it to
    // args.txt. The rename makes the file appear complete, so the wait loop below cannot read
    // half-written text.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << (dir / "args.tmp").string()
                          << "'\nmv '" << (dir / "args.tmp").string() << "' '" << out.string() << "'\n";
    // The script is started directly as a program, so it needs the execute permission.
    fs::permissions(opener, fs::perms::owner_all);
    // This setting replaces the default opener, xdg-open, with the script.
    engine->settings().Set("app.urlOpener", JsonValue(opener.string()));
    // A shell would run the $(touch ...) part and create the file "pwned". Its absence, together
    // with the unchanged text, shows that the link was passed as plain data.
    const std::string url = "https://example.com/?q=$(touch " + (dir / "pwned").string() + ")&x=`id`;y";
    ASSERT_TRUE(Application::OpenURL(url));
    // The opener is a real process: wait for it on the wall clock, within bounds.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(out) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(fs::exists(out));
    std::ifstream in(out);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The leading 1 is the argument count: the link arrived whole, as a single argument.
    EXPECT_EQ(text, "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(dir / "pwned"));
    engine->Frame();
}

TEST_F(WindowEngine, AMissingOpenerIsReportedNotRaised)
{
    // Nothing creates this file in the fresh directory, so the start fails, and the failure must
    // come back as false and not as an exception.
    engine->settings().Set("app.urlOpener", JsonValue((dir / "no-such-opener").string()));
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
}

}  // namespace
