/*
 * Builds a description of the device from uname and the system files under a given root, then lets
 * a settings object replace parts of it. FromMachine asks one helper per field, and a helper that
 * finds nothing returns a fallback instead of failing. ApplyOverrides runs on a filled profile and
 * writes a field only after its value has passed a check, so a rejected member leaves the earlier
 * value standing. The two Effective methods resolve unset options when called, so their answers
 * follow later changes of width and height.
 */
#include "platform/core/DeviceProfile.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Graphics memory cannot be read on most desktops; this is a modest card.
constexpr int kUnknownGraphicsMemoryMB = 1024;

// A file that is missing or unreadable gives an empty string, which callers take as "no answer".
// Trailing blanks go so that exact comparisons, like the one with "Battery", hold.
std::string ReadFirstLine(const fs::path& p)
{
    std::ifstream in(p);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

// The file counts in kB: a MemTotal of 16384000 becomes 16000 MB. Without such a line the result
// is 0.
int MemoryMB(const fs::path& root)
{
    std::ifstream in(root / "proc/meminfo");
    std::string line;
    while (std::getline(in, line)) {
        long long kb = 0;
        if (std::sscanf(line.c_str(), "MemTotal: %lld kB", &kb) == 1) return static_cast<int>(kb / 1024);
    }
    return 0;
}

// The charge of the first battery among the power supplies, or -1.
float BatteryLevel(const fs::path& root)
{
    std::error_code ec;
    fs::path dir = root / "sys/class/power_supply";
    std::vector<fs::path> supplies;
    // With the error_code overloads a missing directory ends the loop instead of throwing.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) supplies.push_back(it->path());
    // Directory order is unspecified; sorting makes "the first battery" the same one on every run.
    std::sort(supplies.begin(), supplies.end());
    for (const auto& supply : supplies) {
        if (ReadFirstLine(supply / "type") != "Battery") continue;
        std::string capacity = ReadFirstLine(supply / "capacity");
        char* end = nullptr;
        long percent = std::strtol(capacity.c_str(), &end, 10);
        // A capacity that is empty or has anything after its digits is passed over, and the next
        // supply gets its chance.
        if (capacity.empty() || *end != '\0') continue;
        // A reading of 87 gives 0.87; one of 104 is held to 1.0.
        return static_cast<float>(std::clamp(percent, 0L, 100L)) / 100.0f;
    }
    return -1.0f;
}

// The first entry reporting a positive byte count wins: 8589934592 bytes give 8192 MB. Entries
// without the file read as empty and are skipped.
int GraphicsMemoryMB(const fs::path& root)
{
    std::error_code ec;
    for (fs::directory_iterator it(root / "sys/class/drm", ec), end; !ec && it != end; it.increment(ec)) {
        std::string bytes = ReadFirstLine(it->path() / "device/mem_info_vram_total");
        if (bytes.empty()) continue;
        long long b = std::atoll(bytes.c_str());
        if (b > 0) return static_cast<int>(b / (1024 * 1024));
    }
    return kUnknownGraphicsMemoryMB;
}

std::string OperatingSystem()
{
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

// The machine id is not handed out as it is: a stable hash of it serves.
std::string UniqueIdentifier(const fs::path& root)
{
    std::string id = ReadFirstLine(root / "etc/machine-id");
    // Without a machine id the identifier stays empty, rather than being a hash of the prefix
    // alone, which would be equal on all such machines.
    if (id.empty()) return {};
    std::uint64_t h = 1469598103934665603ULL;
    // As unsigned char, bytes above 127 enter the hash as 128 to 255 and are not sign-extended
    // over the upper bits.
    for (unsigned char c : "checkpoint-device:" + id) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    // Sixteen zero-padded hex digits and the terminator, so the identifier has a fixed length.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

std::string DeviceModel(const fs::path& root)
{
    std::string model = ReadFirstLine(root / "sys/class/dmi/id/product_name");
    return model.empty() ? "PC" : model;
}

void Skip(const std::string& member, const std::string& why)
{
    Debug::LogWarning("device settings: '" + member + "' " + why + "; the machine's value is kept");
}

// Accepts 4096 but not 2.5, 0 or text, and leaves `out` untouched on refusal. The negated
// comparison also turns away NaN, and the upper bound keeps the cast within a 32-bit int.
bool PositiveInt(const JsonValue& v, int* out)
{
    if (!v.isNumber()) return false;
    double d = v.AsDouble();
    if (!(d > 0.0) || d > 1e9 || std::floor(d) != d) return false;
    *out = static_cast<int>(d);
    return true;
}

}  // namespace

// A square screen counts as landscape, since equal sides pass the comparison.
Screen::ScreenOrientation DeviceProfile::EffectiveOrientation() const
{
    if (orientation) return *orientation;
    return width >= height ? Screen::ScreenOrientation::LandscapeLeft : Screen::ScreenOrientation::Portrait;
}

Rect DeviceProfile::EffectiveSafeArea() const
{
    if (safeArea) return *safeArea;
    return Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
}

DeviceProfile DeviceProfile::FromMachine(const fs::path& root)
{
    DeviceProfile p;
    p.operatingSystem = OperatingSystem();
    p.deviceModel = DeviceModel(root);
    p.deviceUniqueIdentifier = UniqueIdentifier(root);
    p.systemMemoryMB = MemoryMB(root);
    p.graphicsMemoryMB = GraphicsMemoryMB(root);
    p.batteryLevel = BatteryLevel(root);
    return p;
}

void DeviceProfile::ApplyOverrides(const JsonValue& device)
{
    // Null means there is nothing to override, so it passes without a warning.
    if (device.isNull()) return;
    if (!device.isObject()) {
        Skip("device", "is not an object");
        return;
    }
    for (const auto& member : device.AsObject()) {
        const std::string& key = member.first;
        const JsonValue& v = member.second;
        // Any string is accepted here, an empty one included.
        auto text = [&](std::string& field) {
            if (v.isString())
                field = v.AsString();
            else
                Skip(key, "is not text");
        };
        auto positive = [&](int& field) {
            if (!PositiveInt(v, &field)) Skip(key, "is not a positive whole number");
        };
        if (key == "os") {
            text(operatingSystem);
        } else if (key == "platform") {
            text(platform);
        } else if (key == "model") {
            text(deviceModel);
        } else if (key == "uniqueIdentifier") {
            text(deviceUniqueIdentifier);
        } else if (key == "systemMemoryMB") {
            positive(systemMemoryMB);
        } else if (key == "graphicsMemoryMB") {
            positive(graphicsMemoryMB);
        } else if (key == "width") {
            positive(width);
        } else if (key == "height") {
            positive(height);
        } else if (key == "battery") {
            // The fallback -2 lies outside both accepted cases, so a value that is no number
            // cannot pass as a charge.
            double b = v.AsDouble(-2.0);
            if (v.isNumber() && ((b >= 0.0 && b <= 1.0) || b == -1.0))
                batteryLevel = static_cast<float>(b);
            else
                Skip(key, "is not a charge between 0 and 1 (or -1 for unknown)");
        } else if (key == "dpi") {
            double d = v.AsDouble(0.0);
            if (v.isNumber() && d > 0.0 && d < 10000.0)
                dpi = static_cast<float>(d);
            else
                Skip(key, "is not a positive density");
        } else if (key == "orientation") {
            // Parsed into a local first, so a name that fails to parse cannot disturb the
            // orientation already set.
            Screen::ScreenOrientation o{};
            if (v.isString() && Screen::ParseOrientation(v.AsString(), &o))
                orientation = o;
            else
                Skip(key, "is not an orientation name");
        } else if (key == "safeArea") {
            const auto& a = v.AsArray();
            bool numbers = v.isArray() && a.size() == 4 &&
                           std::all_of(a.begin(), a.end(), [](const JsonValue& e) { return e.isNumber(); });
            // Only the width and height must not be negative; x and y may be. The element reads
            // rely on `numbers` being tested first.
            if (numbers && a[2].AsDouble() >= 0.0 && a[3].AsDouble() >= 0.0)
                safeArea = Rect(static_cast<float>(a[0].AsDouble()), static_cast<float>(a[1].AsDouble()),
                                static_cast<float>(a[2].AsDouble()), static_cast<float>(a[3].AsDouble()));
            else
                Skip(key, "is not [x, y, width, height]");
        } else {
            // An unknown key costs only a warning; the members after it are still applied.
            Skip(key, "is not a device setting");
        }
    }
}

}  // namespace engine
