/*
 * Answers questions about the running application from the current engine's settings, state and
 * device profile, and opens links. OpenURL checks a link, records an accepted one in the trace,
 * and launches the opener only when the engine is not headless. A current engine must exist before
 * these functions are called.
 */
#include "platform/core/Application.h"

#include <algorithm>
#include <cctype>

#include "platform/core/DeviceSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine::Application {

namespace {

// A setting that is present but empty counts as unset and gives the fallback.
std::string Setting(const char* path, const char* fallback)
{
    std::string v = Engine::current().settings().GetString(path);
    return v.empty() ? fallback : v;
}

// Without the cast, bytes above 0x7f are negative where char is signed and would pass as below
// 0x20, so UTF-8 text would count as control characters.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// Why `url` may not be opened, or empty when it may.
std::string Refusal(const std::string& url)
{
    if (std::any_of(url.begin(), url.end(), IsControl)) return "it contains control characters";
    auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return "it has no scheme";
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme != "http" && scheme != "https" && scheme != "market")
        return "only http, https and market links are opened";
    if (url.compare(colon + 1, 2, "//") != 0 || url.size() <= colon + 3) return "it has no address after the scheme";
    return {};
}

// Log lines stay on one line whatever the link holds.
std::string Printable(const std::string& url)
{
    std::string out = url;
    std::replace_if(out.begin(), out.end(), IsControl, '?');
    return out;
}

}  // namespace

// CHECKPOINT_VERSION is the project's version, set by the build.
std::string version() { return Setting("app.version", CHECKPOINT_VERSION); }
std::string productName() { return Setting("app.productName", "Checkpoint"); }
std::string identifier() { return Setting("app.identifier", "com.checkpoint.game"); }
bool isFocused() { return Engine::current().focused(); }
bool isMobilePlatform() { return Engine::current().GetSystem<DeviceSystem>().profile().isMobilePlatform(); }
std::string platform() { return Engine::current().GetSystem<DeviceSystem>().profile().platform; }

bool OpenURL(const std::string& url)
{
    std::string refusal = Refusal(url);
    if (!refusal.empty()) {
        Debug::LogWarning("Application.OpenURL: refused '" + Printable(url) + "': " + refusal);
        return false;
    }
    Engine& e = Engine::current();
    // Recorded before the launch, so the trace also holds links whose launch then fails.
    e.trace().Record("url", JsonValue(JsonValue::Object{{"url", url}}));
    if (e.headless()) return true;
    auto& device = e.GetSystem<DeviceSystem>();
    if (!device.Launch({device.urlOpener(), url})) {
        // The link passed Refusal, so it holds no control characters and needs no Printable here.
        Debug::LogWarning("Application.OpenURL: could not hand '" + url + "' to '" + device.urlOpener() + "'");
        return false;
    }
    return true;
}

void Quit() { Engine::current().Quit(); }

std::string persistentDataPath() { return Engine::current().dataDir().string(); }

}  // namespace engine::Application
