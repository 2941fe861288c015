/*
 * Turns the device-settings text into typed records and back, in two stages each way. Read parses
 * the text and walks the tree with one Reader into string-based entries, and ToSettings then
 * resolves the system names to enumerations; FromSettings and Write run the same path in reverse.
 * The reader holds the first error and turns its later lookups into no-ops, so Read calls it
 * member after member and checks once at the end. Flag records go through tables shared by both
 * directions; other members are named in the reading and writing code separately and must stay in
 * step.
 */
#include "services/device/DeviceSettingsJson.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/JsonValue.h"

using engine::JsonValue;

namespace {

// The records made of flags only, member by member in document order; the
// reader and the writer both go by these lists.
template <class Record>
struct FlagMember {
    const char* name;
    // A pointer to member, so the same table entry serves both directions: reading assigns through
    // it and writing takes the value from it.
    bool Record::*field;
};

// A flag left out of its table is neither read nor written, and nothing reports it: the record
// just keeps its default. Changing a key makes existing documents lose that flag, because unknown
// members are ignored.
constexpr std::array kProfileFlags{
    FlagMember<DeviceLowMemorySettings>{"lowEndDevice", &DeviceLowMemorySettings::lowEndDevice},
    FlagMember<DeviceLowMemorySettings>{"limitAds", &DeviceLowMemorySettings::limitAds},
};

constexpr std::array kSwitchFlags{
    FlagMember<AdsControl>{"banner", &AdsControl::banner},
    FlagMember<AdsControl>{"adaptiveBanner", &AdsControl::adaptiveBanner},
    FlagMember<AdsControl>{"native", &AdsControl::native},
    FlagMember<AdsControl>{"staticAd", &AdsControl::staticAd},
    FlagMember<AdsControl>{"interstitialAd", &AdsControl::interstitialAd},
    FlagMember<AdsControl>{"RewardedAd", &AdsControl::RewardedAd},
    FlagMember<AdsControl>{"RewardedInterstitialAd", &AdsControl::RewardedInterstitialAd},
    FlagMember<AdsControl>{"appOpenAd", &AdsControl::appOpenAd},
};

// The table is picked at compile time by the type of the argument; the record's values are not
// looked at. A new flag record needs its own overload here before Flags or FlagsJson compiles for
// it.
const auto& FlagsOf(const DeviceLowMemorySettings&) { return kProfileFlags; }
const auto& FlagsOf(const AdsControl&) { return kSwitchFlags; }

// Walks a parsed document into the records; the first type error wins and
// names the member's path.
class Reader {
public:
    // Empty means no error so far. Fail stores at least the separator and the reason, so one
    // string serves as both state and message.
    std::string error;

    bool ok() const { return error.empty(); }

    void Bool(const JsonValue& object, const char* name, bool& out, const std::string& path)
    {
        const JsonValue* v = Member(object, name);
        if (!v) return;
        if (!v->isBool()) return Fail(path + name, "expected true or false");
        out = v->AsBool();
    }

    void Int(const JsonValue& object, const char* name, int& out, const std::string& path)
    {
        const JsonValue* v = Member(object, name);
        if (!v) return;
        if (v->isInt()) {
            std::int64_t i = v->AsInt();
            // Compared in 64 bits before narrowing: 3000000000 is above 2147483647 and is
            // rejected, where the bare cast would yield another number.
            if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
                return Fail(path + name, "integer out of range");
            out = static_cast<int>(i);
            return;
        }
        if (v->isNumber()) {
            // Written as 2048.0 or 2.048e3 it is still a whole number.
            double d = v->AsDouble();
            // Infinity equals its own truncation, so it needs the separate finite test; 2048.5
            // truncates to 2048, differs and is refused.
            if (!std::isfinite(d) || d != std::trunc(d)) return Fail(path + name, "expected an integer");
            // Both limits of int are exact in a double, so the extreme values themselves pass. The
            // test must precede the cast, because converting an out-of-range double to int is
            // undefined.
            if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
                return Fail(path + name, "integer out of range");
            out = static_cast<int>(d);
            return;
        }
        Fail(path + name, "expected an integer");
    }

    void String(const JsonValue& object, const char* name, std::string& out, const std::string& path)
    {
        const JsonValue* v = Member(object, name);
        if (!v) return;
        if (!v->isString()) return Fail(path + name, "expected a string");
        out = v->AsString();
    }

    // The member when it is an object; null when absent or (with an error) of another type.
    const JsonValue* Object(const JsonValue& object, const char* name, const std::string& path)
    {
        const JsonValue* v = Member(object, name);
        if (!v) return nullptr;
        if (!v->isObject()) {
            Fail(path + name, "expected an object");
            return nullptr;
        }
        return v;
    }

    // An absent object leaves the whole record as it was, and an object that holds only some of
    // the flags overrides just those.
    template <class Record>
    void Flags(const JsonValue& object, const char* name, Record& out, const std::string& path)
    {
        const JsonValue* p = Object(object, name, path);
        if (!p) return;
        // Extends the path for error messages: a limitAds of the wrong type in the second Android
        // entry is reported as androidSettings[1].deviceHardware.onLowBatterySettings.limitAds.
        const std::string inner = path + name + ".";
        for (const auto& flag : FlagsOf(out)) Bool(*p, flag.name, out.*flag.field, inner);
    }

    void Hardware(const JsonValue& object, DeviceHardwareSettings& out, const std::string& path)
    {
        const JsonValue* h = Object(object, "deviceHardware", path);
        if (!h) return;
        const std::string inner = path + "deviceHardware.";
        Int(*h, "threshold_SystemMemory", out.threshold_SystemMemory, inner);
        Flags(*h, "onLowMemorySettings", out.onLowMemorySettings, inner);
        Int(*h, "threshold_GraphicsMemory", out.threshold_GraphicsMemory, inner);
        Flags(*h, "onlowGraphicsMemorySettings", out.onlowGraphicsMemorySettings, inner);
        // This is the nested threshold; ToSettings later replaces it with the entry's top-level
        // one.
        Int(*h, "threshold_BatteryLevel", out.threshold_BatteryLevel, inner);
        Flags(*h, "onLowBatterySettings", out.onLowBatterySettings, inner);
    }

    // A list that is present replaces the vector's content, an absent one leaves it alone. After
    // an error the vector may be partly filled; Read then discards the whole document.
    void Entries(const JsonValue& root, const char* name, std::vector<DeviceJson>& out)
    {
        const JsonValue* list = Member(root, name);
        if (!list) return;
        if (!list->isArray()) return Fail(name, "expected an array");
        out.clear();
        out.reserve(list->size());
        for (std::size_t i = 0; i < list->size() && ok(); ++i) {
            const JsonValue& e = list->AsArray()[i];
            const std::string path = std::string(name) + "[" + std::to_string(i) + "].";
            // Cuts the trailing dot, so a third element of the wrong type is named
            // androidSettings[2].
            if (!e.isObject()) return Fail(path.substr(0, path.size() - 1), "expected an object");
            DeviceJson entry;
            String(e, "os", entry.os, path);
            Hardware(e, entry.deviceHardware, path);
            Int(e, "threshold_BatteryLevel", entry.threshold_BatteryLevel, path);
            out.push_back(std::move(entry));
        }
    }

private:
    // The gate for all lookups: after an error it answers null, which the callers treat like an
    // absent member, so the rest of the walk fills nothing in. The pointer leads into the parsed
    // tree and must not outlive it.
    const JsonValue* Member(const JsonValue& object, const char* name) const
    {
        if (!ok() || !object.Has(name)) return nullptr;
        return &object.Get(name);
    }

    void Fail(const std::string& path, const char* why)
    {
        if (ok()) error = path + ": " + why;
    }
};

// Writes the flags that hold their default too, so the text does not depend on what a reader
// assumes for a missing member.
template <class Record>
JsonValue FlagsJson(const Record& record)
{
    JsonValue v = JsonValue::MakeObject();
    for (const auto& flag : FlagsOf(record)) v.Set(flag.name, record.*flag.field);
    return v;
}

JsonValue EntryJson(const DeviceJson& e)
{
    const DeviceHardwareSettings& h = e.deviceHardware;
    JsonValue hardware = JsonValue::MakeObject();
    hardware.Set("threshold_SystemMemory", h.threshold_SystemMemory);
    hardware.Set("onLowMemorySettings", FlagsJson(h.onLowMemorySettings));
    hardware.Set("threshold_GraphicsMemory", h.threshold_GraphicsMemory);
    hardware.Set("onlowGraphicsMemorySettings", FlagsJson(h.onlowGraphicsMemorySettings));
    hardware.Set("threshold_BatteryLevel", h.threshold_BatteryLevel);
    hardware.Set("onLowBatterySettings", FlagsJson(h.onLowBatterySettings));
    JsonValue v = JsonValue::MakeObject();
    v.Set("os", e.os);
    v.Set("deviceHardware", std::move(hardware));
    v.Set("threshold_BatteryLevel", e.threshold_BatteryLevel);
    return v;
}

JsonValue EntriesJson(const std::vector<DeviceJson>& entries)
{
    JsonValue v = JsonValue::MakeArray();
    for (const auto& e : entries) v.Push(EntryJson(e));
    return v;
}

// Serves both device types. A battery threshold of 20 ends up as 20 in deviceHardware and again at
// the top level, so the two agree in a document made from settings.
template <class Device>
DeviceJson EntryOf(const Device& device)
{
    return {EnumName(device.os), device.deviceHardware, device.deviceHardware.threshold_BatteryLevel};
}

// The entries of one list whose os parses; the others are noted and left out.
template <class Device, class Parse>
std::vector<Device> DevicesOf(const std::vector<DeviceJson>& entries, const char* list, Parse parse,
                              std::vector<std::string>* skipped)
{
    std::vector<Device> out;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const DeviceJson& e = entries[i];
        auto os = parse(e.os);
        if (!os) {
            // The index is the position in the document's list, not in the result, so it still
            // fits after earlier entries were left out. With a null `skipped` the entry is dropped
            // without a note.
            if (skipped)
                skipped->push_back(std::string(list) + "[" + std::to_string(i) + "]: \"" + e.os +
                                   "\" is no system name of this list");
            continue;
        }
        Device d{*os, e.deviceHardware};
        // The top-level threshold wins: 30 inside deviceHardware and 20 at the top level give 20.
        d.deviceHardware.threshold_BatteryLevel = e.threshold_BatteryLevel;
        out.push_back(std::move(d));
    }
    return out;
}

}  // namespace

std::optional<DeviceSettingsJson> DeviceSettingsJson::Read(const std::string& text, std::string* error)
{
    std::string parseError;
    std::optional<JsonValue> root = JsonValue::Parse(text, &parseError, kMaxDepth);
    if (!root) {
        if (error) *error = "not JSON (" + parseError + ")";
        return std::nullopt;
    }
    if (!root->isObject()) {
        if (error) *error = "the document is no JSON object";
        return std::nullopt;
    }
    DeviceSettingsJson doc;
    Reader r;
    r.String(*root, "platform", doc.platform, "");
    r.Entries(*root, "androidSettings", doc.androidSettings);
    r.Entries(*root, "iosSettings", doc.iosSettings);
    r.Flags(*root, "lowEndDeviceSettings", doc.lowEndDeviceSettings, "");
    r.Flags(*root, "limitadsettings", doc.limitadsettings, "");
    r.Flags(*root, "lowMemorySettings", doc.lowMemorySettings, "");
    // One check covers all the reads above. `doc` may be half filled here, so it is handed out
    // only when none of them failed.
    if (!r.ok()) {
        if (error) *error = r.error;
        return std::nullopt;
    }
    return doc;
}

std::string DeviceSettingsJson::Write() const
{
    JsonValue v = JsonValue::MakeObject();
    v.Set("platform", platform);
    v.Set("androidSettings", EntriesJson(androidSettings));
    v.Set("iosSettings", EntriesJson(iosSettings));
    v.Set("lowEndDeviceSettings", FlagsJson(lowEndDeviceSettings));
    v.Set("limitadsettings", FlagsJson(limitadsettings));
    v.Set("lowMemorySettings", FlagsJson(lowMemorySettings));
    return v.Dump();
}

DeviceSettingsJson DeviceSettingsJson::FromSettings(const DeviceSettings& settings)
{
    DeviceSettingsJson doc;
    doc.platform = EnumName(settings.platform);
    for (const auto& d : settings.androidSettings) doc.androidSettings.push_back(EntryOf(d));
    for (const auto& d : settings.iosSettings) doc.iosSettings.push_back(EntryOf(d));
    doc.lowEndDeviceSettings = settings.lowEndDeviceSettings;
    doc.limitadsettings = settings.limitadsettings;
    // The document has no form for absent switches, so they are written as defaults; ToSettings
    // then gives back a value that is present.
    doc.lowMemorySettings = settings.lowMemorySettings.value_or(AdsControl{});
    return doc;
}

std::optional<DeviceSettings> DeviceSettingsJson::ToSettings(std::vector<std::string>* skipped,
                                                             std::string* error) const
{
    // Resolved before the lists, so a rejected platform adds nothing to `skipped`.
    std::optional<DeviceType> type = ParseDeviceType(platform);
    if (!type) {
        if (error) *error = "platform \"" + platform + "\" is neither Android nor Ios";
        return std::nullopt;
    }
    DeviceSettings s;
    s.platform = *type;
    // Both lists are converted whatever the platform is, so unknown names in the list it does not
    // use are noted as well.
    s.androidSettings = DevicesOf<AndroidDevice>(androidSettings, "androidSettings", ParseAndroidOS, skipped);
    s.iosSettings = DevicesOf<IOSDevice>(iosSettings, "iosSettings", ParseIOSOS, skipped);
    s.lowEndDeviceSettings = lowEndDeviceSettings;
    s.limitadsettings = limitadsettings;
    s.lowMemorySettings = lowMemorySettings;
    return s;
}
